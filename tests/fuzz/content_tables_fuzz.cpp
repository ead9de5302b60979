// The content tables (tables/*.xml) and the readers that serve a room from them: the item
// catalogue with its notes, recipes and dismantle lists, the object messages, the story
// lines, door and empty-hand messages, puzzle solutions, shop prices and general texts.
//
// Input: one byte choosing the table (value % 6) and the room (value / 6 % 13 + 1), then
// the bytes of that table. The other tables are the game's.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/core/MessageDataBase.h"
#include "game/core/TextDataManager.h"
#include "game/core/XmlManager.h"
#include "game/items/ItemDataBase.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace zelloran;
namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, 6> kTables{"ItemData",   "ObjectData", "StoryData",
                                             "PuzzleData", "ShopData",   "TextData"};

struct Setup {
  engine::HeadlessPlatform platform;
  fuzz::QuietLog log;
  fs::path content;
  std::array<std::string, kTables.size()> originals;
  int changed = -1;
  std::unique_ptr<engine::Engine> engine;

  Setup() {
    const fs::path& dir = fuzz::ScratchFolder("tables");
    content = dir / "content";
    fuzz::MirrorContent(content, {"tables"});
    for (size_t t = 0; t < kTables.size(); ++t) originals[t] = fuzz::ReadText(TableFile(t));
    platform.dataPath = dir / "data";
    platform.fixedNow = std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000));
    engine::Platform::set(&platform);
    engine::Resources::setRoot(content);
    engine = std::make_unique<engine::Engine>();
    // Each room scene holds just its item catalogue.
    for (int room = 1; room <= 13; ++room)
      engine->scenes().registerScene(RoomElementName(room), [](const std::string& name) {
        auto scene = std::make_unique<engine::Scene>(name);
        scene->AddRoot(std::make_unique<engine::GameObject>("Items"))->AddComponent<ItemDataBase>();
        return scene;
      });
  }

  fs::path TableFile(size_t t) const {
    return content / "tables" / (std::string(kTables[t]) + ".xml");
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Setup setup;
  if (size == 0) return 0;
  const size_t table = data[0] % kTables.size();
  const int room = data[0] / kTables.size() % 13 + 1;
  if (setup.changed >= 0)
    fuzz::WriteText(setup.TableFile(static_cast<size_t>(setup.changed)),
                    setup.originals[static_cast<size_t>(setup.changed)]);
  fuzz::WriteText(setup.TableFile(table),
                  std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  setup.changed = static_cast<int>(table);

  XmlManager::ResetInstance(
      std::make_unique<XmlManager>(std::make_shared<fuzz::MemoryFileSystem>()));
  XmlManager& store = XmlManager::instance();
  if (!setup.engine->scenes().LoadNow(RoomElementName(room)))
    fuzz::Fail("the room scene did not load");

  // The item catalogue, and what the item screen shows of each row.
  if (ItemDataBase* items = ItemDataBase::instance()) {
    items->LoadData();
    for (int i = 0; i < store.GetItemDataCount(); ++i) {
      const std::string name = store.LoadItemDataByIndex(i, "Name");
      (void)store.ItemDataPlace(i);
      if (items->ExistItem(name)) {
        const Item item = items->GetItem(name);
        (void)items->GetItemSprite(item.id);
      }
    }
  } else {
    fuzz::Fail("the room has no item catalogue");
  }
  MessageDataBase::Clear();
  MessageDataBase::LoadData();
  (void)store.LoadStoryDatas();
  (void)store.LoadDoorMessage("Open");
  (void)store.LoadDoorMessage("Close");
  (void)store.LoadEmptyMessage();
  for (int i = 0; i < store.GetObjectMessageDataCount(); ++i)
    (void)store.LoadObjectData("Obj_Message", store.LoadObjectMessageNameByIndex(i), "English");
  (void)store.LoadPuzzleSolution("Puzzle_Locker_01", "Locker");
  (void)store.LoadShopData("Film", "Film_01");
  (void)TextDataManager::instance().GetSceneTitleMessage(room);
  (void)TextDataManager::instance().GetSpecialTipMessage();
  (void)TextDataManager::instance().GetFrontEndMessage("Title");
  MessageDataBase::Clear();
  XmlManager::ResetInstance();
  return 0;
}
