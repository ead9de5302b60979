// The tutorial's steps and the finger's glide.
#include "game/progress/Tutorial.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/LoadingSceneManager.h"
#include "game/core/XmlManager.h"
#include "game/progress/QuestManager.h"

namespace zelloran {
namespace {

constexpr char kStageSelectScene[] = "StageSelectScene";
constexpr char kTutorialRoomScene[] = "Room_001";
constexpr float kGlideHalf = 0.5f;
// A followed control that pops in (the quest panel) has its place once the pop-in is over.
constexpr float kFollowDelaySeconds = 0.2f;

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
  if (LoadingSceneManager::GetCurrentSceneName() == kTutorialRoomScene) {
    XmlManager::instance().SaveData("Room", "NeedTutorial", "False");
    gameObject()->SetActive(false);
  }
}

void Tutorial::FollowTarget(int step) {
  const size_t i = static_cast<size_t>(step - 1);
  engine::GameObject* follow = i < follow_objs.size() ? follow_objs[i] : nullptr;
  engine::GameObject* panel = step_panels[i];
  engine::RectTransform* target = i < toFinger_transforms.size() ? toFinger_transforms[i] : nullptr;
  auto* followRect = follow ? follow->GetComponent<engine::RectTransform>() : nullptr;
  auto* panelRect = panel ? panel->GetComponent<engine::RectTransform>() : nullptr;
  if (!followRect || !panelRect || !target) return;
  const engine::Rect on = followRect->screenRect();
  const std::optional<engine::Vector2> wanted =
      panelRect->ScreenToLocalPoint({on.x + on.width / 2, on.y + on.height / 2});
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
  if (!finger || !target) co_return;
  const engine::Vector3 a = finger->gameObject()->localPosition;
  const engine::Vector3 b = a + (target->gameObject()->localPosition - a) * 0.5f;
  while (panel && panel->activeSelf()) {
    const float t = engine::Mathf::PingPong(engine::Time::unscaledTime(), kGlideHalf);
    finger->gameObject()->localPosition = engine::Vector3::Lerp(a, b, 2 * t);
    co_await engine::NextFrame{};
  }
}

}  // namespace zelloran
