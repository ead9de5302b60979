// Component types by name, for scene and prefab files. Each type registers a loader that
// reads its fields from the component's XML element through a FieldReader; references to
// other objects are given as paths and resolved after the whole scene (or prefab
// instance) exists, before any creation step runs.
//
//   registry.add<Button>([](Button& b, FieldReader& f) {
//     b.interactable = f.b("interactable", true);
//     f.ref("target", b.target);          // a GameObject* or a component pointer
//   });
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace pugi {
class xml_node;
}

namespace engine {

// Reads one component element. Malformed values fail the whole scene with a message
// naming the file, the line and the object.
class FieldReader {
 public:
  virtual ~FieldReader() = default;

  virtual bool has(std::string_view name) const = 0;
  virtual std::string str(std::string_view name, std::string_view def = "") const = 0;
  virtual float f(std::string_view name, float def = 0) const = 0;
  virtual int i(std::string_view name, int def = 0) const = 0;
  virtual bool b(std::string_view name, bool def = false) const = 0;
  virtual Vector2 v2(std::string_view name, Vector2 def = {}) const = 0;
  virtual Vector3 v3(std::string_view name, Vector3 def = {}) const = 0;
  virtual Color color(std::string_view name, Color def = Color::white()) const = 0;
  // A sprite or clip by resource name; a name that does not exist fails the scene.
  virtual const Sprite* sprite(std::string_view name) const = 0;
  virtual const AudioClip* clip(std::string_view name) const = 0;
  virtual std::vector<const Sprite*> sprites(std::string_view name) const = 0;
  virtual std::vector<const AudioClip*> clips(std::string_view name) const = 0;
  // A "," separated list.
  virtual std::vector<std::string> list(std::string_view name) const = 0;
  // Child elements of the component element, for tables that do not fit attributes.
  virtual const pugi::xml_node& node() const = 0;

  [[noreturn]] virtual void fail(const std::string& message) const = 0;

  // Paths: "/A/B" from the scene root, "A/B" from the root of the file being read (the
  // scene, or the prefab instance), "." the object that holds the component.
  template <typename T>
  void ref(std::string_view name, T*& slot) {
    if (!has(name)) return;
    deferRef(str(name), [&slot](GameObject* o) { return bind(o, slot); });
  }
  // A reference given by a path that the loader parsed out of a field itself.
  template <typename T>
  void refAt(const std::string& path, T*& slot) {
    deferRef(path, [&slot](GameObject* o) { return bind(o, slot); });
  }
  template <typename T>
  void refs(std::string_view name, std::vector<T*>& slots) {
    if (!has(name)) return;
    std::vector<std::string> paths = list(name);
    slots.assign(paths.size(), nullptr);
    for (size_t k = 0; k < paths.size(); ++k)
      deferRef(paths[k], [&slots, k](GameObject* o) { return bind(o, slots[k]); });
  }

 protected:
  // Called with the object at `path` once the scene is built; returns false when the
  // object lacks the wanted component (which fails the scene).
  virtual void deferRef(const std::string& path, std::function<bool(GameObject*)> bindFn) = 0;

 private:
  static bool bind(GameObject* o, GameObject*& slot) {
    slot = o;
    return o != nullptr;
  }
  template <typename T>
  static bool bind(GameObject* o, T*& slot) {
    static_assert(std::is_base_of_v<Component, T>);
    slot = o ? o->GetComponent<T>() : nullptr;
    return slot != nullptr;
  }
};

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  using Loader = std::function<void(Component&, FieldReader&)>;

  static ComponentRegistry& instance();

  template <typename T>
  void add(std::function<void(T&, FieldReader&)> loader = {}) {
    Entry e;
    e.factory = [] { return std::make_unique<T>(); };
    if (loader)
      e.loader = [loader](Component& c, FieldReader& r) { loader(static_cast<T&>(c), r); };
    m_types[std::string(T::kTypeName)] = std::move(e);
  }
  bool has(std::string_view name) const { return m_types.find(std::string(name)) != m_types.end(); }
  std::unique_ptr<Component> create(std::string_view name) const;
  void load(std::string_view name, Component& c, FieldReader& r) const;
  std::vector<std::string> names() const;

 private:
  struct Entry {
    Factory factory;
    Loader loader;
  };
  std::map<std::string, Entry> m_types;
};

}  // namespace engine
