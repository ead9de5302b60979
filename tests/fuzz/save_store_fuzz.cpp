// The save store on a player's SaveData.xml and QuestData.xml: opening, keeping damaged
// files aside, the release and version checks, the upgrades, and the player data and
// quests read from what it kept.
//
// Input: the bytes of SaveData.xml, optionally followed by a line "=====" and the bytes
// of QuestData.xml (without it, the quest file is made from its template). The files live
// in memory; the templates are the game's.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "game/core/UserData.h"
#include "game/core/XmlManager.h"
#include "game/progress/QuestManager.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace zelloran;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSeparator = "\n=====\n";

struct Setup {
  engine::HeadlessPlatform platform;
  fuzz::QuietLog log;
  Setup() {
    platform.dataPath = fuzz::ScratchFolder("save") / "data";
    // A fixed clock: the names of kept-aside files carry the time.
    platform.fixedNow = std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000));
    engine::Platform::set(&platform);
    engine::Resources::setRoot(ZELLORAN_CONTENT_DIR);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Setup setup;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t cut = input.find(kSeparator);
  const fs::path saveFile = setup.platform.dataPath / "SaveData.xml";
  const fs::path questFile = setup.platform.dataPath / "QuestData.xml";

  auto files = std::make_shared<fuzz::MemoryFileSystem>();
  files->files[saveFile] = std::string(input.substr(0, cut));
  if (cut != std::string_view::npos)
    files->files[questFile] = std::string(input.substr(cut + kSeparator.size()));

  {
    XmlManager store(files);
    // Reads of every kind the game makes at start.
    for (const char* key : {"Bgm", "Effect", "Language"}) (void)store.LoadSavedData("Option", key);
    for (int room = 0; room <= 14; ++room) {
      (void)store.LoadHintCount(room);
      (void)store.LoadSavedData("Room/" + RoomElementName(room), "State");
    }
    for (int i = -1; i <= store.GetQuestCount(); ++i) (void)store.LoadQuestData(i, "State");
  }
  if (!files->Exists(saveFile) || !files->Exists(questFile)) fuzz::Fail("a save file is missing");

  // What the store wrote is a whole, current save: opened again, it needs no mending and
  // nothing is written.
  const auto written = files->files;
  const int writesBefore = files->writes;
  auto store = std::make_unique<XmlManager>(files);
  if (files->writes != writesBefore || files->files != written)
    fuzz::Fail("a save written by the store was changed when it was opened again");

  // The player data and the quests, as the title screen loads them.
  XmlManager::ResetInstance(std::move(store));
  UserData::LoadData();
  QuestManager::instance().Init();
  for (int i = 0; i < QuestManager::instance().questCount(); ++i)
    (void)QuestManager::instance().GetQuestData(i);
  XmlManager::ResetInstance();
  return 0;
}
