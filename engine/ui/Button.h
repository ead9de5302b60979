// A clickable UI element. A click (press and release over the button without a drag)
// calls every callback of onClick, then sends the scene-wired message, if any. The
// target image shows the state by a tint that multiplies its colour: pressed while a
// finger that could still click is down on it, dimmed while the button or a fade group
// above it is not interactable (and then clicks are ignored).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

namespace engine {

class Button : public Component, public IPointerClickHandler {
 public:
  ENGINE_COMPONENT(Button)

  bool interactable = true;
  Image* targetImage = nullptr;  // the Image on the same object when not set
  std::vector<std::function<void()>> onClick;

  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  // Scene files wire a click to a message: clickMessage (with clickArg) goes to clickTarget.
  GameObject* clickTarget = nullptr;
  std::string clickMessage;
  MessageArg clickArg;

  // More wiring from scene files, run after the above in order: the `onClick` field is a
  // "," list of "PATH:Message" (a message to that object) and "PATH:SetActive(true|false)".
  struct ClickAction {
    GameObject* target = nullptr;
    std::string message;  // empty for SetActive
    bool active = false;
  };
  std::vector<ClickAction> clickActions;
  // Parses one entry; false when it is not of either form.
  static bool ParseClickAction(const std::string& entry, std::string& path, ClickAction& action);

  // Its own flag and every fade group above it.
  bool IsInteractable() const;
  bool pressed() const;
  Color tint() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPointerClick(PointerEventData& data) override;

  // Enabled buttons on objects active in hierarchy.
  static const std::vector<Button*>& live();

 private:
  void Unregister();
  bool m_registered = false;
};

}  // namespace engine
