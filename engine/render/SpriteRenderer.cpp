// Sprite renderers, the set of live ones the world pass draws from, and the draw order.
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

std::vector<SpriteRenderer*> g_live;
uint64_t g_liveVersion = 0;

int depthOf(const GameObject* g) {
  int d = 0;
  for (const GameObject* p = g->parent(); p; p = p->parent()) ++d;
  return d;
}

// Scenes are ranked so that the persistent scene's objects draw over the active scene's.
int sceneRank(const Scene* s) {
  if (!s || !Engine::exists()) return 2;
  return s == &Engine::current().scenes().persistent() ? 1 : 0;
}

// Which of two siblings comes first, scanning the list once rather than looking up
// both indices.
template <typename List>
bool firstInList(const List& list, const GameObject* a, const GameObject* b) {
  for (const auto& c : list) {
    if (c.get() == a) return true;
    if (c.get() == b) return false;
  }
  return std::less<const GameObject*>()(a, b);
}

}  // namespace

SpriteRenderer::~SpriteRenderer() { Unregister(); }

Rect SpriteRenderer::localRect() const {
  if (!sprite) return {};
  const Vector2 size = sprite->worldSize();
  return {-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
}

void SpriteRenderer::OnEnable() {
  if (m_registered) return;
  m_registered = true;
  g_live.push_back(this);
  ++g_liveVersion;
}

void SpriteRenderer::OnDisable() { Unregister(); }

void SpriteRenderer::Unregister() {
  if (!m_registered) return;
  m_registered = false;
  auto it = std::find(g_live.begin(), g_live.end(), this);
  if (it != g_live.end()) {
    *it = g_live.back();
    g_live.pop_back();
  }
  ++g_liveVersion;
}

const std::vector<SpriteRenderer*>& SpriteRenderer::live() { return g_live; }
uint64_t SpriteRenderer::liveVersion() { return g_liveVersion; }

bool TreeOrderBefore(const GameObject& a, const GameObject& b) {
  const GameObject* x = &a;
  const GameObject* y = &b;
  if (x == y) return false;
  int dx = depthOf(x), dy = depthOf(y);
  for (; dx > dy; --dx) x = x->parent();
  for (; dy > dx; --dy) y = y->parent();
  // One was an ancestor of the other: the ancestor comes first.
  if (x == y) return x == &a;
  while (x->parent() != y->parent()) {
    x = x->parent();
    y = y->parent();
  }
  if (const GameObject* p = x->parent()) return firstInList(p->children(), x, y);
  if (x->scene() != y->scene()) {
    const int rx = sceneRank(x->scene()), ry = sceneRank(y->scene());
    if (rx != ry) return rx < ry;
    return std::less<const Scene*>()(x->scene(), y->scene());
  }
  if (!x->scene()) return std::less<const GameObject*>()(x, y);
  return firstInList(x->scene()->roots(), x, y);
}

bool DrawsBefore(const SpriteRenderer& a, const SpriteRenderer& b) {
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  const GameObject* ga = a.gameObject();
  const GameObject* gb = b.gameObject();
  if (ga != gb) return TreeOrderBefore(*ga, *gb);
  for (const auto& c : ga->components()) {
    if (c.get() == &a) return &a != &b;
    if (c.get() == &b) return false;
  }
  return false;
}

}  // namespace engine
