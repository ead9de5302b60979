/*
 * Runs the object tree and turns changes in it into component hooks. AddChild, SetParent and
 * SetActive lead to refreshActive, which recomputes the effective active flag and, when it flips,
 * wakes or stops the components before descending to the children. The engine is told that a
 * component went live or dead just before OnEnable or OnDisable runs; routines, delayed calls and
 * destruction are handed to it too. World coordinates are computed on demand by walking up the
 * parents, so moving an object leaves no cache to refresh.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

// ---------------------------------------------------------------- Component

Component::~Component() {
  // A component can outlive the engine, hence the check.
  if (Engine::exists()) Engine::current().ComponentDestroyed(this);
}

void Component::enabled(bool on) {
  if (m_enabled == on) return;
  m_enabled = on;
  // Before Awake, or while the object is inactive, only the flag is stored; activateComponents
  // reads it later.
  if (!m_gameObject || !m_gameObject->activeInHierarchy() || !m_awoken) return;
  if (on && !m_live) {
    // Set before the hook runs, so that a nested enabled(false) inside OnEnable finds the
    // component live and shuts it down properly.
    m_live = true;
    Engine::current().ComponentLive(this);
    OnEnable();
  } else if (!on && m_live) {
    m_live = false;
    Engine::current().ComponentDead(this);
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return m_enabled && m_gameObject && m_gameObject->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  if (!routine) return {};
  if (!m_gameObject || !m_gameObject->activeInHierarchy() || !Engine::exists()) {
    Log::warn("routine not started: {} on {} is inactive", typeName(),
              m_gameObject ? m_gameObject->name() : std::string("(no object)"));
    return {};  // the Routine's destructor frees the unstarted coroutine
  }
  // release() gives up ownership, so the local Routine no longer frees the coroutine when it goes
  // out of scope.
  return Engine::current().StartRoutine(this, routine.release());
}

void Component::StopCoroutine(const RoutineHandle& handle) {
  if (handle.state() && Engine::exists()) Engine::current().StopRoutine(handle.state());
}

void Component::StopAllCoroutines() {
  if (Engine::exists()) Engine::current().StopRoutinesOf(this);
}

Component::InvokeId Component::Invoke(std::function<void()> fn, float delay) {
  return Engine::current().AddInvoke(this, std::move(fn), delay);
}
void Component::CancelInvoke(InvokeId id) { Engine::current().CancelInvoke(id); }
void Component::CancelInvoke() { Engine::current().CancelInvokesOf(this); }
bool Component::IsInvoking() const { return Engine::current().HasInvokes(this); }

void Component::SendMessage(std::string_view name, const MessageArg& arg,
                            bool requireReceiver) const {
  if (m_gameObject) m_gameObject->SendMessage(name, arg, requireReceiver);
}

void Component::RegisterMessage(std::string name, std::function<void(const MessageArg&)> fn) {
  // Appends without looking for the name: registering it twice makes SendMessage call both
  // handlers, in order of registration.
  m_handlers.push_back(
      {std::move(name),
       std::make_shared<const std::function<void(const MessageArg&)>>(std::move(fn))});
}

void Component::RegisterMessage(std::string name, std::function<void()> fn) {
  RegisterMessage(std::move(name), [f = std::move(fn)](const MessageArg&) { f(); });
}

void Component::RegisterIntMessage(std::string name, std::function<void(int)> fn) {
  RegisterMessage(std::move(name), [f = std::move(fn)](const MessageArg& arg) {
    // get_if matches the exact alternative: a float 2.0 or a bool is not converted, and the
    // handler is skipped.
    if (const int* value = std::get_if<int>(&arg)) f(*value);
  });
}

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(std::string name) : m_name(std::move(name)) {}

GameObject::~GameObject() {
  // Children go first. Left to member order, the components would be destroyed before them, as
  // m_components is declared after m_children.
  m_children.clear();
  m_components.clear();
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child, int index) {
  GameObject* raw = child.get();
  raw->m_parent = this;
  // The scene must be set and the child inserted before refreshActive, whose hooks may look at the
  // scene, the parent or the siblings.
  raw->setSceneRecursive(m_scene);
  if (index < 0 || static_cast<size_t>(index) >= m_children.size())
    m_children.push_back(std::move(child));
  else
    m_children.insert(m_children.begin() + index, std::move(child));
  raw->refreshActive(m_activeInHierarchy);
  return raw;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (!newParent || newParent == m_parent) return;
  // Starts at newParent itself, so parenting an object to itself is refused as well as parenting
  // it to a descendant.
  for (GameObject* p = newParent; p; p = p->m_parent)
    if (p == this) return;  // would make a cycle
  // Taken before the move, while the old parents still define it. Only the position can be kept;
  // local rotation and scale carry over unchanged.
  Vector3 world = position();
  std::unique_ptr<GameObject> self;
  if (m_parent) {
    auto& sib = m_parent->m_children;
    auto it = std::find_if(sib.begin(), sib.end(), [&](auto& c) { return c.get() == this; });
    if (it == sib.end()) return;
    self = std::move(*it);
    sib.erase(it);
  } else if (m_scene) {
    self = m_scene->DetachRoot(this);
  }
  // An object with neither parent nor scene has no owner here to take it from, so it stays as it
  // was.
  if (!self) return;
  newParent->AddChild(std::move(self));
  if (worldPositionStays) position(world);
}

int GameObject::siblingIndex() const {
  const auto* list = m_parent ? &m_parent->m_children : (m_scene ? &m_scene->roots() : nullptr);
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  if (!m_parent) return;
  auto& sib = m_parent->m_children;
  auto it = std::find_if(sib.begin(), sib.end(), [&](auto& c) { return c.get() == this; });
  if (it == sib.end()) return;
  std::unique_ptr<GameObject> self = std::move(*it);
  sib.erase(it);
  // The index counts places after the removal. SetAsLastSibling passes the old size: with three
  // children that is 3, two remain, and the clamp to 2 puts the object at the end.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() {
  if (m_parent) SetSiblingIndex(static_cast<int>(m_parent->m_children.size()));
}
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// An empty path returns this object, and empty parts are skipped, so "/a//b" equals "a/b". Only
// the first child with a matching name is followed: if it lacks the next part the result is null,
// even when a later sibling of the same name has it.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const GameObject* next = nullptr;
    for (const auto& c : cur->m_children)
      if (c->m_name == part) {
        next = c.get();
        break;
      }
    cur = next;
  }
  return const_cast<GameObject*>(cur);
}

std::string GameObject::path() const {
  std::string p = m_name;
  for (const GameObject* o = m_parent; o; o = o->m_parent) p = o->m_name + "/" + p;
  return p;
}

void GameObject::SetActive(bool active) {
  if (m_activeSelf == active) return;
  m_activeSelf = active;
  // A root has no parent to ask, so the scene's live state stands in. Under an inactive parent the
  // call only records the flag for later.
  bool parentActive = m_parent ? m_parent->m_activeInHierarchy : (m_scene && m_scene->live());
  refreshActive(parentActive);
}

void GameObject::setSceneRecursive(Scene* s) {
  m_scene = s;
  for (auto& c : m_children) c->setSceneRecursive(s);
}

void GameObject::refreshActive(bool parentActive) {
  const bool now = parentActive && m_activeSelf && m_scene && m_scene->live() && !m_destroyPending;
  // Stopping here also skips the children, whose state depends on this flag and their own. It
  // keeps hooks from firing twice when nothing changed.
  if (now == m_activeInHierarchy) return;
  m_activeInHierarchy = now;
  if (now)
    activateComponents();
  else
    deactivateComponents();
  // A hook above may have changed this object's state again; children follow what is.
  for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->refreshActive(m_activeInHierarchy);
}

void GameObject::activateComponents() {
  // The size and the active flag are read again on each pass, since Awake or OnEnable may add
  // components or deactivate the object. Components added meanwhile were already woken by
  // AddComponentPtr, and their flags make this loop pass over them.
  for (size_t i = 0; i < m_components.size() && m_activeInHierarchy; ++i) {
    Component* c = m_components[i].get();
    if (!c->m_awoken) {
      // Set before the call, so a reactivation from inside Awake cannot run it a second time.
      c->m_awoken = true;
      c->Awake();
    }
    // Awake may have disabled the component or deactivated the object, so both are tested again.
    if (m_activeInHierarchy && c->m_enabled && !c->m_live) {
      c->m_live = true;
      Engine::current().ComponentLive(c);
      c->OnEnable();
    }
  }
}

void GameObject::deactivateComponents() {
  for (size_t i = 0; i < m_components.size(); ++i) {
    Component* c = m_components[i].get();
    // Done even for components that are not live: StartCoroutine doesn't ask for m_enabled, so a
    // disabled one may own routines.
    Engine::current().StopRoutinesOf(c);
    if (c->m_live) {
      c->m_live = false;
      Engine::current().ComponentDead(c);
      c->OnDisable();
    }
  }
}

// Calls OnDestroy from the deepest descendants upwards, and only on components that had Awake.
// m_destroyed keeps it to one call; the memory is freed elsewhere.
void GameObject::destroyComponents() {
  for (auto& ch : m_children) ch->destroyComponents();
  for (auto& c : m_components) {
    if (c->m_awoken && !c->m_destroyed) {
      c->m_destroyed = true;
      c->OnDestroy();
    }
  }
}

Component* GameObject::AddComponentPtr(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->m_gameObject = this;
  m_components.push_back(std::move(c));
  // On an inactive object the component just waits in the list until activateComponents wakes it.
  if (m_activeInHierarchy) {
    raw->m_awoken = true;
    raw->Awake();
    if (m_activeInHierarchy && raw->m_enabled && !raw->m_live) {
      raw->m_live = true;
      Engine::current().ComponentLive(raw);
      raw->OnEnable();
    }
  }
  return raw;
}

Component* GameObject::GetComponentByType(std::string_view typeName) const {
  for (const auto& c : m_components)
    if (c->typeName() == typeName) return c.get();
  return nullptr;
}

// Delivers even when the object is inactive or the component disabled; BroadcastMessage is the one
// that filters by activity.
bool GameObject::SendMessage(std::string_view name, const MessageArg& arg,
                             bool requireReceiver) const {
  bool any = false;
  // Handlers may add components; index so the loop survives that.
  for (size_t i = 0; i < m_components.size(); ++i) {
    Component* c = m_components[i].get();
    for (size_t h = 0; h < c->m_handlers.size(); ++h) {
      if (c->m_handlers[h].name != name) continue;
      any = true;
      auto fn = c->m_handlers[h].fn;  // keeps it alive if the handler re-registers
      (*fn)(arg);
    }
  }
  if (!any && requireReceiver) Log::warn("message {} on {} has no receiver", name, m_name);
  return any;
}

void GameObject::BroadcastMessage(std::string_view name, const MessageArg& arg) const {
  // Tested at each level of the recursion, so an inactive child cuts off its whole subtree.
  if (!m_activeInHierarchy) return;
  SendMessage(name, arg, false);
  for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->BroadcastMessage(name, arg);
}

void GameObject::Destroy(GameObject* obj) {
  // A repeated request for an object already marked is dropped. refreshActive counts a marked
  // object as inactive.
  if (!obj || obj->m_destroyPending) return;
  if (Engine::exists()) Engine::current().QueueDestroy(obj);
}

// 2D affine matrix [a c tx; b d ty] stored as {a, b, c, d, tx, ty}.
void GameObject::worldMatrix(float m[6]) const {
  // Most objects are never turned: skip the trigonometry for them.
  const float rad = localRotation * Mathf::PI / 180.0f;
  const float cs = localRotation == 0 ? 1.0f : std::cos(rad);
  const float sn = localRotation == 0 ? 0.0f : std::sin(rad);
  float l[6] = {cs * localScale.x, sn * localScale.x, -sn * localScale.y,
                cs * localScale.y, localPosition.x,   localPosition.y};
  if (!m_parent) {
    std::copy(l, l + 6, m);
    return;
  }
  float p[6];
  m_parent->worldMatrix(p);
  // Parent times local: the local transform applies first. With a parent at (10, 0) turned 90
  // degrees, a child at (1, 0) lands at (10, 1).
  m[0] = p[0] * l[0] + p[2] * l[1];
  m[1] = p[1] * l[0] + p[3] * l[1];
  m[2] = p[0] * l[2] + p[2] * l[3];
  m[3] = p[1] * l[2] + p[3] * l[3];
  m[4] = p[0] * l[4] + p[2] * l[5] + p[4];
  m[5] = p[1] * l[4] + p[3] * l[5] + p[5];
}

Vector3 GameObject::position() const {
  float m[6];
  worldMatrix(m);
  float z = localPosition.z;
  // Depth is a plain sum up the chain; scale and rotation do not touch z.
  for (const GameObject* o = m_parent; o; o = o->m_parent) z += o->localPosition.z;
  return {m[4], m[5], z};
}

void GameObject::position(Vector3 world) {
  if (!m_parent) {
    localPosition = world;
    return;
  }
  Vector3 local = m_parent->InverseTransformPoint(world);
  localPosition = local;
}

// Multiplies scales axis by axis and ignores rotation, so below a turned parent with uneven scale
// it is only an approximation.
Vector3 GameObject::lossyScale() const {
  Vector3 s = localScale;
  for (const GameObject* o = m_parent; o; o = o->m_parent) s = Vector3::Scale(s, o->localScale);
  return s;
}

Vector3 GameObject::TransformPoint(Vector3 local) const {
  float m[6];
  worldMatrix(m);
  return {m[0] * local.x + m[2] * local.y + m[4], m[1] * local.x + m[3] * local.y + m[5],
          position().z + local.z};
}

Vector3 GameObject::InverseTransformPoint(Vector3 world) const {
  float m[6];
  worldMatrix(m);
  const float det = m[0] * m[3] - m[2] * m[1];
  // A zero scale on x or y flattens the plane and cannot be undone, so the origin is returned, z
  // included.
  if (std::fabs(det) < 1e-12f) return {};
  const float x = world.x - m[4], y = world.y - m[5];
  // Inverts the 2x2 part after removing the translation. For an object at (10, 0) with scale 2,
  // world (14, 6) gives det 4 and local (2, 3).
  return {(m[3] * x - m[2] * y) / det, (-m[1] * x + m[0] * y) / det, world.z - position().z};
}

}  // namespace engine
