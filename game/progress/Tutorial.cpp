// The tutorial's steps and the finger's glide.
#include "game/progress/Tutorial.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/LoadingSceneManager.h"
#include "game/core/RoomId.h"
#include "game/core/XmlManager.h"
#include "game/progress/QuestManager.h"

namespace zelloran {
namespace {

constexpr char kStageSelectScene[] = "StageSelectScene";
constexpr RoomId kTutorialRoom(1);
constexpr float kGlideHalf = 0.5f;
// A followed control that pops in (the quest panel) has its place once the pop-in is over.
constexpr float kFollowDelaySeconds = 0.2f;

// Where a followed thing is on screen (pixels, origin bottom-left): a control's rectangle,
// or a room object seen through the room camera, which on another screen shape sits
// elsewhere than on the 16:9 screen the steps were laid out on.
std::optional<engine::Vector2> ScreenCentre(const engine::GameObject& follow) {
  if (auto* rect = follow.GetComponent<engine::RectTransform>()) return rect->screenRect().center();
  const engine::Camera* cam = engine::Camera::main();
  if (!cam) return std::nullopt;
  const auto* collider = follow.GetComponent<engine::Collider2D>();
  const engine::Vector2 at = collider ? collider->worldCenter() : follow.TransformPoint({}).xy();
  return cam->WorldToScreenPoint({at.x, at.y, 0}).xy();
}

// A finger laid out for 16:9 that would reach past the screen's edge on another shape
// (beside a control at the edge, below a spot near the bottom) points from the other side:
// it is mirrored around its pivot, the fingertip, which stays where it points.
void KeepOnScreen(engine::RectTransform& finger) {
  const auto w = static_cast<float>(engine::RenderSystem::screenWidth());
  const auto h = static_cast<float>(engine::RenderSystem::screenHeight());
  const engine::Rect r = finger.screenRect();
  engine::Vector3& scale = finger.gameObject()->localScale;
  if (r.xMin() < 0 || r.xMax() > w) scale.x = -scale.x;
  if (r.yMin() < 0 || r.yMax() > h) scale.y = -scale.y;
}

// A pictogram or a speech bubble that would reach past the screen's edge moves in by as
// much (pixels turned into its parent's units through its own size on screen).
void ShiftOnScreen(engine::RectTransform& part) {
  const auto w = static_cast<float>(engine::RenderSystem::screenWidth());
  const auto h = static_cast<float>(engine::RenderSystem::screenHeight());
  const engine::Rect r = part.screenRect();
  const engine::Rect own = part.rect();
  if (r.width <= 0 || r.height <= 0 || own.width <= 0 || own.height <= 0) return;
  auto by = [](float lo, float hi, float limit) {
    if (lo < 0) return -lo;
    if (hi > limit) return std::max(limit - hi, -lo);
    return 0.0f;
  };
  const float dx = by(r.xMin(), r.xMax(), w) * own.width / r.width;
  const float dy = by(r.yMin(), r.yMax(), h) * own.height / r.height;
  part.gameObject()->localPosition += engine::Vector3{dx, dy, 0};
}

}  // namespace

Tutorial::Tutorial() {
  RegisterIntMessage("ClickSuccessStepButton", [this](int step) { ClickSuccessStepButton(step); });
  // For buttons that must send their own message first: the step being shown is done.
  RegisterMessage("NextStep", [this] { ClickSuccessStepButton(m_curStep); });
}

bool Tutorial::IsNeed() {
  return ParseBool(XmlManager::instance().LoadSavedData("Room", "NeedTutorial"));
}

bool Tutorial::InStageSelect() const {
  return LoadingSceneManager::GetCurrentSceneName() == kStageSelectScene;
}

void Tutorial::Awake() {
  if (step_panels.empty())
    for (int k = 1;; ++k) {
      engine::GameObject* step = gameObject()->Find("Step" + std::to_string(k));
      if (!step) break;
      step_panels.push_back(step);
    }
  auto partOf = [](engine::GameObject* step, const char* name) -> engine::RectTransform* {
    engine::GameObject* part = step ? step->Find(name) : nullptr;
    return part ? part->GetComponent<engine::RectTransform>() : nullptr;
  };
  if (finger_transforms.empty())
    for (engine::GameObject* step : step_panels)
      finger_transforms.push_back(partOf(step, "Finger"));
  if (toFinger_transforms.empty())
    for (engine::GameObject* step : step_panels)
      toFinger_transforms.push_back(partOf(step, "Target"));
}

void Tutorial::Start() {
  int first = 1;
  if (InStageSelect()) {
    if (room1_title_text && tutorial_room1_title_text)
      tutorial_room1_title_text->text(room1_title_text->text());
    // The quest reward was collected already: its two steps are skipped.
    if (QuestManager::instance().IsClearQuest(0) && step_panels.size() >= 3) first = 3;
  }
  for (engine::GameObject* step : step_panels)
    if (step) step->SetActive(false);
  ShowStep(first);
}

void Tutorial::ShowStep(int step) {
  m_curStep = step;
  engine::GameObject* panel = step_panels[static_cast<size_t>(step - 1)];
  if (panel) panel->SetActive(true);
  StartCoroutine(FingerEffect(step));
}

void Tutorial::ClickSuccessStepButton(int step) {
  const int count = static_cast<int>(step_panels.size());
  if (step < 1 || step > count || step != m_curStep) return;
  if (engine::GameObject* panel = step_panels[static_cast<size_t>(step - 1)])
    panel->SetActive(false);
  if (step < count) {
    if (InStageSelect() && step == 2 && quest_panel) quest_panel->SetActive(false);
    ShowStep(step + 1);
    return;
  }
  m_curStep = 0;
  if (LoadingSceneManager::GetCurrentSceneName() == kTutorialRoom.sceneName()) {
    XmlManager::instance().SaveData("Room", "NeedTutorial", "False");
    gameObject()->SetActive(false);
  }
}

void Tutorial::FollowTarget(int step) {
  const size_t i = static_cast<size_t>(step - 1);
  engine::GameObject* follow = i < follow_objs.size() ? follow_objs[i] : nullptr;
  engine::GameObject* panel = step_panels[i];
  engine::RectTransform* target = i < toFinger_transforms.size() ? toFinger_transforms[i] : nullptr;
  auto* panelRect = panel ? panel->GetComponent<engine::RectTransform>() : nullptr;
  if (!follow || !panelRect || !target) return;
  const std::optional<engine::Vector2> on = ScreenCentre(*follow);
  const std::optional<engine::Vector2> wanted = on ? panelRect->ScreenToLocalPoint(*on) : on;
  if (!wanted) return;
  // Every part of the step moves by the same amount, so the step keeps its shape.
  const engine::Vector3 shift{wanted->x - target->gameObject()->localPosition.x,
                              wanted->y - target->gameObject()->localPosition.y, 0};
  for (const auto& child : panel->children()) child->localPosition += shift;
}

engine::Routine Tutorial::FingerEffect(int step) {
  const size_t i = static_cast<size_t>(step - 1);
  engine::GameObject* panel = step_panels[i];
  // The layout places the step's parts in the frame after it shows.
  co_await engine::NextFrame{};
  if (i < follow_objs.size() && follow_objs[i]) {
    co_await engine::WaitForSecondsRealtime{kFollowDelaySeconds};
    FollowTarget(step);
  }
  engine::RectTransform* finger = i < finger_transforms.size() ? finger_transforms[i] : nullptr;
  engine::RectTransform* target = i < toFinger_transforms.size() ? toFinger_transforms[i] : nullptr;
  if (panel)
    for (const auto& child : panel->children()) {
      const std::string& name = child->name();
      auto* part = child->GetComponent<engine::RectTransform>();
      if (part && (name == "Pictogram" || name == "Bubble")) ShiftOnScreen(*part);
    }
  if (!finger || !target) co_return;
  KeepOnScreen(*finger);
  const engine::Vector3 a = finger->gameObject()->localPosition;
  const engine::Vector3 b = a + (target->gameObject()->localPosition - a) * 0.5f;
  while (panel && panel->activeSelf()) {
    const float t = engine::Mathf::PingPong(engine::Time::unscaledTime(), kGlideHalf);
    finger->gameObject()->localPosition = engine::Vector3::Lerp(a, b, 2 * t);
    co_await engine::NextFrame{};
  }
}

}  // namespace zelloran
