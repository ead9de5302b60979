// The fade group: one alpha and two switches for a whole subtree. The alpha multiplies
// into the colour of everything drawn below it; when interactable is off, buttons below
// ignore clicks and draw dimmed; when blocksRaycasts is off, nothing below is hit, so
// touches pass to what lies underneath (or to the world).
#pragma once

#include "engine/core/Object.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  ENGINE_COMPONENT(CanvasGroup)

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  void Awake() override;
  void OnDestroy() override;

  // False when this object or an ancestor has an enabled group that is not interactable.
  static bool GroupsAllowInteraction(const GameObject* obj);
};

}  // namespace engine
