// Scene objects and their components: the tree, activation, the lifecycle hooks,
// name-addressed messages, timed routines and delayed calls.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Math.h"

namespace engine {

class GameObject;
class Scene;

// The optional argument of a message.
using MessageArg =
    std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3, GameObject*>;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  // The registered type name ("Button", "GameController" …), used by scene files and dumps.
  virtual std::string_view typeName() const = 0;

  GameObject* gameObject() const { return m_gameObject; }
  bool enabled() const { return m_enabled; }
  void enabled(bool on);
  bool isActiveAndEnabled() const;

  template <typename T>
  T* GetComponent() const;

  // Lifecycle hooks. Awake runs once, on the first activation; Start once, before the
  // first Update; OnEnable/OnDisable each time the component becomes live or stops being.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Starts a routine owned by this component: it runs at once up to its first wait.
  // Routines stop when the object is deactivated or destroyed.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  // Runs fn after `delay` seconds of game time; cancelled when this component dies.
  using InvokeId = uint64_t;
  InvokeId Invoke(std::function<void()> fn, float delay);
  void CancelInvoke(InvokeId id);
  void CancelInvoke();
  bool IsInvoking() const;

  // Sends a message to this component's object (see GameObject::SendMessage).
  void SendMessage(std::string_view name, const MessageArg& arg = {},
                   bool requireReceiver = true) const;

  // The handlers this component answers, for SendMessage.
  struct Handler {
    std::string name;
    // Shared so that a delivery can hold the handler alive without copying it, even
    // when the handler registers further handlers while it runs.
    std::shared_ptr<const std::function<void(const MessageArg&)>> fn;
  };
  const std::vector<Handler>& handlers() const { return m_handlers; }

 protected:
  void RegisterMessage(std::string name, std::function<void(const MessageArg&)> fn);
  void RegisterMessage(std::string name, std::function<void()> fn);
  // For messages that carry a number (a button's clickArg); any other argument is ignored.
  void RegisterIntMessage(std::string name, std::function<void(int)> fn);

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* m_gameObject = nullptr;
  bool m_enabled = true;
  bool m_awoken = false;
  bool m_started = false;
  bool m_live = false;  // OnEnable called and OnDisable not yet
  bool m_destroyed = false;
  int m_liveIndex = -1;     // place in the engine's update list
  int m_pendingIndex = -1;  // place in the engine's list of first-frame steps to run
  std::vector<Handler> m_handlers;
};

class GameObject {
 public:
  explicit GameObject(std::string name = "GameObject");
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return m_name; }
  void name(std::string n) { m_name = std::move(n); }
  int layer() const { return m_layer; }
  void layer(int l) { m_layer = l; }
  const std::string& tag() const { return m_tag; }
  void tag(std::string t) { m_tag = std::move(t); }

  // --- tree ---
  GameObject* parent() const { return m_parent; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return m_children; }
  size_t childCount() const { return m_children.size(); }
  GameObject* child(size_t i) const {
    return i < m_children.size() ? m_children[i].get() : nullptr;
  }
  // Adds a child at the end (or at `index`); the child is activated if this object is live.
  GameObject* AddChild(std::unique_ptr<GameObject> child, int index = -1);
  GameObject* AddChild(std::string childName) {
    return AddChild(std::make_unique<GameObject>(std::move(childName)));
  }
  // Moves this object under another parent (nullptr is invalid: use the scene's roots).
  void SetParent(GameObject* newParent, bool worldPositionStays = false);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Finds a descendant by "/"-separated names (first match at each level).
  GameObject* Find(std::string_view path) const;
  // Path from the scene root, "/"-separated.
  std::string path() const;
  Scene* scene() const { return m_scene; }

  // --- activation ---
  bool activeSelf() const { return m_activeSelf; }
  bool activeInHierarchy() const { return m_activeInHierarchy; }
  void SetActive(bool active);

  // --- transform ---
  Vector3 localPosition;
  Vector3 localScale{1, 1, 1};
  float localRotation = 0;   // degrees around z
  Vector3 position() const;  // world
  void position(Vector3 world);
  Vector3 lossyScale() const;
  // Maps a point from this object's local space to world space and back.
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  void Translate(Vector3 delta) { localPosition += delta; }

  // --- components ---
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AddComponentPtr(std::move(c));
    return raw;
  }
  Component* AddComponentPtr(std::unique_ptr<Component> c);
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : m_components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !m_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& ch : m_children)
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !m_activeInHierarchy) return;
    for (const auto& c : m_components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& ch : m_children) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->m_parent)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }
  Component* GetComponentByType(std::string_view typeName) const;

  // Calls the handler `name` on every component of this object that registered one.
  // Returns whether any did; with requireReceiver and none, the miss is logged.
  bool SendMessage(std::string_view name, const MessageArg& arg = {},
                   bool requireReceiver = true) const;
  // Also on every descendant, active ones only.
  void BroadcastMessage(std::string_view name, const MessageArg& arg = {}) const;

  // Destroys the object at the end of the frame (OnDisable, OnDestroy, removal).
  static void Destroy(GameObject* obj);
  bool destroyPending() const { return m_destroyPending; }

 private:
  friend class Scene;
  friend class Engine;
  friend class Component;

  void setSceneRecursive(Scene* s);
  void refreshActive(bool parentActive);
  void activateComponents();
  void deactivateComponents();
  void destroyComponents();
  void worldMatrix(float m[6]) const;

  std::string m_name;
  std::string m_tag;
  int m_layer = 0;
  GameObject* m_parent = nullptr;
  Scene* m_scene = nullptr;
  std::vector<std::unique_ptr<GameObject>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = false;  // true only once placed in a live scene
  bool m_destroyPending = false;
};

template <typename T>
T* Component::GetComponent() const {
  return m_gameObject ? m_gameObject->GetComponent<T>() : nullptr;
}

// Defines typeName() for a component class.
#define ENGINE_COMPONENT(Type)                         \
  static constexpr std::string_view kTypeName = #Type; \
  std::string_view typeName() const override { return kTypeName; }

}  // namespace engine
