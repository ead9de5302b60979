// The walk of the UI tree shared by drawing, hit tests and the late layout step.
#include "engine/ui/UITree.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FitInParent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

// Taken from the live buttons and scroll views when a walk begins. Scene references may
// outlive what they name, so these are only compared, never followed.
std::vector<std::pair<const Graphic*, const Button*>> g_tints;  // sorted by graphic
// Refilled by BeginWalk and left unsorted, so Clips searches it from end to end. Clips rejects a
// null argument first, so a null entry here could never match.
std::vector<const RectTransform*> g_clips;

// Folds a group into the values inherited from above. Alphas multiply, so 0.5 under 0.5 gives
// 0.25, and the flags are joined with "and", so a group cannot switch back on what one above it
// switched off.
void ApplyGroup(UINode& node, const CanvasGroup* group) {
  if (!group || !group->enabled()) return;
  node.alpha *= group->alpha;
  node.interactable = node.interactable && group->interactable;
  node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
}

}  // namespace

// The returned reference is to a static buffer and holds only until the next call, so a visitor
// must not start another Walk while one is running.
const std::vector<Canvas*>& UITree::CanvasesInOrder() {
  static std::vector<Canvas*> order;
  order.clear();
  const Scene* active = nullptr;
  const Scene* persistent = nullptr;
  if (Engine::exists()) {
    active = Engine::current().scenes().active();
    persistent = &Engine::current().scenes().persistent();
  }
  for (Canvas* c : Canvas::live()) {
    const Scene* s = c->gameObject()->scene();
    if ((s == active || s == persistent) && c->isRootCanvas()) order.push_back(c);
  }
  auto before = [persistent](const Canvas* x, const Canvas* y) {
    if (x->sortingOrder != y->sortingOrder) return x->sortingOrder < y->sortingOrder;
    const bool xp = x->gameObject()->scene() == persistent;
    const bool yp = y->gameObject()->scene() == persistent;
    // With equal sorting orders, a canvas of the persistent scene goes after one of the active
    // scene and so is drawn over it. Within the same scene the one with the lower enableOrder
    // comes first.
    if (xp != yp) return yp;
    return x->enableOrder() < y->enableOrder();
  };
  // A handful of canvases: an insertion sort needs no buffer.
  for (size_t i = 1; i < order.size(); ++i) {
    Canvas* c = order[i];
    size_t j = i;
    // Larger entries shift right until the place for c is found: sorting orders 2, 0, 1 become 0,
    // 2, 1 and then 0, 1, 2.
    for (; j > 0 && before(c, order[j - 1]); --j) order[j] = order[j - 1];
    order[j] = c;
  }
  return order;
}

// Must run before nodes are built, since ChildNode asks Clips and TintOwner answers from the same
// snapshot.
void UITree::BeginWalk() {
  g_clips.clear();
  for (ScrollRect* s : ScrollRect::live()) g_clips.push_back(s->viewRect());
  g_tints.clear();
  for (const Button* b : Button::live())
    if (b->targetImage) g_tints.emplace_back(b->targetImage, b);
  // std::less gives a total order even for pointers to unrelated objects, which the plain operator
  // does not promise. TintOwner searches with the same comparison, so the two must change
  // together.
  std::sort(g_tints.begin(), g_tints.end(), [](const auto& x, const auto& y) {
    return std::less<const Graphic*>()(x.first, y.first);
  });
}

const Button* UITree::TintOwner(const Graphic* graphic) {
  auto it = std::lower_bound(g_tints.begin(), g_tints.end(), graphic,
                             [](const auto& entry, const Graphic* g) {
                               return std::less<const Graphic*>()(entry.first, g);
                             });
  // lower_bound stops at the first entry not less than the graphic, which may belong to another
  // graphic, hence the equality test.
  return it != g_tints.end() && it->first == graphic ? it->second : nullptr;
}

// Erasing keeps the remaining entries in order, so the binary search in TintOwner stays valid in
// the middle of a walk.
void UITree::Forget(const Button* button) {
  std::erase_if(g_tints, [button](const auto& entry) { return entry.second == button; });
}

bool UITree::Clips(const RectTransform* rt) {
  return rt && std::find(g_clips.begin(), g_clips.end(), rt) != g_clips.end();
}

// The canvas rectangle is centred on its own origin, and the transform moves that origin to the
// middle of the screen. On a 1920 by 1080 screen with scale 2 and size 960 by 540, the corner
// (-480, -270) lands on pixel (0, 0).
void UITree::RootNode(Canvas& canvas, UINode& out, int screenWidth, int screenHeight) {
  out = UINode{};
  out.object = canvas.gameObject();
  out.rectTransform = out.object->GetComponent<RectTransform>();
  if (out.rectTransform) out.graphic = out.rectTransform->m_graphic;
  const float scale = canvas.ScaleFor(screenWidth, screenHeight);
  const Vector2 size = canvas.SizeFor(screenWidth, screenHeight);
  out.rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
  out.toScreen = {scale,
                  0,
                  0,
                  scale,
                  static_cast<float>(screenWidth) * 0.5f,
                  static_cast<float>(screenHeight) * 0.5f};
  if (out.rectTransform) ApplyGroup(out, out.rectTransform->m_group);
}

// Builds a child's node from its parent's finished node, so the parent must be resolved first and
// its layout applied.
void UITree::ChildNode(const UINode& parent, GameObject* child, UINode& out) {
  out = UINode{};
  out.object = child;
  out.rectTransform = child->GetComponent<RectTransform>();
  if (out.rectTransform) out.graphic = out.rectTransform->m_graphic;
  out.alpha = parent.alpha;
  out.interactable = parent.interactable;
  out.blocksRaycasts = parent.blocksRaycasts;
  out.clipped = parent.clipped;
  out.clip = parent.clip;
  // The test is on the parent, so a viewport is not cut by its own rectangle, only what lies below
  // it. Nested views intersect, and a turned view clips by its axis-aligned box.
  if (Clips(parent.rectTransform)) {
    const Rect view = parent.toScreen.Bounds(parent.rect);
    out.clip = parent.clipped ? Intersect(parent.clip, view) : view;
    out.clipped = true;
  }
  out.rect = out.rectTransform ? out.rectTransform->Resolve(parent.rect) : parent.rect;
  // The right-hand transform acts first: a point goes from the child's space to the parent's and
  // then to the screen. Resolve comes before this because it updates the element's cached
  // placement.
  out.toScreen = parent.toScreen * Affine2::Placement(child->localPosition.xy(),
                                                      child->localRotation, child->localScale.xy());
  if (const FitInParent* fit = out.rectTransform ? out.rectTransform->m_fit : nullptr;
      fit && fit->enabled()) {
    const float s = fit->ScaleFor(parent.rect, child->localPosition.xy(), out.rect);
    // Multiplying on the right scales around the element's own origin, so its position in the
    // parent stays put and out.rect keeps its unscaled size.
    if (s != 1) out.toScreen = out.toScreen * Affine2::Placement({}, 0, {s, s});
  }
  if (out.rectTransform) ApplyGroup(out, out.rectTransform->m_group);
}

void UITree::ApplyLayout(const UINode& node) {
  if (!node.rectTransform) return;
  LayoutGroup* layout = node.rectTransform->m_layout;
  if (layout && layout->isActiveAndEnabled()) layout->Apply(node.rect);
}

void UITree::WalkChildren(const UINode& parent, UIVisitor& visitor) {
  ApplyLayout(parent);
  // The loop indexes and rereads the size on each turn, so it holds no iterator that a change to
  // the list would invalidate.
  const auto& children = parent.object->children();
  for (size_t i = 0; i < children.size(); ++i) {
    GameObject* child = children[i].get();
    // Skipping here leaves out the whole subtree, as the recursion is never reached.
    if (!child->activeInHierarchy()) continue;
    UINode node;
    ChildNode(parent, child, node);
    visitor.Visit(node);
    WalkChildren(node, visitor);
  }
}

void UITree::Walk(UIVisitor& visitor, int screenWidth, int screenHeight) {
  BeginWalk();
  for (Canvas* canvas : CanvasesInOrder()) {
    UINode root;
    RootNode(*canvas, root, screenWidth, screenHeight);
    visitor.Visit(root);
    WalkChildren(root, visitor);
  }
}

// Climbs to the top first and builds nodes on the way back down. A canvas nested under another is
// therefore resolved as an ordinary child, and its own Canvas component counts only when nothing
// above it resolves.
bool UITree::ResolveChain(const GameObject* obj, UINode& out, int screenWidth, int screenHeight) {
  // The topmost canvas above is the root, so the parent chain is resolved first.
  if (GameObject* parent = obj->parent()) {
    UINode parentNode;
    if (ResolveChain(parent, parentNode, screenWidth, screenHeight)) {
      ApplyLayout(parentNode);
      // Resolving updates the element's cached placement; what it means stays the same.
      ChildNode(parentNode, const_cast<GameObject*>(obj), out);
      return true;
    }
  }
  if (Canvas* canvas = obj->GetComponent<Canvas>()) {
    RootNode(*canvas, out, screenWidth, screenHeight);
    return true;
  }
  return false;
}

bool UITree::Resolve(const GameObject* obj, UINode& out, int screenWidth, int screenHeight) {
  // ChildNode needs the scroll view snapshot here too, and an earlier walk's may name views that
  // are gone.
  BeginWalk();
  return obj && ResolveChain(obj, out, screenWidth, screenHeight);
}

}  // namespace engine
