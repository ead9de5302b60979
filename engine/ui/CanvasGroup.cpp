// Fade groups: registration with their element and the interaction test for buttons.
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void CanvasGroup::Awake() {
  RectTransform* rt = RectTransform::Require(gameObject());
  if (!rt->m_group) rt->m_group = this;  // one group per object: the first counts
}

void CanvasGroup::OnDestroy() {
  if (RectTransform* rt = gameObject()->GetComponent<RectTransform>())
    if (rt->m_group == this) rt->m_group = nullptr;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* obj) {
  for (const GameObject* o = obj; o; o = o->parent()) {
    const CanvasGroup* g = o->GetComponent<CanvasGroup>();
    if (g && g->enabled() && !g->interactable) return false;
  }
  return true;
}

}  // namespace engine
