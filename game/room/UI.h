// The base of every panel that opens over a scene (inventory, hints, puzzles, settings,
// the question popup …): a short pop-in with a sound when shown, a click sound when
// closed, a refusal to close until the pop-in is over, and an entry in the list of shown
// panels that the back key closes from the top.
//
// Subclasses that override Awake, OnEnable or OnDisable normally call the base hook; one
// that does not must still add itself to UI_View_Managaer when shown and remove itself
// when hidden.
#pragma once

#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/room/RectForAd.h"

namespace zelloran {

class UI : public engine::Component, public RectForAd {
 public:
  ENGINE_COMPONENT(UI)

  enum class State { Enable = 0, Show = 1 };

  // Every panel answers "Close" (its close button, its backdrop) with Close: a panel can
  // then never be hidden during its pop-in by a button that hides the object directly.
  UI();

  // The panel's visible body: its first child, found when the panel is created.
  engine::RectTransform* effectObj_rectTransform = nullptr;
  const engine::AudioClip* enable_audioClip = nullptr;

  State state() const { return m_state; }
  // The component type name, for the list of shown panels as scripts read it.
  virtual std::string_view className() const { return typeName(); }

  void SetRectForAd() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Hides the panel with a click sound once its pop-in is over; does nothing before.
  virtual void Close();

  bool CanPossibleClose() const { return m_state == State::Show; }
  void PlayEnableSound() const;
  engine::Routine EnableEffect();
  void PlayEffectSound() const;

 protected:
  State m_state = State::Enable;

 private:
  static constexpr float kPopInDuration = 0.15f;
  static constexpr float kPopInStartScale = 0.5f;

  // The body's full scale while a pop-in runs, so that hiding the panel half-way does not
  // leave the body shrunk for the next time it is shown.
  engine::Vector3 m_popInScale;
  bool m_popInRunning = false;
};

}  // namespace zelloran
