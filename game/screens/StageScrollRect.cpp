// Snap moves of the card row.
#include "game/screens/StageScrollRect.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/XmlManager.h"
#include "game/screens/AudioManager.h"
#include "game/screens/StageSelectSceneManager.h"

namespace zelloran {
namespace {

// Moves the card row by snaps and remembers the centred card in the save. Swipes, arrows and taps
// on side cards all end in Drag, which runs Move twice: past the target, then back onto it.
// cur_scrollRectPoint counts from 0, while the saved number counts from 1. b_dragging covers the
// whole snap, and OnBeginDrag and StartDrag test it before they start another; Drag itself does
// not.
int ClampPoint(int point) { return std::clamp(point, 0, StageScrollRect::MAX_SCROLLRECT_POINT); }

}  // namespace

void StageScrollRect::Awake() {
  if (content)
    horizontalLayout =
        content->gameObject()->GetComponentInChildren<engine::HorizontalLayoutGroup>(true);
  // A damaged or edited save may name a card that does not exist: show the nearest one.
  const int saved = ParseInt(XmlManager::instance().LoadSavedData("Room", "ShowRoom"));
  // A saved 5 gives point 4; 0 would give -1 and becomes 0, and 40 becomes 12.
  cur_scrollRectPoint = ClampPoint(saved - 1);
  SetContentPosition(GetPosFromPoint(cur_scrollRectPoint));
}

engine::Vector3 StageScrollRect::ContentPosition() const {
  if (!content) return {};
  return {content->anchoredPosition.x, content->anchoredPosition.y, 0};
}

void StageScrollRect::SetContentPosition(engine::Vector3 position) {
  if (content) content->anchoredPosition = {position.x, position.y};
}

engine::Vector3 StageScrollRect::GetPosFromPoint(int point) const {
  // The content moves left as the point grows: point 3 lies at x = -3063. The height stays as it
  // is.
  return {-kCardStep * static_cast<float>(point), ContentPosition().y, 0};
}

void StageScrollRect::OnBeginDrag(engine::PointerEventData& data) {
  if (b_dragging || (stageSelectSceneManager && !stageSelectSceneManager->IsStateNone())) return;
  // The whole movement since the press: a slow mouse drag moves only a pixel or two in the
  // frame the drag starts, yet it is as much a swipe as a quick flick of the finger.
  const float x = data.position.x - data.pressPosition.x;
  int target;
  // Pulling the row to the right brings in the card on the left, so a positive x lowers the point.
  // A movement of exactly 5 is not yet a swipe. On an end card the clamp returns the current
  // point, and Drag then plays just a short bounce.
  if (x > canMoveScrollDelta)
    target = cur_scrollRectPoint - 1;
  else if (x < -canMoveScrollDelta)
    target = cur_scrollRectPoint + 1;
  else
    return;
  StartCoroutine(Drag(ClampPoint(target)));
}

void StageScrollRect::OnDrag(engine::PointerEventData& data) { data.dragging = false; }

void StageScrollRect::StartDrag(int point) {
  if (b_dragging) return;
  StartCoroutine(Drag(ClampPoint(point)));
}

engine::Routine StageScrollRect::Drag(int to) {
  b_dragging = true;
  if (AudioManager* audio = AudioManager::instance()) audio->PlayEffectSound(drag_audioClip);
  engine::Vector3 e;
  // From point 2 to 3 the offset is -30: the first leg runs from -2042 to -3093 and the second
  // returns to -3063. The tests for the end points give a bounce even when the row is already
  // there.
  if (to == 0 || to < cur_scrollRectPoint)
    e.x = kOvershoot;
  else if (to == MAX_SCROLLRECT_POINT || to > cur_scrollRectPoint)
    e.x = -kOvershoot;
  const float d = to == cur_scrollRectPoint ? elasticTime : moveTime;
  co_await Move(GetPosFromPoint(cur_scrollRectPoint), GetPosFromPoint(to) + e, d);
  cur_scrollRectPoint = to;
  const engine::Vector3 p = ContentPosition();
  co_await Move(p, p - e, elasticTime);
  // Saved after the card has settled and before b_dragging allows the next snap, so a quit during
  // the move keeps the previous number.
  XmlManager::instance().SaveData("Room", "ShowRoom", std::to_string(to + 1));
  b_dragging = false;
}

engine::Routine StageScrollRect::Move(engine::Vector3 from, engine::Vector3 to, float duration) {
  float elapsed = 0;
  // A duration of 0 skips the loop and leaves the content where it was.
  while (elapsed < duration) {
    elapsed += engine::Time::deltaTime();
    SetContentPosition(engine::Vector3::Lerp(from, to, elapsed / duration));
    co_await engine::NextFrame{};
  }
}

void StageScrollRect::ShowStageNumber(int stageNumber) {
  // Despite its name the argument counts from 0, so 0 shows room 1; MoveToSelectPoint takes the
  // room number itself. The row jumps here without a snap move.
  cur_scrollRectPoint = ClampPoint(stageNumber);
  SetContentPosition(GetPosFromPoint(cur_scrollRectPoint));
  XmlManager::instance().SaveData("Room", "ShowRoom", std::to_string(cur_scrollRectPoint + 1));
}

void StageScrollRect::MoveToSelectPoint(int selectStage) { StartDrag(selectStage - 1); }

bool StageScrollRect::IsEqualShowingStage(int selectStage) const {
  return selectStage == cur_scrollRectPoint + 1;
}

void StageScrollRect::SetRectForAd() {
  if (horizontalLayout) horizontalLayout->padding.bottom = 0;
}

}  // namespace zelloran
