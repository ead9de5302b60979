// Reporting achievements, and the desktop's local games service.
#include "game/services/GPGSManager.h"

#include <pugixml.hpp>
#include <sstream>
#include <system_error>

#include "engine/assets/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "game/core/XmlManager.h"
#include "game/services/UI_Achievements.h"

namespace zelloran {
namespace {

// Turns stage numbers and running counts from the game into achievement reports, and hands them to
// a single games service that is built on first use unless one was installed. A report goes from a
// constant through GPGSIds::Id to the service's ReportProgress at 100 percent. The local service
// keeps the unlocks in a map, read from its file on construction and written out whole after a new
// unlock, so a repeated report costs only a lookup.
constexpr char kAchievementFile[] = "achievements.xml";

std::unique_ptr<GamesService>& Slot() {
  static std::unique_ptr<GamesService> service;
  return service;
}

// Constants and thresholds are paired by index. A call reports all thresholds reached so far and
// not just the newest, so it relies on the service ignoring repeats: with 1, 2, 5 and 10, a count
// of 5 reports the first three again each time.
template <size_t N>
void ReportReached(const std::array<std::string_view, N>& constants,
                   const std::array<int, N>& thresholds, int count,
                   void (*report)(std::string_view)) {
  for (size_t k = 0; k < N; ++k)
    if (count >= thresholds[k]) report(constants[k]);
}

}  // namespace

// A constant without a setting serves as its own identifier. Unlocks are stored under the result,
// so changing a setting also changes the key they are looked up by.
std::string GPGSIds::Id(std::string_view constant) {
  std::string id = engine::Settings::instance().get(constant);
  return id.empty() ? std::string(constant) : id;
}

LocalAchievements::LocalAchievements(std::filesystem::path file) : m_file(std::move(file)) {
  std::error_code ec;
  if (!std::filesystem::exists(m_file, ec)) return;
  pugi::xml_document doc;
  if (!doc.load_file(m_file.c_str())) {
    engine::Log::error("{} cannot be read; the achievements start afresh", m_file.string());
    // The damaged file is moved out of the way because the next Write puts a new file at this
    // path.
    std::filesystem::path aside = m_file;
    aside += ".corrupt";
    std::filesystem::rename(m_file, aside, ec);
    return;
  }
  // An entry whose date does not parse is skipped, and the next Write then leaves it out of the
  // file. If an Id appears twice, emplace keeps the first date.
  for (pugi::xml_node a : doc.child("Achievements").children("Achievement"))
    if (auto at = ParseDateTime(a.attribute("Unlocked").value()))
      m_unlocked.emplace(a.attribute("Id").value(), *at);
}

void LocalAchievements::Authenticate(std::function<void(bool)> done) {
  m_signedIn = true;
  if (done) done(true);
}

void LocalAchievements::ReportProgress(const std::string& achievementId, double percent) {
  // Partial progress is dropped, not stored. The lookup keeps the first date and spares a file
  // write for each repeated report.
  if (percent < 100 || m_unlocked.count(achievementId)) return;
  m_unlocked.emplace(achievementId, engine::Platform::instance().now());
  Write();
}

std::optional<std::chrono::system_clock::time_point> LocalAchievements::UnlockedAt(
    const std::string& id) const {
  if (auto it = m_unlocked.find(id); it != m_unlocked.end()) return it->second;
  return std::nullopt;
}

void LocalAchievements::Write() const {
  // With saving off, the unlock stays in the map for this run and the disk is not touched.
  if (!XmlManager::SaveToDisk()) return;
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("Achievements");
  for (const auto& [id, at] : m_unlocked) {
    pugi::xml_node a = root.append_child("Achievement");
    a.append_attribute("Id") = id.c_str();
    a.append_attribute("Unlocked") = FormatDateTime(at).c_str();
  }
  std::ostringstream text;
  doc.save(text, "  ");
  // The same way as the save: the old file stays whole until the new one is complete.
  SaveFileSystem files;
  std::filesystem::path temp = m_file;
  temp += ".tmp";
  std::error_code ec;
  // The rename runs only after a complete write. If either step fails the temporary file is
  // removed, and the unlock stays in memory to go out with the next Write.
  if (!files.WriteDurably(temp, text.str(), ec) || !files.Rename(temp, m_file, ec)) {
    engine::Log::error("could not save {}: {}", m_file.string(), ec.message());
    files.Remove(temp);
    return;
  }
  files.SyncFolder(m_file.parent_path());
}

bool LocalAchievements::ShowAchievementsUI() {
  if (!engine::Engine::exists()) return false;
  const engine::Scene* scene = engine::SceneManager::GetActiveScene();
  UI_Achievements* screen = scene ? scene->FindObjectOfType<UI_Achievements>(true) : nullptr;
  if (!screen) return false;
  screen->gameObject()->SetActive(true);
  return true;
}

// Replacing the service destroys the previous one, so a reference obtained from service() must not
// be kept across this call.
void GPGSManager::Install(std::unique_ptr<GamesService> service) { Slot() = std::move(service); }

GamesService& GPGSManager::service() {
  if (!Slot())
    Slot() = std::make_unique<LocalAchievements>(engine::Platform::instance().persistentDataPath() /
                                                 kAchievementFile);
  return *Slot();
}

void GPGSManager::InitializeGPGS() {
  service().Initialize();
  b_initailize = true;
}

bool GPGSManager::CheckLogin() { return service().IsAuthenticated(); }

void GPGSManager::LoginGPGS() {
  if (!CheckLogin()) service().Authenticate([](bool) {});
}

void GPGSManager::LogoutGPGS() {
  if (CheckLogin()) service().SignOut();
}

bool GPGSManager::ShowAchievement() {
  if (!CheckLogin())
    service().Authenticate([](bool ok) {
      if (ok) service().ShowAchievementsUI();
    });
  return service().ShowAchievementsUI();
}

void GPGSManager::Report(std::string_view constant) {
  service().ReportProgress(GPGSIds::Id(constant), 100.0);
}

// Stages count from 1, so stage 1 takes index 0 and stage 13 index 12. Other numbers are ignored;
// the check has to come before the cast, which would turn -1 into a huge index.
void GPGSManager::UnlockAchievementStageClear(int stage) {
  if (stage >= 1 && stage <= static_cast<int>(GPGSIds::stageClear.size()))
    Report(GPGSIds::stageClear[static_cast<size_t>(stage - 1)]);
}

void GPGSManager::UnlockAchievementWatchVideo(int watchCount) {
  ReportReached(GPGSIds::watchVideo, GPGSIds::watchVideoThresholds, watchCount, Report);
}

void GPGSManager::UnlockAchievementOpenHint(int openHintCount) {
  ReportReached(GPGSIds::openHint, GPGSIds::openHintThresholds, openHintCount, Report);
}

void GPGSManager::UnlockAchievementUseFilm(int useFilmCount) {
  ReportReached(GPGSIds::useFilm, GPGSIds::useFilmThresholds, useFilmCount, Report);
}

}  // namespace zelloran
