// Making objects from a scene document.
#include "engine/scene/PrefabBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/scene/SceneManager.h"

namespace engine::scenefile {

namespace {

// Follows "."/".." and child names from an object; nullptr when a step leads nowhere.
GameObject* Walk(GameObject* from, std::string_view path) {
  // Takes one step per round: from Lamp, "../Door/Knob" goes to the parent, then to Door below it,
  // then to Knob. Empty steps are skipped, so "A//B" equals "A/B"; a step that finds nothing makes
  // from null and ends the loop.
  while (from && !path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (step.empty() || step == ".") continue;
    from = step == ".." ? from->parent() : from->Find(step);
  }
  return from;
}

}  // namespace

// m_built gets its full size up front because fill writes to it by object index instead of
// appending.
PrefabBuilder::PrefabBuilder(const SceneDocument& doc)
    : m_doc(doc), m_built(doc.objectCount(), nullptr) {
  m_loads.reserve(doc.components().size());
}

std::string PrefabBuilder::objectPath(const GameObject& obj) const {
  // Objects of a detached instance get the path of the parent it is meant for.
  return obj.scene() ? obj.path() : m_doc.pathPrefix() + obj.path();
}

void PrefabBuilder::BuildScene(Scene& scene) {
  for (const SceneObject* root : m_doc.roots())
    fill(*scene.AddRoot(std::make_unique<GameObject>(root->name)), *root);
}

std::unique_ptr<GameObject> PrefabBuilder::BuildPrefab() {
  // The document must have at least one root, since front() on an empty list is undefined.
  const SceneObject& src = *m_doc.roots().front();
  auto root = std::make_unique<GameObject>(src.name);
  // From here m_built and m_loads hold plain pointers into this tree, so the caller must keep it
  // alive until Finish returns.
  fill(*root, src);
  return root;
}

void PrefabBuilder::fill(GameObject& obj, const SceneObject& src) {
  m_built[src.index] = &obj;
  // The tag is assigned only when src records a source for it; otherwise the new object keeps the
  // one it started with.
  if (src.source(ObjectField::Tag)) obj.tag(src.tag);
  obj.layer(src.layer);
  obj.localPosition = src.position;
  obj.localScale = src.scale;
  obj.localRotation = src.rotation;
  if (!src.activeSelf) obj.SetActive(false);
  const ComponentRegistry& registry = ComponentRegistry::instance();
  for (const SceneComponent* c : src.components)
    m_loads.push_back({obj.AddComponentPtr(registry.create(c->type)), c});
  for (const SceneObject* child : src.children) fill(*obj.AddChild(child->name), *child);
}

void PrefabBuilder::Finish(const Scene* scene) {
  // Loaders run in the order their elements stand in the files, as the faults are found.
  std::sort(m_loads.begin(), m_loads.end(), [](const PendingLoad& a, const PendingLoad& b) {
    return a.source->order < b.source->order;
  });
  const ComponentRegistry& registry = ComponentRegistry::instance();
  for (const PendingLoad& load : m_loads) {
    GameObject* holder = load.component->gameObject();
    const std::string_view type = load.source->type;
    LayeredFieldReader reader(
        type, load.source->layers, holder, [this, holder] { return objectPath(*holder); }, m_refs);
    try {
      registry.load(type, *load.component, reader);
    } catch (const SceneLoadError&) {
      // This error already names its file, line and object, so it passes unchanged. Other standard
      // exceptions are reported through reader.fail, with the component type put in front.
      throw;
    } catch (const std::exception& e) {
      reader.fail(fmt::format("{}: {}", type, e.what()));
    }
    reader.RequireAllRead();
  }
  // The queued binds write straight into the slots the loaders handed over, so the components must
  // still be alive at this point.
  for (const PendingRef& ref : m_refs) bind(ref, scene);
}

// The path's form picks the starting point. Inside a prefab instance, "./Glow" starts at the
// holder, "Bulb/Glow" at the instance's root and "/Room/Door" in the scene. In a scene file
// scope->root is null, so "Bulb/Glow" is looked up in the scene too.
void PrefabBuilder::bind(const PendingRef& ref, const Scene* scene) {
  const std::string_view path = ref.path;
  GameObject* target = nullptr;
  // Testing for "./" and "../" rather than a leading dot lets an object name such as ".lamp" reach
  // the ordinary lookups below.
  if (path == "." || path.starts_with("./") || path.starts_with("../") || path == "..")
    target = Walk(ref.holder, path);
  else if (!path.empty() && path.front() != '/' && ref.scope->root)
    target = m_built[ref.scope->root->index]->Find(path);
  else if (!path.empty() && scene)
    target = scene->Find(path);
  // An empty path matches no branch and ends here, as does an absolute path when scene is null.
  if (!target)
    Throw(*ref.scope, ref.line, objectPath(*ref.holder),
          fmt::format("reference '{}': no object at '{}'", ref.field, path));
  if (!ref.bind(target))
    Throw(*ref.scope, ref.line, objectPath(*ref.holder),
          fmt::format("reference '{}': '{}' has no component of the wanted type", ref.field,
                      objectPath(*target)));
}

}  // namespace engine::scenefile
