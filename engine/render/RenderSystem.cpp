/*
 * Runs the added passes into one draw list, compares it with the previous list and submits it only
 * when something differs or Invalidate was called. The device is looked up through the current
 * engine on each use. Without one, lists are still built and sizes come from the platform, but
 * fonts throws. Passes are held as plain pointers, so a pass must be removed before it is
 * destroyed if Render can still run.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/Platform.h"

namespace engine {
namespace {
RenderSystem* g_render = nullptr;

RenderDevice* device() {
  if (!Engine::exists() || !Engine::current().backend()) return nullptr;
  return Engine::current().backend()->renderDevice();
}
}  // namespace

RenderSystem* RenderSystem::instance() { return g_render; }
RenderSystem::RenderSystem() { g_render = this; }
RenderSystem::~RenderSystem() {
  // A system built later may have taken over the pointer, and destroying the older one must not
  // clear it.
  if (g_render == this) g_render = nullptr;
}

void RenderSystem::AddPass(DrawPass* pass) {
  if (std::find(m_passes.begin(), m_passes.end(), pass) != m_passes.end()) return;
  m_passes.push_back(pass);
  // The sort is stable, so passes with equal order numbers draw in the order they were added.
  std::stable_sort(m_passes.begin(), m_passes.end(),
                   [](DrawPass* a, DrawPass* b) { return a->drawOrder() < b->drawOrder(); });
}

void RenderSystem::RemovePass(DrawPass* pass) {
  m_passes.erase(std::remove(m_passes.begin(), m_passes.end(), pass), m_passes.end());
}

bool SameFrame(const DrawList& a, const DrawList& b) {
  if (a.size() != b.size()) return false;
  const auto same = [](const DrawCommand& x, const DrawCommand& y) {
    if (x.kind != y.kind || x.dst != y.dst || x.color != y.color || x.rotation != y.rotation ||
        x.hasClip != y.hasClip || (x.hasClip && x.clip != y.clip))
      return false;
    switch (x.kind) {
      case DrawKind::Sprite:
        return x.sprite == y.sprite && x.uv == y.uv && x.flipX == y.flipX;
      case DrawKind::Rect:
        return true;
      case DrawKind::Text:
        return x.fontSize == y.fontSize && x.face == y.face && x.text == y.text;
    }
    // A kind outside the switch counts as different, so its list is submitted rather than skipped.
    return false;
  };
  return std::equal(a.commands().begin(), a.commands().end(), b.commands().begin(), same);
}

void RenderSystem::Render() {
  // The two lists swap roles each frame, so neither allocates once both have grown.
  std::swap(m_list, m_previous);
  m_list.clear();
  const int w = screenWidth(), h = screenHeight();
  for (DrawPass* p : m_passes) p->Draw(m_list, w, h);
  // m_invalid starts true, so the first list is submitted even if it is empty and thus equal to
  // the empty m_previous; an identical second one is not.
  m_changed = m_invalid || !SameFrame(m_list, m_previous);
  m_invalid = false;
  if (!m_changed) return;
  if (RenderDevice* d = device()) d->Submit(m_list);
}

int RenderSystem::screenWidth() {
  if (RenderDevice* d = device()) return d->width();
  return Platform::instance().screenWidth();
}

int RenderSystem::screenHeight() {
  if (RenderDevice* d = device()) return d->height();
  return Platform::instance().screenHeight();
}

FontMetrics& RenderSystem::fonts() {
  if (RenderDevice* d = device()) return d->fonts();
  // Made-up widths would lay texts out in a way no screen shows.
  throw std::logic_error("no render device to measure text with: run the engine with a backend");
}

void RenderSystem::SceneUnloading(Scene&) {
  if (RenderDevice* d = device()) d->SceneChanged();
}

}  // namespace engine
