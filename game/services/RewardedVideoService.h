// The rewarded-video service the film shop earns films from, as the game sees it: start
// it, load a video for a unit, ask whether one is loaded, show it, and hear its four events
// (opening, rewarded with an amount, closed, failed to load with a message). A phone build
// plugs an advertising SDK in here; the desktop build has a reel of the game's own rooms
// (DesktopReelVideo), and tests a service that never has a video (FailingVideoService).
// Events may come on any thread; the adapter hands them to the frame loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zelloran {

class RewardedVideoService {
 public:
  struct Events {
    std::function<void()> opening;
    std::function<void(double amount)> rewarded;
    std::function<void()> closed;
    std::function<void(const std::string& message)> failedToLoad;
  };

  virtual ~RewardedVideoService() = default;

  virtual void Initialize(const std::string& applicationId) = 0;
  virtual void SetEvents(Events events) = 0;
  virtual void Load(const std::string& unitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  // The service the setting "RewardedVideoProvider" names: "desktop" (the default) or
  // "failing". An unknown name is logged and gives the desktop one.
  static std::unique_ptr<RewardedVideoService> FromSettings();
};

// Never has a video: every load fails with a message.
class FailingVideoService : public RewardedVideoService {
 public:
  void Initialize(const std::string&) override {}
  void SetEvents(Events events) override { m_events = std::move(events); }
  void Load(const std::string& unitId) override;
  bool IsLoaded() const override { return false; }
  void Show() override {}

 private:
  Events m_events;
};

// The desktop's film: a reel of the rooms played full screen by the current scene's
// ReelPlayer. Watched to the end it pays 1 film; skipped, nothing.
class DesktopReelVideo : public RewardedVideoService {
 public:
  static constexpr double kReward = 1.0;

  // The running service, for the reel to report to; null when none is running.
  static DesktopReelVideo* current();

  DesktopReelVideo();
  ~DesktopReelVideo() override;

  void Initialize(const std::string&) override {}
  void SetEvents(Events events) override { m_events = std::move(events); }
  void Load(const std::string& unitId) override { m_loaded = true; }
  // A reel is loaded, and the scene on screen has a player to show it.
  bool IsLoaded() const override;
  void Show() override;

  // From the reel player.
  void ReelFinished(bool watchedToTheEnd);

 private:
  Events m_events;
  bool m_loaded = false;
  bool m_showing = false;
};

}  // namespace zelloran
