// Rewarded videos: the game's entry point (AdManager), its adapter to the video service
// (AdMob) and the cool time of 90 s after each video, which survives restarts.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "game/services/RewardedVideoService.h"

namespace zelloran {

namespace Ad_Reward {

struct RewardData {
  static constexpr float COOLTIME = 90.0f;

  bool b_canShow = true;
  float remainTimeUntilCanShow = 0;
  std::chrono::system_clock::time_point lastWatch_dateTime;

  float GetRemainTimeRate() const { return remainTimeUntilCanShow / COOLTIME; }
  // Recomputes the time left against `now` and returns it as "mm:ss" of whole seconds.
  // A clock set back before the last video counts from now: never more than 90 s left.
  std::string GetRemainTimeUntilCanShow(std::chrono::system_clock::time_point now);
};

}  // namespace Ad_Reward

class AdMob {
 public:
  explicit AdMob(std::unique_ptr<RewardedVideoService> service);

  // Starts the service, hears its events (handed to the frame loop) and loads a video.
  void RequestAd();
  void RequestRewardBasedVideo();
  void ShowRewardBasedVideo();
  bool IsLoadedRewardBasedVideo() const;

  void RewardBasedVideo_OnAdOpening() {}
  void HandleRewardBasedVideoRewarded(double amount);
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);

  RewardedVideoService& service() { return *rewardBasedVideo; }

 private:
  std::unique_ptr<RewardedVideoService> rewardBasedVideo;
};

class AdManager {
 public:
  using RewardAdCoolTimeHandler = std::function<void()>;

  static AdManager& instance();
  // Drops the running manager (tests start over); the next instance() makes a fresh one.
  static void ResetInstance();

  // Starts the service with `service` (or the one the settings name) and reads the saved
  // cool time. Later calls do nothing.
  void Initialize(std::unique_ptr<RewardedVideoService> service = nullptr);
  bool initialized() const { return adMob != nullptr; }

  // Keeps `rewardAdCoolTime` for the next closing and shows a video if one is loaded;
  // false when none is. `owner` identifies who gave the callback (see ForgetOwner).
  bool ShowRewardAd(RewardAdCoolTimeHandler rewardAdCoolTime, const void* owner);
  // The callback of `owner` is dropped: a video that closes after its shop has gone
  // calls nothing.
  void ForgetOwner(const void* owner);
  void ClosedRewardAd();
  void ProvideReward(int amount);
  bool IsLoadedRewardVideo() const;
  void RequestRewardVideo();
  bool CanShowRewardVideo() const { return rewardData.b_canShow; }
  float GetRemainTimeRate() const { return rewardData.GetRemainTimeRate(); }
  std::string GetRemainTimeUntilCanShowRewardVideo();

  Ad_Reward::RewardData rewardData;

  // Runs `fn` with the adapter, if the service was started.
  void WithAdMob(const std::function<void(AdMob&)>& fn);

 private:
  AdManager() = default;

  std::unique_ptr<AdMob> adMob;
  RewardAdCoolTimeHandler rewardAdCoolTime;
  const void* m_owner = nullptr;
};

}  // namespace zelloran
