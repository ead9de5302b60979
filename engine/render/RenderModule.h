// Wiring of the render module: its component types for scene files, and the render
// system with its world pass installed into an engine.
#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/ColliderOverlay.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WorldPass.h"

namespace engine {

class ComponentRegistry;

// Camera: orthographicSize, backgroundColor, depth (the tag belongs to the object).
// SpriteRenderer: sprite (a resource name), color, sortingOrder, flipX, enabled.
void RegisterRenderComponents(ComponentRegistry& registry);

// The render system and the world pass (and the hotspot overlay when asked for), hooked
// into one engine for as long as this lives. The caller owns it rather than a static so
// that each engine (and each test) gets its own; destroying it unhooks them all, which is
// safe after the engine itself is gone too.
class RenderModule {
 public:
  explicit RenderModule(Engine& engine);
  RenderModule(const RenderModule&) = delete;
  RenderModule& operator=(const RenderModule&) = delete;
  ~RenderModule();

  RenderSystem& system() { return m_system; }
  WorldPass& worldPass() { return m_world; }
  // The hotspot overlay over every frame from now on, or no longer.
  void showColliders(bool on);

 private:
  Engine* m_engine;
  RenderSystem m_system;
  WorldPass m_world;
  ColliderOverlay m_colliders;
};

std::unique_ptr<RenderModule> InstallRenderModule(Engine& engine);

}  // namespace engine
