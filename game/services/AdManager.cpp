// The cool time, the reward and the service's events on the frame loop.
#include "game/services/AdManager.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/assets/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/core/UserData.h"
#include "game/core/XmlManager.h"
#include "game/progress/QuestManager.h"
#include "game/services/GPGSManager.h"

namespace zelloran {
namespace {

// Takes a rewarded video from loading to payment and rest: AdManager owns the AdMob adapter, which
// wraps the service and turns its events into calls back on the manager. The events are posted to
// the frame loop before they touch either object. A reward adds films and raises the watch count;
// a closing starts the cool time, calls the shop's handler and asks for the next video. The cool
// time lives in rewardData and in the XML store, from which Initialize restores it. The holder of
// the single manager is declared early because posted events must look at it without creating a
// manager.
std::unique_ptr<AdManager>& Slot();

// An event from the service: on the frame loop, and only while the manager that heard
// it still runs.
void OnFrameLoop(std::function<void(AdMob&)> fn) {
  engine::Engine::Post([fn = std::move(fn)] {
    // Calling instance() first would build a fresh manager for a late event; the slot is tested
    // instead. WithAdMob then skips a manager that was not started.
    if (!Slot()) return;
    AdManager::instance().WithAdMob(fn);
  });
}

}  // namespace

namespace Ad_Reward {

// Besides making the text, this call is what ends the cool time by setting b_canShow. At 30.5 s
// after the video, 59.5 s remain and the text is "00:59".
std::string RewardData::GetRemainTimeUntilCanShow(std::chrono::system_clock::time_point now) {
  double elapsed = std::chrono::duration<double>(now - lastWatch_dateTime).count();
  if (elapsed < 0) {
    // The clock went back: the rest starts from now rather than from a time to come.
    lastWatch_dateTime = now;
    elapsed = 0;
  }
  float remaining = 0;
  // The comparison is strict: at exactly 90 s the text already reads "00:00", but b_canShow turns
  // true only on a later call.
  if (elapsed > COOLTIME)
    b_canShow = true;
  else
    remaining = static_cast<float>(COOLTIME - elapsed);
  remainTimeUntilCanShow = remaining;
  const int whole = static_cast<int>(remaining);
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace Ad_Reward

AdMob::AdMob(std::unique_ptr<RewardedVideoService> service)
    : rewardBasedVideo(std::move(service)) {}

void AdMob::RequestAd() {
  rewardBasedVideo->Initialize(engine::Settings::instance().get("AdApplicationId"));
  RewardedVideoService::Events events;
  // The handlers capture no adapter; OnFrameLoop finds the current one when the event runs.
  events.opening = [] { OnFrameLoop([](AdMob& m) { m.RewardBasedVideo_OnAdOpening(); }); };
  events.rewarded = [](double amount) {
    OnFrameLoop([amount](AdMob& m) { m.HandleRewardBasedVideoRewarded(amount); });
  };
  events.closed = [] { OnFrameLoop([](AdMob& m) { m.HandleRewardBasedVideoClosed(); }); };
  events.failedToLoad = [](const std::string& message) {
    // The message is copied into the posted function, since the reference need not outlive the
    // service's call.
    OnFrameLoop([message](AdMob& m) { m.HandleRewardBasedVideoFailedToLoad(message); });
  };
  // The handlers are in place before the first load, so its failure can already be heard.
  rewardBasedVideo->SetEvents(std::move(events));
  RequestRewardBasedVideo();
}

void AdMob::RequestRewardBasedVideo() {
  rewardBasedVideo->Load(engine::Settings::instance().get("AdRewardedVideoUnitId"));
}

void AdMob::ShowRewardBasedVideo() { rewardBasedVideo->Show(); }

bool AdMob::IsLoadedRewardBasedVideo() const { return rewardBasedVideo->IsLoaded(); }

void AdMob::HandleRewardBasedVideoRewarded(double amount) {
  // The fraction is dropped toward zero: an amount of 1.9 pays 1 film.
  AdManager::instance().ProvideReward(static_cast<int>(std::trunc(amount)));
}

void AdMob::HandleRewardBasedVideoClosed() {
  // The cool time is stored and the shop's handler called before the next video is requested.
  AdManager::instance().ClosedRewardAd();
  RequestRewardBasedVideo();
}

void AdMob::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  engine::Log::warn("HandleRewardBasedVideoFailedToLoad event received with message: {}", message);
}

namespace {

std::unique_ptr<AdManager>& Slot() {
  static std::unique_ptr<AdManager> manager;
  return manager;
}

}  // namespace

AdManager& AdManager::instance() {
  // The constructor is private, which rules out std::make_unique here.
  if (!Slot()) Slot().reset(new AdManager());
  return *Slot();
}

void AdManager::ResetInstance() { Slot().reset(); }

void AdManager::WithAdMob(const std::function<void(AdMob&)>& fn) {
  if (adMob) fn(*adMob);
}

void AdManager::Initialize(std::unique_ptr<RewardedVideoService> service) {
  // A second call returns before using its service, which is then destroyed with the parameter.
  if (adMob) return;
  adMob = std::make_unique<AdMob>(service ? std::move(service) : RewardedVideoService::FromSettings());
  adMob->RequestAd();
  const XmlManager& store = XmlManager::instance();
  rewardData.b_canShow = ParseBool(store.LoadSavedData("RewardVideo", "CanShow"));
  // A time that cannot be parsed becomes the clock's epoch, so the next countdown finds far more
  // than 90 s gone and allows a video.
  rewardData.lastWatch_dateTime =
      ParseDateTime(store.LoadSavedData("RewardVideo", "LastWatchTime"))
          .value_or(std::chrono::system_clock::time_point{});
}

bool AdManager::ShowRewardAd(RewardAdCoolTimeHandler handler, const void* owner) {
  // The handler and owner replace the earlier ones even when no video is loaded and the result is
  // false. The cool time plays no part in that result.
  rewardAdCoolTime = std::move(handler);
  m_owner = owner;
  if (!IsLoadedRewardVideo()) return false;
  adMob->ShowRewardBasedVideo();
  return true;
}

void AdManager::ForgetOwner(const void* owner) {
  // A shop that goes away late cannot remove the handler of another owner that has since taken
  // over.
  if (m_owner != owner) return;
  rewardAdCoolTime = nullptr;
  m_owner = nullptr;
}

void AdManager::ClosedRewardAd() {
  rewardData.b_canShow = false;
  // The rest counts from the closing of the video, not from its start.
  rewardData.lastWatch_dateTime = engine::Platform::instance().now();
  {
    XmlManager& store = XmlManager::instance();
    XmlManager::SaveBatch batch(store);
    store.SaveData("RewardVideo", "CanShow", BoolText(false));
    store.SaveData("RewardVideo", "LastWatchTime", FormatDateTime(rewardData.lastWatch_dateTime));
  }
  // The batch has ended by now, and rewardData already holds the new state that the handler may
  // read. The handler is kept until it is replaced or forgotten.
  if (rewardAdCoolTime) rewardAdCoolTime();
}

void AdManager::ProvideReward(int amount) {
  XmlManager& store = XmlManager::instance();
  int watchCount = 0;
  {
    XmlManager::SaveBatch batch(store);
    UserData::IncreaseFilmCount(amount);
    // A stored count of 4 becomes 5, and that same 5 goes to the quests and the achievement once
    // the batch has ended. The count rises by one per reward, whatever the amount.
    watchCount = ParseInt(store.LoadSavedData("RewardVideo", "WatchCount")) + 1;
    store.SaveData("RewardVideo", "WatchCount", std::to_string(watchCount));
  }
  QuestManager::instance().CheckQuestForRewardAd(watchCount);
  GPGSManager::UnlockAchievementWatchVideo(watchCount);
}

bool AdManager::IsLoadedRewardVideo() const { return adMob && adMob->IsLoadedRewardBasedVideo(); }

void AdManager::RequestRewardVideo() {
  if (adMob) adMob->RequestRewardBasedVideo();
}

// Also refreshes the value behind GetRemainTimeRate and CanShowRewardVideo, neither of which looks
// at the clock itself.
std::string AdManager::GetRemainTimeUntilCanShowRewardVideo() {
  return rewardData.GetRemainTimeUntilCanShow(engine::Platform::instance().now());
}

}  // namespace zelloran
