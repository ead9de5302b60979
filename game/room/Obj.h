// The touch protocol every room object follows: the enums its scene data is written in,
// the base class that the camera's "Find" message reaches, and the seam through which a
// room object tells the hints that the step named after it is done.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace zelloran {

class Obj_Message;
class Obj_Sound;

// None: no precondition is left. Any other value: one still stands.
enum class ConditionPhase : int { None = 0, One = 1, Two = 2, Three = 3, Four = 4 };
enum class MessageType : int { None = 0, Default = 1, Special = 2, OnlyOne = 3 };
// The index into an object's clip list.
enum class SoundType : int { one = 0, two = 1, three = 2, four = 3 };
enum class MoveDirection : int { Previous = 0, Next = 1 };

// The exact enum names, as the scene files write them; nothing for any other text.
std::optional<ConditionPhase> ParseConditionPhase(std::string_view name);
std::optional<MessageType> ParseMessageType(std::string_view name);
std::optional<SoundType> ParseSoundType(std::string_view name);
std::optional<MoveDirection> ParseMoveDirection(std::string_view name);

// Where room objects report a found step. The hints implement it; with no sink set the
// reports go nowhere.
class RoomObjectEvents {
 public:
  virtual ~RoomObjectEvents() = default;
  virtual void OnFound(const std::string& objectName) = 0;

  // Not owned; nullptr stops the reports.
  static void SetSink(RoomObjectEvents* sink);
  static RoomObjectEvents* sink() { return s_sink; }
  static void Found(const std::string& objectName);

 private:
  static inline RoomObjectEvents* s_sink = nullptr;
};

class Obj : public engine::Component {
 public:
  Obj();

  bool b_exist = true;
  ConditionPhase m_conditionPhase = ConditionPhase::None;
  engine::Collider2D* m_collider2D = nullptr;
  engine::SpriteRenderer* m_spriteRenderer = nullptr;
  Obj_Message* obj_message = nullptr;
  Obj_Sound* obj_sound = nullptr;

  // Finds the collider, renderer and companions on the same scene object.
  void Awake() override;
  // Whether the object's precondition holds for this touch. May change the object on
  // the way (lower the phase, consume a tool) and still answer false.
  virtual bool CheckCondition_find() = 0;
  // What a touch does; the base has no condition: message, then sound.
  virtual void Find();
  virtual void PlayEffectSound();

  bool IsExist() const { return b_exist; }
  void ChangeMessageType(MessageType type);
  void ShowMessage();

 protected:
  // The clip of `type` on the companion, if the object has one.
  void PlaySound(SoundType type);
  // Sets the message type directly, leaving the one-time flags alone.
  void SetMessageType(MessageType type);
  void ReportFound() const;
  const std::string& objectName() const;
};

}  // namespace zelloran
