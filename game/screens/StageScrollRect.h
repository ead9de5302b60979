// The card row of the stage-select screen: a horizontal scroll view that never follows
// the finger. A swipe moves it by exactly one card, with a short elastic overshoot, and the
// centred card is remembered in the save ("Room" "ShowRoom") across runs.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
class HorizontalLayoutGroup;
}

namespace zelloran {

class StageSelectSceneManager;

class StageScrollRect : public engine::ScrollRect {
 public:
  ENGINE_COMPONENT(StageScrollRect)

  static constexpr int MAX_SCROLLRECT_POINT = 12;
  static constexpr float canMoveScrollDelta = 5.0f;
  static constexpr float elasticTime = 0.075f;
  static constexpr float moveTime = 0.15f;
  // Layout units between two cards.
  static constexpr float kCardStep = 1021.0f;
  static constexpr float kOvershoot = 30.0f;

  bool b_dragging = false;
  int cur_scrollRectPoint = 0;
  engine::HorizontalLayoutGroup* horizontalLayout = nullptr;
  StageSelectSceneManager* stageSelectSceneManager = nullptr;
  const engine::AudioClip* drag_audioClip = nullptr;

  void Awake() override;
  // Decides a swipe from the movement that started the drag.
  void OnBeginDrag(engine::PointerEventData& data) override;
  // The row never follows the finger.
  void OnDrag(engine::PointerEventData& data) override;

  engine::Routine Drag(int toScrollRectPoint);
  engine::Routine Move(engine::Vector3 from, engine::Vector3 to, float duration);
  engine::Vector3 GetPosFromPoint(int point) const;
  void ShowStageNumber(int stageNumber);
  void MoveToSelectPoint(int selectStage);
  bool IsEqualShowingStage(int selectStage) const;
  bool IsDragging() const { return b_dragging; }
  // Starts a snap move to `point` (clamped to the row) unless one is running.
  void StartDrag(int point);
  void SetRectForAd();

 private:
  engine::Vector3 ContentPosition() const;
  void SetContentPosition(engine::Vector3 position);
};

}  // namespace zelloran
