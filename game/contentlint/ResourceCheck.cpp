// Running the component loaders with a reader that notes the sprites and sounds they read.
#include "game/contentlint/ResourceCheck.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <set>
#include <tuple>

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/puzzles/Puzzle.h"

namespace zelloran::contentlint {
namespace {

// Thrown by fail(): the loader stops, and what it read until then still counts.
struct LoaderStopped {};

// Stands in for the reader that a component loader expects. Plain values come from the scene
// component; each sprite or sound asked for is noted and answered with a dummy, so the loader goes
// on to its next field whether or not the file exists.
class RecordingReader final : public engine::FieldReader {
 public:
  // One request for a resource, with the layer that set the field so that a finding can point
  // there.
  struct Use {
    std::string field;
    std::string value;
    bool sprite = false;
    const FieldLayer* layer = nullptr;
  };

  // The component needs at least one layer, because its first node is what node() hands to the
  // loader.
  explicit RecordingReader(const SceneComponent& component)
      : m_component(component), m_node(component.layers.front().node) {}

  const std::vector<Use>& uses() const { return m_uses; }

  bool has(std::string_view name) const override { return m_component.LayerOf(name); }
  std::string str(std::string_view name, std::string_view def) const override {
    return m_component.Field(name).value_or(std::string(def));
  }
  float f(std::string_view name, float def) const override {
    const auto v = m_component.Field(name);
    // strtof does not throw: "2.5x" gives 2.5 and text without a number gives 0. The default is
    // used only when the field is not set.
    return v ? std::strtof(v->c_str(), nullptr) : def;
  }
  int i(std::string_view name, int def) const override {
    const auto v = m_component.Field(name);
    return v ? static_cast<int>(std::strtol(v->c_str(), nullptr, 10)) : def;
  }
  bool b(std::string_view name, bool def) const override {
    const auto v = m_component.Field(name);
    if (!v) return def;
    std::string word;
    // Spaces are dropped and case is ignored, so " True" reads as true. Other words give the
    // default rather than an error.
    for (char ch : *v)
      if (ch != ' ') word += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return word == "true" ? true : word == "false" ? false : def;
  }
  // The values of these do not decide which resources a loader reads.
  engine::Vector2 v2(std::string_view, engine::Vector2 def) const override { return def; }
  engine::Vector3 v3(std::string_view, engine::Vector3 def) const override { return def; }
  engine::Color color(std::string_view, engine::Color def) const override { return def; }

  // Null comes back only for an empty name, so a loader that refuses a missing sprite does not
  // stop at one that is named but has no file.
  const engine::Sprite* sprite(std::string_view name) const override {
    return Note(name, str(name, ""), true) ? &DummySprite() : nullptr;
  }
  const engine::AudioClip* clip(std::string_view name) const override {
    return Note(name, str(name, ""), false) ? &DummyClip() : nullptr;
  }
  std::vector<const engine::Sprite*> sprites(std::string_view name) const override {
    std::vector<const engine::Sprite*> out;
    // Each entry keeps its own slot, and an empty one gets null, so the result is as long as the
    // list.
    for (const std::string& entry : list(name))
      out.push_back(Note(name, entry, true) ? &DummySprite() : nullptr);
    return out;
  }
  std::vector<const engine::AudioClip*> clips(std::string_view name) const override {
    std::vector<const engine::AudioClip*> out;
    for (const std::string& entry : list(name))
      out.push_back(Note(name, entry, false) ? &DummyClip() : nullptr);
    return out;
  }
  std::vector<std::string> list(std::string_view name) const override {
    return SplitTrimmed(str(name, ""));
  }
  const pugi::xml_node& node() const override { return m_node; }
  [[noreturn]] void fail(const std::string&) const override { throw LoaderStopped{}; }

 protected:
  // The callback is dropped, as the component is loaded on a lone holder object and has no scene
  // in which to find the object it refers to.
  void deferRef(const std::string&, std::function<bool(engine::GameObject*)>) override {}

 private:
  // Notes a named resource; false for an empty name, which stands for none.
  bool Note(std::string_view field, const std::string& text, bool isSprite) const {
    const std::string value = Trim(text);
    if (value.empty()) return false;
    // Noted before anyone checks that the file exists; CheckSpritesAndSounds does that once the
    // loader has finished.
    m_uses.push_back({std::string(field), value, isSprite, m_component.LayerOf(field)});
    return true;
  }
  // One shared object made on first use. Its address stays valid after the reader is gone, so a
  // component may keep the pointer.
  static const engine::Sprite& DummySprite() {
    static const engine::Sprite sprite{"lint", {}, 100, 100};
    return sprite;
  }
  static const engine::AudioClip& DummyClip() {
    static const engine::AudioClip clip{"lint", {}, 1};
    return clip;
  }

  // A reference, so the component must outlive the reader.
  const SceneComponent& m_component;
  pugi::xml_node m_node;
  // Mutable because the interface's methods are const, yet reading a resource has to add to this
  // list.
  mutable std::vector<Use> m_uses;
};

}  // namespace

// Makes a fresh component for each scene component, runs its registered loader against a
// RecordingReader, then looks up every resource the reader noted.
void CheckSpritesAndSounds(const SceneDocument& model, Findings& findings,
                           ResourceFields& resourceFields) {
  const engine::ComponentRegistry& registry = engine::ComponentRegistry::instance();
  // A prefab included several times names its resources once.
  std::set<std::tuple<std::string, int, std::string, std::string>> reported;
  model.ForEach([&](SceneObject& node) {
    for (const auto& component : node.components) {
      std::unique_ptr<engine::Component> made = registry.create(component->type);
      if (!made) continue;  // the scene load reports unknown types
      // The holder takes over the component, so `instance` is valid only while the holder lives,
      // which is until the end of this loop step.
      engine::GameObject holder(node.name);
      engine::Component* instance = holder.AddComponentPtr(std::move(made));
      RecordingReader reader(*component);
      try {
        registry.load(component->type, *instance, reader);
      } catch (...) {
        // A value the loader refuses is the scene load's finding; the resources read
        // before it still count.
      }
      for (const RecordingReader::Use& use : reader.uses()) {
        // Added before the file check, so fields whose resource exists are recorded too.
        resourceFields.emplace(component, use.field);
        const bool exists = use.sprite ? engine::Resources::LoadSprite(use.value) != nullptr
                                       : engine::Resources::LoadClip(use.value) != nullptr;
        if (exists) continue;
        // A use without a layer is placed at the component's first layer, so the finding still has
        // a file and a line.
        const FieldLayer& layer = use.layer ? *use.layer : component->layers.front();
        const int line = layer.scope->file->lineOf(layer.node);
        // The key is file, line, field and value. A repeat of all four is dropped, while a second
        // missing name in the same field, as in a list of sprites, is still reported.
        if (!reported.emplace(layer.scope->file->label(), line, use.field, use.value).second)
          continue;
        const std::string kind = use.sprite ? "sprite" : "sound";
        findings.Add(layer.scope->file->label(), line,
                     fmt::format("{}, <{}> {}", Where(node), component->type, use.field),
                     fmt::format("names the {} {}, which has no file", kind, Quoted(use.value)),
                     use.sprite
                         ? fmt::format("sprites/{}.svg or sprites/{}.png with a readable "
                                       "size",
                                       use.value, use.value)
                         : fmt::format("sounds/{}.wav or sounds/{}.ogg", use.value, use.value));
      }
    }
  });
}

// Creates a component just to test its class. An unregistered name gives null, and dynamic_cast of
// null is null, so the answer is false.
bool IsPuzzleType(std::string_view type) {
  const std::unique_ptr<engine::Component> made =
      engine::ComponentRegistry::instance().create(type);
  return dynamic_cast<const Puzzle*>(made.get()) != nullptr;
}

}  // namespace zelloran::contentlint
