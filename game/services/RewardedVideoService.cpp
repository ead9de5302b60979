// The rewarded-video services of the desktop and of the tests.
#include "game/services/RewardedVideoService.h"

#include "engine/assets/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/services/ReelPlayer.h"

namespace zelloran {
namespace {

// Picks the video service named in the settings and runs the desktop one through its states: Load
// marks a reel ready, Show uses it up and starts the scene's ReelPlayer, and ReelFinished raises
// the closing events. This pointer, which does not own its target, is how the player finds the
// service made last.
DesktopReelVideo* g_current = nullptr;

ReelPlayer* SceneReelPlayer() {
  if (!engine::Engine::exists()) return nullptr;
  const engine::Scene* scene = engine::SceneManager::GetActiveScene();
  return scene ? scene->FindObjectOfType<ReelPlayer>(true) : nullptr;
}

}  // namespace

std::unique_ptr<RewardedVideoService> RewardedVideoService::FromSettings() {
  const std::string name = engine::Settings::instance().get("RewardedVideoProvider", "desktop");
  if (name == "failing") return std::make_unique<FailingVideoService>();
  if (name != "desktop")
    engine::Log::warn("unknown RewardedVideoProvider \"{}\"; the desktop reel stands in", name);
  return std::make_unique<DesktopReelVideo>();
}

void FailingVideoService::Load(const std::string& unitId) {
  if (m_events.failedToLoad) m_events.failedToLoad("no video to show for unit " + unitId);
}

DesktopReelVideo* DesktopReelVideo::current() { return g_current; }

DesktopReelVideo::DesktopReelVideo() { g_current = this; }

DesktopReelVideo::~DesktopReelVideo() {
  // A newer service may have taken the pointer already, and it must stay registered.
  if (g_current == this) g_current = nullptr;
}

bool DesktopReelVideo::IsLoaded() const { return m_loaded && !m_showing && SceneReelPlayer(); }

void DesktopReelVideo::Show() {
  ReelPlayer* player = SceneReelPlayer();
  if (!IsLoaded() || !player) return;
  m_showing = true;
  // One load is good for one showing. Both flags change before the opening event, so a handler
  // that asks IsLoaded gets false.
  m_loaded = false;
  if (m_events.opening) m_events.opening();
  player->Play();
}

void DesktopReelVideo::ReelFinished(bool watchedToTheEnd) {
  if (!m_showing) return;
  // Cleared before the events, so a second report for the same showing pays nothing. The reward
  // comes before closed.
  m_showing = false;
  if (watchedToTheEnd && m_events.rewarded) m_events.rewarded(kReward);
  if (m_events.closed) m_events.closed();
}

}  // namespace zelloran
