// The first-run tutorial: a row of step panels, each pointing at one control with a
// gliding finger and waiting for the player to press it. It is placed twice: on the stage
// select (the quest reward, then room 1's card) and in room 1 once play begins. Both show
// while the saved "NeedTutorial" is true; only the last step in room 1 clears it.
//
// A step panel holds a "Finger" and a "Target" (the point the finger reaches towards);
// the lists below are taken from the panels when the scene does not set them. A step may
// name an object to follow: when it starts, the step is moved so that its "Target" sits
// on that object's centre (a row that sorting or scrolling has moved, a card).
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace zelloran {

class Tutorial : public engine::Component {
 public:
  ENGINE_COMPONENT(Tutorial)

  Tutorial();

  std::vector<engine::GameObject*> step_panels;
  std::vector<engine::RectTransform*> finger_transforms;
  std::vector<engine::RectTransform*> toFinger_transforms;
  // For each step, the object it is laid over; empty entries stay where the scene put them.
  std::vector<engine::GameObject*> follow_objs;
  engine::GameObject* quest_panel = nullptr;
  engine::Text* room1_title_text = nullptr;
  engine::Text* tutorial_room1_title_text = nullptr;

  static bool IsNeed();
  // The step being shown, from 1; 0 once the last is done.
  int curStep() const { return m_curStep; }

  // The control of step `curStep` (from 1) was pressed. A step outside the list, or
  // another than the one shown, is ignored.
  void ClickSuccessStepButton(int curStep);
  engine::Routine FingerEffect(int step);

  void Awake() override;
  void Start() override;

 private:
  void ShowStep(int step);
  void FollowTarget(int step);
  bool InStageSelect() const;

  int m_curStep = 0;
};

}  // namespace zelloran
