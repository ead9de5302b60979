// The base touch protocol and the enum names of the scene data.
#include "game/room/Obj.h"

#include <array>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/items/Inventory.h"
#include "game/room/Obj_Message.h"
#include "game/room/Obj_Sound.h"
#include "game/screens/AudioManager.h"

namespace zelloran {
namespace {

// Looks `name` up in a table whose positions are the enum's numeric values, so the matching index
// is cast straight to E. The comparison is exact and case-sensitive: "Two" in the phase table sits
// at index 2 and gives ConditionPhase::Two, while "two" gives nullopt.
template <typename E, size_t N>
std::optional<E> ParseByName(std::string_view name, const std::array<std::string_view, N>& names) {
  for (size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

// These four tables must keep the order of their enums in Obj.h. A name inserted or moved here
// without the same change there makes scene text parse to a different value.
constexpr std::array<std::string_view, 5> kPhaseNames{"None", "One", "Two", "Three", "Four"};
constexpr std::array<std::string_view, 4> kMessageTypeNames{"None", "Default", "Special",
                                                            "OnlyOne"};
constexpr std::array<std::string_view, 4> kSoundTypeNames{"one", "two", "three", "four"};
constexpr std::array<std::string_view, 2> kDirectionNames{"Previous", "Next"};

}  // namespace

std::optional<ConditionPhase> ParseConditionPhase(std::string_view name) {
  return ParseByName<ConditionPhase>(name, kPhaseNames);
}
std::optional<MessageType> ParseMessageType(std::string_view name) {
  return ParseByName<MessageType>(name, kMessageTypeNames);
}
std::optional<SoundType> ParseSoundType(std::string_view name) {
  return ParseByName<SoundType>(name, kSoundTypeNames);
}
std::optional<MoveDirection> ParseMoveDirection(std::string_view name) {
  return ParseByName<MoveDirection>(name, kDirectionNames);
}

// The sink is one raw pointer shared by all room objects, so whoever sets it must clear it before
// the sink is destroyed.
void RoomObjectEvents::SetSink(RoomObjectEvents* sink) { s_sink = sink; }

void RoomObjectEvents::Found(const std::string& objectName) {
  if (s_sink) s_sink->OnFound(objectName);
}

// The handler calls the virtual Find, so a "Find" message reaches the override of the derived
// kind.
Obj::Obj() {
  // Registered at construction so that the handler exists whatever the creation order.
  RegisterMessage("Find", [this] { Find(); });
}

// A companion that is absent leaves its pointer null, which the methods below test before use. An
// override of Awake has to call this one, or all four pointers stay null.
void Obj::Awake() {
  m_collider2D = GetComponent<engine::Collider2D>();
  m_spriteRenderer = GetComponent<engine::SpriteRenderer>();
  obj_message = GetComponent<Obj_Message>();
  obj_sound = GetComponent<Obj_Sound>();
}

// CheckCondition_find is not consulted here; a kind with a precondition has to override Find and
// ask it.
void Obj::Find() {
  ShowMessage();
  PlayEffectSound();
}

void Obj::PlayEffectSound() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayTouchSound();
}

void Obj::ChangeMessageType(MessageType type) {
  if (obj_message) obj_message->ChangeMessageType(type);
}

void Obj::ShowMessage() {
  // A touch that could not give its item because the inventory is full says only that.
  if (Inventory::SaidFullThisFrame()) return;
  if (obj_message) obj_message->Show();
}

void Obj::PlaySound(SoundType type) {
  if (obj_sound) obj_sound->PlaySound(type);
}

void Obj::SetMessageType(MessageType type) {
  if (obj_message) obj_message->messageType = type;
}

void Obj::ReportFound() const { RoomObjectEvents::Found(objectName()); }

const std::string& Obj::objectName() const { return gameObject()->name(); }

}  // namespace zelloran
