// Touches on the UI: hit tests, per-finger press state and delivery to the handlers.
#include "engine/ui/EventSystem.h"

#include "engine/render/RenderSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITree.h"

namespace engine {
namespace {

// The newest event system, for the static calls. A destructor clears it only if it still points to
// that instance.
EventSystem* g_current = nullptr;

// Disabled components do not count, so a search passes over their object and goes on to its
// ancestors.
template <typename Handler>
bool Handles(const GameObject* obj) {
  for (const auto& c : obj->components())
    if (c->isActiveAndEnabled() && dynamic_cast<const Handler*>(c.get())) return true;
  return false;
}

template <typename Handler>
GameObject* FindHandler(GameObject* from) {
  for (GameObject* o = from; o; o = o->parent())
    if (Handles<Handler>(o)) return o;
  return nullptr;
}

// One object receives the whole drag, so handling any one of the three drag events is enough to be
// chosen; Send skips the kinds it lacks.
GameObject* FindDragHandler(GameObject* from) {
  for (GameObject* o = from; o; o = o->parent())
    if (Handles<IBeginDragHandler>(o) || Handles<IDragHandler>(o) || Handles<IEndDragHandler>(o))
      return o;
  return nullptr;
}

// Calls every enabled handler of this kind on the object, testing enabled anew each time because
// an earlier handler may switch a later one off. A null object is a no-op, so results of Live can
// be passed straight in.
template <typename Handler>
void Send(GameObject* obj, PointerEventData& data, void (Handler::*fn)(PointerEventData&)) {
  if (!obj) return;
  // By index: a handler may add components to its object.
  for (size_t i = 0; i < obj->components().size(); ++i) {
    Component* c = obj->components()[i].get();
    if (!c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<Handler*>(c)) (h->*fn)(data);
  }
}

// Resolves all touches in a single tree walk, overwriting each touch's graphic as elements higher
// up are visited.
struct RaycastVisitor : UIVisitor {
  explicit RaycastVisitor(std::vector<PointerHit>& hits) : hits(hits) {}
  void Visit(const UINode& node) override {
    const Graphic* g = node.graphic;
    if (!g || !g->enabled() || !g->raycastTarget || !node.blocksRaycasts) return;
    // A transform that cannot be inverted, such as one with zero scale, covers no area and is
    // never hit.
    const std::optional<Affine2> toLocal = node.toScreen.Inverse();
    if (!toLocal) return;
    for (PointerHit& h : hits) {
      // The clip is compared in screen space, before the point is taken into the element's own
      // space.
      if (node.clipped && !node.clip.Contains(h.position)) continue;
      // Later elements lie on top: the last one that contains the point wins.
      if (node.rect.Contains(toLocal->Apply(h.position))) h.graphic = g;
    }
  }
  std::vector<PointerHit>& hits;
};

// Does nothing per node: LateFrame needs the walk itself, not its results.
struct LayoutVisitor : UIVisitor {
  void Visit(const UINode&) override {}
};

}  // namespace

EventSystem::EventSystem() {
  g_current = this;
  m_pointers.reserve(16);
  m_hits.reserve(16);
}

EventSystem::~EventSystem() {
  if (g_current == this) g_current = nullptr;
}

EventSystem* EventSystem::current() { return g_current; }

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  if (!g_current) return false;
  for (const PointerHit& h : g_current->m_hits)
    if (h.pointerId == pointerId) return h.over;
  return false;
}

bool EventSystem::IsPressing(const GameObject* clickTarget) const {
  // All conditions must hold: the finger is down, no drag has cancelled the click, it is over the
  // button now, and the button is still above the pressed graphic.
  for (const Pointer& p : m_pointers)
    if (!p.finished && p.eligibleForClick && p.overPress && p.click == clickTarget &&
        Live(p, p.click))
      return true;
  return false;
}

EventSystem::Pointer* EventSystem::Find(int pointerId) {
  // Finished records stay in the list until EarlyUpdate ends, and the same finger id may already
  // have a newer one.
  for (Pointer& p : m_pointers)
    if (p.data.pointerId == pointerId && !p.finished) return &p;
  return nullptr;
}

// Checks a stored handler without dereferencing it: the pointer is only compared with the pressed
// graphic's object and its ancestors. Null means that the graphic is gone or that the handler no
// longer lies above it, so no event is sent.
GameObject* EventSystem::Live(const Pointer& p, GameObject* target) const {
  if (!target || !p.pressGraphic) return nullptr;
  for (const GameObject* o = p.pressGraphic->gameObject(); o; o = o->parent())
    if (o == target) return target;
  return nullptr;
}

void EventSystem::Raycast() {
  const InputState& input = Engine::current().input();
  // Hits are rebuilt in touch order, and EarlyUpdate relies on that to pair touch i with hit i.
  m_hits.clear();
  for (const Touch& t : input.touches()) m_hits.push_back({t.fingerId, t.position, nullptr, false});
  if (m_hits.empty()) return;
  RaycastVisitor visitor(m_hits);
  UITree::Walk(visitor, RenderSystem::screenWidth(), RenderSystem::screenHeight());
  // Kept apart from the graphic, so IsPointerOverGameObject still answers true this frame after a
  // handler removes the element.
  for (PointerHit& h : m_hits) h.over = h.graphic != nullptr;
}

void EventSystem::EarlyUpdate() {
  if (!Engine::exists()) return;
  Raycast();
  for (Pointer& p : m_pointers) p.seen = false;
  const std::vector<Touch>& touches = Engine::current().input().touches();
  for (size_t i = 0; i < touches.size(); ++i) {
    const Touch& t = touches[i];
    // Read again for every touch: an earlier touch's handlers may have switched it off.
    const Graphic* graphic = m_hits[i].graphic;
    GameObject* hit = graphic ? graphic->gameObject() : nullptr;
    Pointer* p = Find(t.fingerId);
    if (t.phase == TouchPhase::Began || !p) {
      // A new press on a known finger cancels the old one first. The pointer is then taken afresh,
      // because growing the list may move its records.
      if (p) Release(*p, nullptr, true);
      m_pointers.emplace_back();
      p = &m_pointers.back();
      // A finger first seen after its press (the UI came up under it) presses nothing.
      Press(*p, t.fingerId, t.position, t.phase == TouchPhase::Began ? graphic : nullptr);
    }
    p->seen = true;
    // A press is handled alone; movement and release start with a later frame's touch.
    if (t.phase == TouchPhase::Began) continue;
    p->data.position = t.position;
    p->data.delta = t.deltaPosition;
    p->data.pointerEnter = hit;
    GameObject* click = Live(*p, p->click);
    // Compares the handler found under the finger, not the graphic, so sliding from a button's
    // label to its background still counts as being over it.
    p->overPress = click && FindHandler<IPointerClickHandler>(hit) == click;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
      Release(*p, hit, t.phase == TouchPhase::Canceled);
    else
      Move(*p);
  }
  for (Pointer& p : m_pointers)
    if (!p.seen && !p.finished) Release(p, nullptr, true);  // the finger vanished
  // Removal waits until both loops are done, so no record goes away while a reference to it is in
  // use.
  std::erase_if(m_pointers, [](const Pointer& p) { return p.finished; });
}

void EventSystem::Press(Pointer& p, int pointerId, Vector2 position, const Graphic* graphic) {
  GameObject* hit = graphic ? graphic->gameObject() : nullptr;
  p = Pointer{};
  p.data.pointerId = pointerId;
  p.data.position = p.data.pressPosition = position;
  p.data.pointerEnter = hit;
  p.pressGraphic = graphic;
  // All handlers are chosen before any event is sent, so what the down handler changes cannot
  // redirect this press. Later events still pass through Live.
  p.down = FindHandler<IPointerDownHandler>(hit);
  p.up = FindHandler<IPointerUpHandler>(hit);
  p.click = FindHandler<IPointerClickHandler>(hit);
  p.drag = FindDragHandler(hit);
  p.data.pointerPress = p.down ? p.down : p.click;
  p.data.pointerDrag = p.drag;
  p.eligibleForClick = p.click != nullptr;
  p.overPress = p.eligibleForClick;
  Send<IPointerDownHandler>(p.down, p.data, &IPointerDownHandler::OnPointerDown);
}

void EventSystem::Move(Pointer& p) {
  GameObject* drag = Live(p, p.drag);
  if (!drag) return;
  if (!p.dragging) {
    const float threshold = static_cast<float>(m_dragThreshold);
    // Squared lengths avoid a square root. With a threshold of 10, a move of (6,8) gives 100 and
    // is not yet a drag; (8,8) gives 128 and starts one.
    if ((p.data.position - p.data.pressPosition).sqrMagnitude() <= threshold * threshold) return;
    p.eligibleForClick = false;
    // A separate up handler is told now that its press is over, then cleared so Release does not
    // tell it twice. If the same object takes the drag, its up event waits for the release.
    if (GameObject* up = Live(p, p.up); up && up != drag) {
      Send<IPointerUpHandler>(up, p.data, &IPointerUpHandler::OnPointerUp);
      p.up = nullptr;
    }
    if (p.data.pointerPress != drag) p.data.pointerPress = nullptr;
    p.dragging = true;
    p.data.dragging = false;
    Send<IBeginDragHandler>(Live(p, p.drag), p.data, &IBeginDragHandler::OnBeginDrag);
  }
  // The first drag event can follow in the same frame as the begin event. Dragging is tested again
  // because the begin handler may have removed the pressed graphic.
  if (p.data.delta != Vector2{} && p.dragging) {
    p.data.dragging = true;
    Send<IDragHandler>(Live(p, p.drag), p.data, &IDragHandler::OnDrag);
  }
}

// Sends what is left in a fixed order: last drag movement, up, click, end of drag. Cancelling
// drops only the click, so handlers still get their up and end events.
void EventSystem::Release(Pointer& p, GameObject* hit, bool cancelled) {
  if (p.dragging && p.data.delta != Vector2{}) {
    p.data.dragging = true;
    Send<IDragHandler>(Live(p, p.drag), p.data, &IDragHandler::OnDrag);
  }
  Send<IPointerUpHandler>(Live(p, p.up), p.data, &IPointerUpHandler::OnPointerUp);
  // Looked up after the up event, whose handler may have removed the click target.
  GameObject* click = Live(p, p.click);
  if (!cancelled && p.eligibleForClick && click && FindHandler<IPointerClickHandler>(hit) == click)
    Send<IPointerClickHandler>(click, p.data, &IPointerClickHandler::OnPointerClick);
  if (p.dragging) {
    p.data.dragging = true;
    Send<IEndDragHandler>(Live(p, p.drag), p.data, &IEndDragHandler::OnEndDrag);
  }
  p.dragging = false;
  p.data.dragging = false;
  p.finished = true;
}

// Clears each pointer that depends on this graphic, so a press on it ends without further events,
// not even an end of drag. The record itself stays unfinished, so the finger is still known and
// does not count as a new one.
void EventSystem::ForgetGraphic(const Graphic* graphic) {
  for (PointerHit& h : m_hits)
    if (h.graphic == graphic) h.graphic = nullptr;
  for (Pointer& p : m_pointers) {
    if (p.data.pointerEnter == graphic->gameObject()) p.data.pointerEnter = nullptr;
    if (p.pressGraphic != graphic) continue;
    p.pressGraphic = nullptr;
    p.down = p.up = p.click = p.drag = nullptr;
    p.data.pointerPress = p.data.pointerDrag = nullptr;
    p.dragging = false;
    p.data.dragging = false;
    p.eligibleForClick = false;
  }
}

void EventSystem::LateFrame() {
  LayoutVisitor visitor;
  UITree::Walk(visitor, RenderSystem::screenWidth(), RenderSystem::screenHeight());
  ScrollRect::ReportMoves();
}

}  // namespace engine
