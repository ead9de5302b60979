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
  if (g_render == this) g_render = nullptr;
}

void RenderSystem::AddPass(DrawPass* pass) {
  if (std::find(m_passes.begin(), m_passes.end(), pass) != m_passes.end()) return;
  m_passes.push_back(pass);
  std::stable_sort(m_passes.begin(), m_passes.end(),
                   [](DrawPass* a, DrawPass* b) { return a->drawOrder() < b->drawOrder(); });
}

void RenderSystem::RemovePass(DrawPass* pass) {
  m_passes.erase(std::remove(m_passes.begin(), m_passes.end(), pass), m_passes.end());
}

void RenderSystem::Render() {
  m_list.clear();
  const int w = screenWidth(), h = screenHeight();
  for (DrawPass* p : m_passes) p->Draw(m_list, w, h);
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

}  // namespace engine
