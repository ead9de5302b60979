// Filling the achievements rows from the local games service.
#include "game/services/UI_Achievements.h"

#include <ctime>
#include <string>

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/TextDataManager.h"
#include "game/services/GPGSManager.h"

namespace zelloran {
namespace {

// Fills the achievement rows from a fixed table of entries. Enabling the screen runs Refresh,
// which walks rows and table in step, asks the local achievements for each unlock time, and writes
// badge, name, description and state into the row's children. Widgets are found by child index,
// and an absent row, child or component is skipped, so a partly built row still gets its other
// parts.
template <typename T>
T* ChildComponent(engine::GameObject* row, size_t i) {
  engine::GameObject* child = row ? row->child(i) : nullptr;
  return child ? child->GetComponent<T>() : nullptr;
}

// Gives the day in the device's time zone. tm_year counts from 1900 and tm_mon from 0, so 124, 0
// and 5 become "2024-01-05".
std::string DateText(std::chrono::system_clock::time_point at) {
  const std::time_t t = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  localtime_r(&t, &local);
  return fmt::format("{:04}-{:02}-{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace

const std::vector<UI_Achievements::Entry>& UI_Achievements::Entries() {
  // Built once, on the first call. The order decides which row shows what: 13 rooms, then 3
  // videos, 4 hints and 4 films, so row index 13 is Video1 and row index 16 is Hint1.
  static const std::vector<Entry> entries = [] {
    std::vector<Entry> e;
    static constexpr std::array<std::string_view, 13> rooms{
        "Room01", "Room02", "Room03", "Room04", "Room05", "Room06", "Room07",
        "Room08", "Room09", "Room10", "Room11", "Room12", "Room13"};
    for (size_t i = 0; i < rooms.size(); ++i) e.push_back({GPGSIds::stageClear[i], rooms[i], 0});
    static constexpr std::array<std::string_view, 3> videos{"Video1", "Video5", "Video10"};
    for (size_t i = 0; i < videos.size(); ++i) e.push_back({GPGSIds::watchVideo[i], videos[i], 1});
    static constexpr std::array<std::string_view, 4> hints{"Hint1", "Hint2", "Hint5", "Hint10"};
    for (size_t i = 0; i < hints.size(); ++i) e.push_back({GPGSIds::openHint[i], hints[i], 2});
    static constexpr std::array<std::string_view, 4> films{"Film1", "Film2", "Film5", "Film10"};
    for (size_t i = 0; i < films.size(); ++i) e.push_back({GPGSIds::useFilm[i], films[i], 3});
    return e;
  }();
  return entries;
}

void UI_Achievements::OnEnable() {
  UI::OnEnable();
  Refresh();
}

void UI_Achievements::Refresh() {
  // Null when the service in use is of another kind; every row then reads as locked.
  const auto* local = dynamic_cast<const LocalAchievements*>(&GPGSManager::service());
  const TextDataManager& texts = TextDataManager::instance();
  const std::vector<Entry>& entries = Entries();
  for (size_t i = 0; i < rows.size() && i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    const std::string key = "Ach_" + std::string(entry.textId);
    const auto at = local ? local->UnlockedAt(GPGSIds::Id(entry.constant)) : std::nullopt;
    if (auto* badge = ChildComponent<engine::Image>(rows[i], 0)) {
      // entry.badge indexes badge_sprites, so it must stay within 0 to 3. A null sprite leaves the
      // badge's present picture in place.
      const engine::Sprite* sprite = at ? badge_sprites[static_cast<size_t>(entry.badge)] : locked_sprite;
      if (sprite) badge->sprite = sprite;
    }
    if (auto* name = ChildComponent<engine::Text>(rows[i], 1))
      name->text(texts.GetFrontEndMessage(key + "_Name").GetMessage());
    if (auto* desc = ChildComponent<engine::Text>(rows[i], 2))
      desc->text(texts.GetFrontEndMessage(key + "_Desc").GetMessage());
    if (auto* state = ChildComponent<engine::Text>(rows[i], 3))
      state->text(at ? texts.GetFrontEndMessage("Ach_Unlocked").GetMessage() + "\n" + DateText(*at)
                     : texts.GetFrontEndMessage("Ach_Locked").GetMessage());
  }
}

}  // namespace zelloran
