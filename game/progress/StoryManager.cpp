// The story narration's timed steps.
#include "game/progress/StoryManager.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameController.h"
#include "game/core/XmlManager.h"
#include "game/screens/AudioManager.h"

namespace zelloran {
namespace {

constexpr float kStartDelay = 0.5f;
constexpr float kCharacterDelay = 0.05f;
// The speech box's place in the 1080-unit reference layout, from the centre.
constexpr float kReferenceHalfHeight = 540;
constexpr float kBoxY = -390;

// Byte offsets just past each character of a UTF-8 text, so that typing never shows half
// of a Korean or Japanese character.
std::vector<size_t> CharacterEnds(const std::string& text) {
  std::vector<size_t> ends;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    // A byte that starts a character also ends the one before it. A three-byte character followed
    // by "a" pushes 3 here, and the line after the loop adds 4, the end of the text.
    if (i > 0 && !continuation) ends.push_back(i);
  }
  if (!text.empty()) ends.push_back(text.size());
  return ends;
}

}  // namespace

StoryManager::StoryManager() {
  RegisterMessage("ClickPanel", [this] { ClickPanel(); });
}

StoryManager* StoryManager::instance() {
  if (_instance || !engine::Engine::exists()) return _instance;
  // Not kept: a panel that was never shown is never told when its scene goes away.
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  return scene ? scene->FindObjectOfType<StoryManager>(true) : nullptr;
}

void StoryManager::Awake() {
  _instance = this;
  speaker_animator = gameObject()->GetComponentInChildren<engine::SpriteAnimator>(true);
  speak_text = gameObject()->GetComponentInChildren<engine::Text>(true);
  SetRectForAd();
}

void StoryManager::SetRectForAd() {
  engine::GameObject* box = gameObject()->child(0);
  if (!box) return;
  auto* rt = box->GetComponent<engine::RectTransform>();
  if (!rt) {
    box->localPosition = {0, kBoxY, 0};
    return;
  }
  // Where the reference layout puts the box (kBoxY below the centre of its 1080 units),
  // held from the bottom edge, so that a shorter canvas keeps it whole.
  rt->anchorMin.y = rt->anchorMax.y = 0;
  rt->anchoredPosition = {rt->anchoredPosition.x, kReferenceHalfHeight + kBoxY};
  rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 300);
}

void StoryManager::Start() { StartCoroutine(TextBuffer(XmlManager::instance().LoadStoryDatas())); }

void StoryManager::OnDestroy() {
  // Clears only its own registration, so destroying an older panel leaves a newer one registered.
  if (_instance == this) _instance = nullptr;
}

void StoryManager::ClickPanel() {
  b_isClick = true;
  if (AudioManager* audio = AudioManager::instance()) audio->PlayEffectSound(click_audioClip);
}

engine::Routine StoryManager::TextBuffer(std::vector<std::string> buffer) {
  // A tap during this delay stays pending and completes the first line at once.
  co_await engine::WaitForSeconds{kStartDelay};
  for (const std::string& line : buffer) {
    co_await TextEffect(line);
    co_await Wait();
  }
  if (GameController* controller = GameController::instance())
    controller->ChangeGameState(GameState::Play);
  gameObject()->SetActive(false);
}

engine::Routine StoryManager::TextEffect(std::string textBuffer) {
  if (speaker_animator) speaker_animator->speed = 1;
  const std::vector<size_t> ends = CharacterEnds(textBuffer);
  size_t n = 0;
  while (n < ends.size()) {
    // Looked at once per character, so a tap takes effect after the running delay. A tap during
    // the last character's delay is not seen here; it stays set and makes Wait return at once.
    if (b_isClick) {
      b_isClick = false;
      if (speak_text) speak_text->text(textBuffer);
      break;
    }
    if (speak_text) speak_text->text(textBuffer.substr(0, ends[n]));
    co_await engine::WaitForSeconds{kCharacterDelay};
    ++n;
  }
}

engine::Routine StoryManager::Wait() {
  if (speaker_animator) {
    speaker_animator->Rebind();
    speaker_animator->speed = 0;
  }
  while (!b_isClick) co_await engine::NextFrame{};
  // Consumed here, or the next line would appear whole without being typed.
  b_isClick = false;
}

}  // namespace zelloran
