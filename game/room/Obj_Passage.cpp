// Moving between camera points, and the rooms whose passages lock or speak.
#include "game/room/Obj_Passage.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/GameController.h"
#include "game/room/ObjRules.h"
#include "game/room/Obj_Message.h"

namespace zelloran {

bool Obj_Passage::CheckCondition_find() {
  if (m_conditionPhase == ConditionPhase::None) return true;
  const PassageUnlockRule* rule = FindPassageUnlockRule(GameController::curRoom());
  if (!rule) return false;
  const engine::GameObject* guard = gameObject()->child(0);
  if (guard && guard->activeInHierarchy()) {
    m_conditionPhase = ConditionPhase::None;
    if (m_spriteRenderer) m_spriteRenderer->enabled(true);
    if (engine::GameObject* opened = gameObject()->Find(rule->openedChildName))
      opened->SetActive(true);
    SetMessageType(MessageType::None);
    PlaySound(rule->openClip);
  } else {
    PlaySound(rule->lockedClip);
  }
  // The move waits for the next touch.
  return false;
}

void Obj_Passage::Find() {
  if (!CheckCondition_find()) return;
  if (GameController* controller = GameController::instance()) {
    if (moveDirection == MoveDirection::Next)
      controller->MoveNextRoom();
    else
      controller->MovePreviousRoom();
  }
  ShowMessage();
  PlayEffectSound();
}

void Obj_Passage::PlayEffectSound() { PlaySound(SoundType::one); }

void Obj_Passage::OnEnable() {
  // The first activation is handled by Start, once the room's texts are in.
  if (m_started) SpeakOnShow();
}

void Obj_Passage::Start() {
  m_started = true;
  SpeakOnShow();
}

void Obj_Passage::SpeakOnShow() {
  if (!PassagesSpeakWhenShown(GameController::curRoom())) return;
  // The companion may not have had its own start yet; loading twice is harmless.
  if (obj_message) obj_message->LoadData();
  ShowMessage();
  SetMessageType(MessageType::None);
}

}  // namespace zelloran
