// Achievements: the game reports clears, videos watched, hints bought and films spent to
// the platform's games service. The games service is an interface; the desktop has a local
// one (LocalAchievements) that keeps the unlocks in the data folder and has a screen of
// its own on the stage select.
#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zelloran {

// The achievement constants, each named by the setting that holds its identifier.
struct GPGSIds {
  static constexpr std::array<std::string_view, 13> stageClear{
      "achievement_1st_stage_clear",  "achievement_2nd_stage_clear",
      "achievement_3rd_stage_clear",  "achievement_4th_stage_clear",
      "achievement_5th_stage_clear",  "achievement_6th_stage_clear",
      "achievement_7th_stage_clear",  "achievement_8th_stage_clear",
      "achievement_9th_stage_clear",  "achievement_10th_stage_clear",
      "achievement_11th_stage_clear", "achievement_12th_stage_clear",
      "achievement_13th_stage_clear"};
  static constexpr std::array<std::string_view, 3> watchVideo{
      "achievement_watch_a_video_ad", "achievement_watch_5_video_ad",
      "achievement_watch_10_video_ad"};
  static constexpr std::array<int, 3> watchVideoThresholds{1, 5, 10};
  static constexpr std::array<std::string_view, 4> openHint{
      "achievement_use_a_hint", "achievement_use_2_hints", "achievement_use_5_hints",
      "achievement_use_10_hints"};
  static constexpr std::array<int, 4> openHintThresholds{1, 2, 5, 10};
  static constexpr std::array<std::string_view, 4> useFilm{
      "achievement_use_a_film", "achievement_use_2_film", "achievement_use_5_film",
      "achievement_use_10_film"};
  static constexpr std::array<int, 4> useFilmThresholds{1, 2, 5, 10};

  // The identifier the games service knows a constant by (from the settings).
  static std::string Id(std::string_view constant);
};

class GamesService {
 public:
  virtual ~GamesService() = default;
  virtual void Initialize() = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual void Authenticate(std::function<void(bool)> done) = 0;
  virtual void SignOut() = 0;
  virtual void ReportProgress(const std::string& achievementId, double percent) = 0;
  // False when the service has no screen to open.
  virtual bool ShowAchievementsUI() = 0;
};

// The desktop's games service: a local player signed in at once, unlocks kept with their
// date in achievements.xml in the data folder (written whole, through a temporary file,
// like the save), and the stage select's achievements panel as its screen.
class LocalAchievements : public GamesService {
 public:
  // Reads the unlocks kept in `file`; a missing or damaged file starts empty (a damaged
  // one is kept aside and logged).
  explicit LocalAchievements(std::filesystem::path file);

  void Initialize() override {}
  bool IsAuthenticated() const override { return m_signedIn; }
  void Authenticate(std::function<void(bool)> done) override;
  void SignOut() override { m_signedIn = false; }
  // The first unlock of an identifier is kept with its date; later reports change nothing.
  void ReportProgress(const std::string& achievementId, double percent) override;
  bool ShowAchievementsUI() override;

  std::optional<std::chrono::system_clock::time_point> UnlockedAt(const std::string& id) const;
  const std::filesystem::path& file() const { return m_file; }

 private:
  void Write() const;

  std::filesystem::path m_file;
  std::map<std::string, std::chrono::system_clock::time_point> m_unlocked;
  bool m_signedIn = false;
};

class GPGSManager {
 public:
  GPGSManager() = delete;

  // Installs the service; nullptr makes the next use build the desktop one in the data
  // folder.
  static void Install(std::unique_ptr<GamesService> service);
  static GamesService& service();

  static void InitializeGPGS();
  static bool CheckInitailize() { return b_initailize; }
  static void LoginGPGS();
  static bool CheckLogin();
  static void LogoutGPGS();
  // Opens the service's achievements screen; false when it has none.
  static bool ShowAchievement();
  // Each report unlocks every achievement whose threshold it has reached.
  static void UnlockAchievementStageClear(int stage);
  static void UnlockAchievementWatchVideo(int watchCount);
  static void UnlockAchievementOpenHint(int openHintCount);
  static void UnlockAchievementUseFilm(int useFilmCount);

 private:
  static void Report(std::string_view constant);

  static inline bool b_initailize = false;
};

}  // namespace zelloran
