// Scene-file fields of the render components and the render module's installation.
#include "engine/render/RenderModule.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
  // Each default is the component's current value, so a field left out of the scene file keeps
  // what the component was built with.
  registry.add<Camera>([](Camera& c, FieldReader& f) {
    c.orthographicSize = f.f("orthographicSize", c.orthographicSize);
    c.backgroundColor = f.color("backgroundColor", c.backgroundColor);
    c.depth = f.f("depth", c.depth);
    c.minAspect = f.f("minAspect", c.minAspect);
    c.maxAspect = f.f("maxAspect", c.maxAspect);
    c.barColor = f.color("barColor", c.barColor);
  });
  registry.add<SpriteRenderer>([](SpriteRenderer& r, FieldReader& f) {
    // Unlike the other readers used here, sprite takes no default, so a missing field has to skip
    // the call and leave the pointer as it is.
    if (f.has("sprite")) r.sprite = f.sprite("sprite");
    r.color = f.color("color", r.color);
    r.sortingOrder = f.i("sortingOrder", r.sortingOrder);
    r.flipX = f.b("flipX", r.flipX);
    r.enabled(f.b("enabled", true));
  });
}

RenderModule::RenderModule(Engine& engine) : m_engine(&engine) {
  m_system.AddPass(&m_world);
  engine.AddSubsystem(&m_system);
}

void RenderModule::showColliders(bool on) {
  // Repeating either call changes nothing: AddPass ignores a pass it already holds, and RemovePass
  // ignores one it does not.
  if (on)
    m_system.AddPass(&m_colliders);
  else
    m_system.RemovePass(&m_colliders);
}

RenderModule::~RenderModule() {
  // The engine may already be destroyed here, so m_engine is only compared as an address until it
  // proves to be the current one.
  if (Engine::exists() && &Engine::current() == m_engine) m_engine->RemoveSubsystem(&m_system);
}

std::unique_ptr<RenderModule> InstallRenderModule(Engine& engine) {
  return std::make_unique<RenderModule>(engine);
}

}  // namespace engine
