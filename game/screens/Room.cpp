// The room card's states, save key and effects.
#include "game/screens/Room.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/LoadingSceneManager.h"
#include "game/core/RoomId.h"
#include "game/core/TextDataManager.h"
#include "game/core/XmlManager.h"
#include "game/screens/AudioManager.h"
#include "game/screens/StageSelectSceneManager.h"

namespace zelloran {
namespace {

// Drives a stage-select card from its saved state through the effects that advance it.
// SetRoomNumber loads the state and ChangeState shows the matching overlays, starting ClearEffect
// if this room was just cleared. UnlockRoomEffect moves a card to _cost, OpenRoomEffect to _new,
// and the first click to _open, each saving the new state. The longer effects tell the
// stage-select manager when they hold the screen and when they release it.
constexpr float kClearFillSeconds = 1.0f;
constexpr float kUnlockWaitSeconds = 1.0f;
constexpr float kFadeSeconds = 1.0f;
constexpr float kNewPulseSeconds = 4.5f;
// PingPong climbs for 0.75 s and falls for 0.75 s, so one full pulse takes 1.5 s and the 4.5 s
// above hold three.
constexpr float kNewPulsePeriodHalf = 0.75f;
constexpr engine::Color kNewDim{1, 1, 1, 0.45f};

// Indexed by the numeric value of State, so the order must match the enum. These texts are also
// what the save holds: renaming one makes older saves parse as _lock.
constexpr std::array<std::string_view, 5> kStateNames{"_lock", "_cost", "_new", "_open", "_clear"};

void Show(engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

void PlayEffect(const engine::AudioClip* clip) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayEffectSound(clip);
}

}  // namespace

std::string_view Room::StateName(State state) {
  const auto i = static_cast<size_t>(state);
  return i < kStateNames.size() ? kStateNames[i] : std::string_view();
}

Room::State Room::ParseState(std::string_view text) {
  for (size_t i = 0; i < kStateNames.size(); ++i)
    if (kStateNames[i] == text) return static_cast<State>(i);
  return State::_lock;
}

std::string Room::SaveKey(int roomNumber) { return "Room/" + RoomElementName(roomNumber); }

void Room::SaveState(State state) const {
  XmlManager::instance().SaveData(SaveKey(number), "State", std::string(StateName(state)));
}

void Room::Awake() {
  engine::GameObject* self = gameObject();
  // The component type is deduced from the field passed in. A missing child leaves its field null,
  // and the code that uses these views checks for that.
  auto childComponent = [self](size_t i, auto*& out) {
    using T = std::remove_pointer_t<std::remove_reference_t<decltype(out)>>;
    if (engine::GameObject* c = self->child(i)) out = c->GetComponent<T>();
  };
  childComponent(1, sceneTitle_text);
  childComponent(2, new_image);
  childComponent(3, clear_image);
  childComponent(4, room_lock_image);
  if (room_lock_image) {
    engine::GameObject* cover = room_lock_image->gameObject();
    if (engine::GameObject* lock = cover->child(0))
      lock_image = lock->GetComponent<engine::Image>();
    cost_obj = cover->child(1);
  }
}

void Room::SetRoomNumber(int n) {
  number = n;
  ChangeState(ParseState(XmlManager::instance().LoadSavedData(SaveKey(n), "State")));
}

// Only switches overlays on, never off. A caller that moves a visible card onward hides the old
// overlays itself, as OpenRoom does with the cover and UnlockRoomEffect with the padlock.
void Room::ChangeState(State state) {
  m_state = state;
  switch (state) {
    case State::_lock:
      Show(room_lock_image, true);
      Show(lock_image, true);
      break;
    case State::_cost:
      Show(room_lock_image, true);
      Show(cost_obj, true);
      break;
    case State::_new:
      Show(new_image, true);
      break;
    case State::_open:
      break;
    case State::_clear:
      Show(clear_image, true);
      if (number == StageSelectSceneManager::needClearEffectRoom) {
        // Reset before the effect starts, so that a later ChangeState to _clear does not play it
        // again.
        StageSelectSceneManager::needClearEffectRoom = 0;
        StartCoroutine(ClearEffect());
      }
      break;
  }
}

void Room::SetTitle() {
  if (sceneTitle_text)
    sceneTitle_text->text(TextDataManager::instance().GetSceneTitleMessage(number));
}

void Room::ClickButton() {
  if (m_state == State::_new) {
    // The badge stays until the screen is left; only the saved state moves on.
    m_state = State::_open;
    SaveState(State::_open);
  }
  GameController::curRoom(number);
  LoadingSceneManager::LoadScene(RoomElementName(number), true);
}

void Room::OpenRoom() {
  ChangeState(State::_new);
  SaveState(State::_new);
  // The fade only made the cover transparent; its object is still active until this line.
  Show(room_lock_image, false);
  Show(lock_image, false);
}

bool Room::IsOpen() const {
  return m_state == State::_new || m_state == State::_open || m_state == State::_clear;
}

bool Room::IsClear() const { return m_state == State::_clear; }

void Room::SetScreenStateNone() const {
  if (stageSelectSceneManager) stageSelectSceneManager->ChangeStateToOnEffect(false);
}

engine::Routine Room::LerpImageColorWhiteToNonAlpha(engine::Image* image, float duration) {
  const engine::Color white = engine::Color::white();
  const engine::Color clear{1, 1, 1, 0};
  float elapsed = 0;
  // A null image still takes the full duration, so the effects awaiting this keep their timing. A
  // duration of 0 returns at once and leaves the colour untouched.
  while (elapsed < duration) {
    elapsed += engine::Time::deltaTime();
    if (image) image->color = engine::Color::Lerp(white, clear, elapsed / duration);
    co_await engine::NextFrame{};
  }
}

engine::Routine Room::ClearEffect() {
  if (stageSelectSceneManager) stageSelectSceneManager->ChangeStateToOnEffect(true);
  PlayEffect(clear_sound);
  float elapsed = 0;
  if (clear_image) clear_image->fillAmount = 0;
  do {
    elapsed += engine::Time::deltaTime();
    if (clear_image) clear_image->fillAmount = engine::Mathf::Clamp01(elapsed / kClearFillSeconds);
    co_await engine::NextFrame{};
  } while (elapsed < kClearFillSeconds);
  // With a next room the screen stays in its effect state, since that card's UnlockRoomEffect
  // switches it off at its end. The last room, or a card without a manager, has no successor and
  // ends the effect here.
  if (number < RoomId::kLast && stageSelectSceneManager)
    stageSelectSceneManager->ShowNextRoom(number + 1);
  else
    SetScreenStateNone();
}

engine::Routine Room::UnlockRoomEffect() {
  co_await engine::WaitForSeconds{kUnlockWaitSeconds};
  if (lock_image && unlock_sprite) lock_image->sprite = unlock_sprite;
  PlayEffect(unlockEffect_sound);
  co_await LerpImageColorWhiteToNonAlpha(lock_image, kFadeSeconds);
  Show(lock_image, false);
  // The state is changed and saved only after the fade, so leaving the screen earlier keeps the
  // room at _lock in the save.
  ChangeState(State::_cost);
  SaveState(State::_cost);
  SetScreenStateNone();
}

engine::Routine Room::OpenRoomEffect() {
  if (stageSelectSceneManager) stageSelectSceneManager->ChangeStateToOnEffect(true);
  // The fade recolours the cover's own image only, so the price tag is hidden beforehand.
  Show(cost_obj, false);
  PlayEffect(openRoom_sound);
  co_await LerpImageColorWhiteToNonAlpha(room_lock_image, kFadeSeconds);
  OpenRoom();
  // Started, not awaited: the screen is released while the badge goes on pulsing.
  StartCoroutine(NewEffect());
  SetScreenStateNone();
}

engine::Routine Room::NewEffect() {
  const engine::Color white = engine::Color::white();
  float elapsed = 0;
  while (elapsed < kNewPulseSeconds) {
    elapsed += engine::Time::deltaTime();
    const float t =
        engine::Mathf::PingPong(engine::Time::time(), kNewPulsePeriodHalf) / kNewPulsePeriodHalf;
    // The phase comes from the game clock, not from elapsed, so badges pulse in step. At time 1.0
    // PingPong gives 0.5, so t is about 0.67, two thirds of the way to kNewDim.
    if (new_image) new_image->color = engine::Color::Lerp(white, kNewDim, t);
    co_await engine::NextFrame{};
  }
  // The loop can stop at any phase, so full white is restored here.
  if (new_image) new_image->color = white;
}

}  // namespace zelloran
