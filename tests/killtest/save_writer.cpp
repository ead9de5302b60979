// The player side of the kill test: plays a fixed run of player actions through the real
// save store as fast as the disk allows, so that the driver can kill it at any moment, and
// reads a save back through the real loader afterwards.
//
//   save_writer init  DIR        a new game in DIR; prints "state 0 <state>"
//   save_writer write DIR LAST   continues the run from what DIR holds up to step LAST:
//                                "ready N <state>" once loaded, then for every step
//                                "begin N" before it and "done N <state>" once the store
//                                has reported the write through; "end" after step LAST
//   save_writer check DIR        loads DIR without writing a byte; prints "state N <state>"
//                                or what is wrong, and exits with 1 then
//
// The run is a cycle of four actions, step k doing action k % 4, each one write of the
// save:
//   0  clears room (k / 4) % 13 + 1: its State and the ClearCount in one batch
//   1  earns kEarn films (a single value)
//   2  pays kPay films: the balance and the spent total in one batch
//   3  buys the next hint of room (k / 4) % 13 + 1: films, the hint chain and the opened
//      hint count in one batch
// Because every action moves its own counter, the number of steps a save has seen can be
// read back from the save alone, and with it every value the save must hold then. A save
// that is between two steps (half of a batch on disk) matches no step.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/core/GameController.h"
#include "game/core/RoomServices.h"
#include "game/core/UserData.h"
#include "game/core/XmlManager.h"
#include "game/progress/HintMangager.h"

namespace zelloran::killtest {
namespace {

namespace fs = std::filesystem;

constexpr int kRooms = 13;
constexpr int kStartFilms = 10;  // the template's balance
constexpr int kEarn = 6;
constexpr int kPay = 2;
constexpr int kHintCost = HintMangager::kOneHintCost;

// Nothing but the store is wanted from a room: no quests, items or achievements.
class QuietServices : public RoomServices {
 public:
  void LoadItemCatalogue() override {}
  void InitHints() override {}
  void InitInventory() override {}
  void AddStartingItem(const std::string&) override {}
  bool IsTutorialNeeded() override { return false; }
  void CheckQuestForStageClear(int, int) override {}
  void UnlockAchievementStageClear(int) override {}
  void UnlockAchievementOpenHint(int) override {}
};

// The store's files on the real disk, but the check reads only: any write or rename the
// loader attempts (to repair, upgrade or keep aside a file) is refused and remembered.
class ReadOnlyFiles : public SaveFileSystem {
 public:
  std::vector<std::string> attempts;
  bool WriteDurably(const fs::path& file, std::string_view, std::error_code& ec) override {
    attempts.push_back("write " + file.filename().string());
    ec = std::make_error_code(std::errc::read_only_file_system);
    return false;
  }
  bool Rename(const fs::path& from, const fs::path& to, std::error_code& ec) override {
    attempts.push_back("rename " + from.filename().string() + " to " + to.filename().string());
    ec = std::make_error_code(std::errc::read_only_file_system);
    return false;
  }
  void Remove(const fs::path& file) override {
    attempts.push_back("remove " + file.filename().string());
  }
};

// What one save holds of the run.
struct SaveState {
  int clears = 0;
  int film = 0;
  int used = 0;
  int openedHints = 0;
  std::vector<std::string> rooms;               // State of Room_001 … Room_013
  std::vector<std::vector<std::string>> hints;  // State of each hint, by room

  std::string Text() const {
    std::string text = "clears=" + std::to_string(clears) + " film=" + std::to_string(film) +
                       " used=" + std::to_string(used) + " hints=" + std::to_string(openedHints) +
                       " rooms=";
    for (size_t i = 0; i < rooms.size(); ++i) text += (i ? "," : "") + rooms[i];
    text += " hintstates=";
    for (size_t r = 0; r < hints.size(); ++r) {
      text += r ? "/" : "";
      for (const std::string& h : hints[r])
        text += h == "open" ? 'o' : h == "active_lock" ? 'a' : h == "inactive" ? 'i' : '?';
    }
    return text;
  }
};

// A counter as the store keeps it; -1 for a text that is no whole number.
int Count(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::atoi(text.c_str());
}

SaveState ReadState(const XmlManager& store) {
  SaveState s;
  s.clears = Count(store.LoadSavedData("Room", "ClearCount"));
  s.film = Count(store.LoadSavedData("Film", "Value"));
  s.used = Count(store.LoadSavedData("Film", "UseCount"));
  s.openedHints = Count(store.LoadSavedData("Hint", "OpenCount"));
  for (int r = 1; r <= kRooms; ++r) {
    s.rooms.push_back(store.LoadSavedData("Room/" + RoomElementName(r), "State"));
    std::vector<std::string> chain;
    for (int n = 1; n <= store.LoadHintCount(r); ++n)
      chain.push_back(
          store.LoadSavedData("Hint/" + RoomElementName(r) + "/Hint" + std::to_string(n), "State"));
    s.hints.push_back(std::move(chain));
  }
  return s;
}

// How many steps of the run `s` has seen, read from its counters alone; nothing when the
// counters fit no number of steps (a batch that reached the disk in part).
std::optional<int> StepsSeen(const SaveState& s, std::string& why) {
  if (s.clears < 0 || s.film < 0 || s.used < 0 || s.openedHints < 0) {
    why = "a counter is not a whole number";
    return std::nullopt;
  }
  const int paidForPayments = s.used - kHintCost * s.openedHints;
  const int earned = s.film + s.used - kStartFilms;
  if (paidForPayments < 0 || paidForPayments % kPay != 0 || earned < 0 || earned % kEarn != 0) {
    why = "the films (balance, spent total, opened hints) fit no number of payments";
    return std::nullopt;
  }
  const int payments = paidForPayments / kPay;
  const int earnings = earned / kEarn;
  const int steps = s.clears + earnings + payments + s.openedHints;
  if (s.clears != (steps + 3) / 4 || earnings != (steps + 2) / 4 || payments != (steps + 1) / 4 ||
      s.openedHints != steps / 4) {
    why = "the counters are not those of one step of the run (clears " +
          std::to_string(s.clears) + ", earnings " + std::to_string(earnings) + ", payments " +
          std::to_string(payments) + ", hints " + std::to_string(s.openedHints) + ")";
    return std::nullopt;
  }
  return steps;
}

// The rooms and hint chains that go with the save's counters, from the template's start.
bool MatchesStep(const SaveState& s, std::string& why) {
  int clearedRooms = 0;
  for (int r = 1; r <= kRooms; ++r) {
    const std::string& state = s.rooms[static_cast<size_t>(r - 1)];
    const std::string want = s.clears >= r ? "_clear" : r == 1 ? "_new" : "_lock";
    if (state == "_clear") ++clearedRooms;
    if (state != want) {
      why = RoomElementName(r) + " is \"" + state + "\" with ClearCount " +
            std::to_string(s.clears) + "; it should be \"" + want + "\"";
      return false;
    }
    // Hint buys go round the rooms as the clears do: room r has had every 13th of them.
    const int opened = (s.openedHints - r + kRooms) / kRooms;
    const std::vector<std::string>& chain = s.hints[static_cast<size_t>(r - 1)];
    for (int n = 1; n <= static_cast<int>(chain.size()); ++n) {
      const std::string wantHint = n <= opened ? "open" : n == opened + 1 ? "active_lock" : "inactive";
      if (chain[static_cast<size_t>(n - 1)] != wantHint) {
        why = RoomElementName(r) + " Hint" + std::to_string(n) + " is \"" +
              chain[static_cast<size_t>(n - 1)] + "\" after " + std::to_string(s.openedHints) +
              " hints bought; it should be \"" + wantHint + "\"";
        return false;
      }
    }
  }
  // Said outright as well: a cleared room is always counted.
  if (clearedRooms > s.clears) {
    why = std::to_string(clearedRooms) + " rooms are cleared but ClearCount is " +
          std::to_string(s.clears);
    return false;
  }
  return true;
}

// The steps a consistent save has seen, or nothing with the reason on standard error.
std::optional<int> CheckState(const SaveState& s) {
  std::string why;
  std::optional<int> steps = StepsSeen(s, why);
  if (steps && !MatchesStep(s, why)) steps.reset();
  if (!steps) std::fprintf(stderr, "inconsistent save: %s\n  %s\n", why.c_str(), s.Text().c_str());
  return steps;
}

// One step of the run through the game's own operations. False when the game refused it.
bool DoStep(int step, GameController& controller) {
  const int room = (step / 4) % kRooms + 1;
  XmlManager& store = XmlManager::instance();
  switch (step % 4) {
    case 0:
      GameController::curRoom(room);
      controller.SaveData();
      return true;
    case 1:
      UserData::IncreaseFilmCount(kEarn);
      return true;
    case 2:
      return UserData::DecreaseFilmCount(kPay);
    default: {
      // As the hint panel buys one: the films, the chain and the count in one batch.
      GameController::curRoom(room);
      HintMangager& hints = HintMangager::instance();
      hints.Init();
      int next = 0;
      for (int n = 1; n <= hints.hintCount() && next == 0; ++n)
        if (hints.IsHintActiveLock(n)) next = n;
      if (next == 0) return false;
      XmlManager::SaveBatch batch(store);
      if (!UserData::DecreaseFilmCount(kHintCost)) return false;
      hints.OpenHint(next);
      UserData::IncreaseOpenHintCount();
      return true;
    }
  }
}

void Say(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

int Init() {
  XmlManager::ResetInstance();
  XmlManager& store = XmlManager::instance();
  if (store.HasFailedWrites()) {
    std::fprintf(stderr, "the new game could not be saved\n");
    return 1;
  }
  const SaveState s = ReadState(store);
  const std::optional<int> steps = CheckState(s);
  if (!steps || *steps != 0) return 1;
  Say("state 0 " + s.Text());
  return 0;
}

int Write(int last) {
  XmlManager::ResetInstance();
  XmlManager& store = XmlManager::instance();
  UserData::LoadData();
  const std::optional<int> start = CheckState(ReadState(store));
  if (!start) return 1;
  Say("ready " + std::to_string(*start) + " " + ReadState(store).Text());

  QuietServices services;
  RoomServices::Install(&services);
  engine::GameObject holder("GameController");
  GameController* controller = holder.AddComponent<GameController>();

  for (int step = *start; step < last; ++step) {
    Say("begin " + std::to_string(step + 1));
    if (!DoStep(step, *controller)) {
      std::fprintf(stderr, "step %d was refused by the game\n", step + 1);
      return 1;
    }
    if (store.HasFailedWrites()) {
      std::fprintf(stderr, "the store could not write step %d\n", step + 1);
      return 1;
    }
    Say("done " + std::to_string(step + 1) + " " + ReadState(store).Text());
  }
  RoomServices::Install(nullptr);
  Say("end");
  return 0;
}

int Check(const fs::path& dir) {
  bool ok = true;
  auto fail = [&ok](const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    ok = false;
  };
  if (!fs::is_regular_file(dir / "SaveData.xml")) fail("SaveData.xml is missing");
  std::vector<std::string> logged;
  engine::Log::setSink([&logged](engine::LogLevel level, std::string_view text) {
    if (level != engine::LogLevel::Info) logged.emplace_back(text);
  });
  auto files = std::make_shared<ReadOnlyFiles>();
  XmlManager::ResetInstance(std::make_unique<XmlManager>(files));
  const SaveState s = ReadState(XmlManager::instance());
  engine::Log::setSink(nullptr);

  for (const std::string& line : logged) fail("the loader said: " + line);
  for (const std::string& attempt : files->attempts)
    fail("the loader did not take the files as they were: " + attempt);
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
      fail("a save was kept aside as damaged: " + entry.path().filename().string());
  const std::optional<int> steps = CheckState(s);
  if (!steps) ok = false;
  if (!ok) return 1;
  Say("state " + std::to_string(*steps) + " " + s.Text());
  return 0;
}

}  // namespace
}  // namespace zelloran::killtest

int main(int argc, char** argv) {
  using namespace zelloran::killtest;
  const std::string mode = argc >= 3 ? argv[1] : "";
  if ((mode != "init" && mode != "write" && mode != "check") || (mode == "write" && argc < 4)) {
    std::fprintf(stderr, "usage: %s init|check DIR | write DIR LAST\n", argv[0]);
    return 2;
  }
  const fs::path dir = argv[2];
  engine::HeadlessBackend backend;
  backend.headlessPlatform().dataPath = dir;
  engine::Engine engine(&backend);
  engine::Resources::setRoot(ZELLORAN_CONTENT_DIR);
  int rc = 2;
  if (mode == "init")
    rc = Init();
  else if (mode == "write")
    rc = Write(std::atoi(argv[3]));
  else
    rc = Check(dir);
  zelloran::XmlManager::ResetInstance();
  return rc;
}
