// Reading the room's item table into the catalogue, with the table checked first so that a
// room never starts with part of its items.
#include "game/items/ItemDataBase.h"

#include <fmt/format.h>

#include <optional>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/core/LoadingSceneManager.h"
#include "game/core/XmlManager.h"

namespace zelloran {
namespace {

// What is wrong with the type-specific rows of a well-typed item, or "".
std::string CheckTypedRows(const XmlManager& store, const std::string& name, ItemType type) {
  switch (type) {
    case ItemType::Note_txt:
      // A note needs its text in every language of kLanguageNames; a single empty one refuses the
      // whole table.
      for (std::string_view language : kLanguageNames)
        if (store.LoadItemNoteData(name, std::string(language)).empty())
          return fmt::format("no note text in {}", language);
      return {};
    case ItemType::Combination:
      // A count of 0 passes, so a Combination item may have no recipe of its own and serve only as
      // the partner another item's recipe needs.
      for (int i = 0, n = store.LoadItemCombinationRecipeCount(name); i < n; ++i)
        for (const char* attribute : {"NeedItem", "ResultItem"})
          if (store.LoadItemCombinationData(name, i, attribute).empty())
            return fmt::format("recipe {} has no {}", i, attribute);
      return {};
    case ItemType::Dismantle:
      if (store.LoadItemDismantleData(name).empty()) return "no dismantle list";
      return {};
    case ItemType::None:
    case ItemType::Normal:
    case ItemType::Note_img:
      return {};
  }
  return {};
}

}  // namespace

ItemDataBase* ItemDataBase::_instance = nullptr;

ItemDataBase* ItemDataBase::instance() {
  if (_instance) return _instance;
  if (!engine::Engine::exists()) return nullptr;
  const engine::Scene* scene = engine::SceneManager::GetActiveScene();
  // A failed search leaves null behind, so the next call searches again instead of remembering the
  // miss.
  _instance = scene ? scene->FindObjectOfType<ItemDataBase>(true) : nullptr;
  return _instance;
}

void ItemDataBase::Awake() { _instance = this; }

void ItemDataBase::OnDestroy() {
  // When the next room's catalogue has woken before this one is destroyed, the pointer already
  // names the new one and must stay.
  if (_instance == this) _instance = nullptr;
}

std::string ItemDataBase::ItemSpriteName(const std::string& sceneName, int id) {
  // Numbers start at 1 and file names at 0, padded to two digits: item 12 is "11".
  return fmt::format("items/{}/{:02}", sceneName, id - 1);
}

void ItemDataBase::LoadSpritesFromFolder() {
  item_sprites.clear();
  // The list's length gives the next number: an empty list asks for item 1, file "00". This keeps
  // each picture at position id - 1, but the first missing file ends the loop, so pictures behind
  // a gap are not loaded.
  const std::string& scene = LoadingSceneManager::GetCurrentSceneName();
  while (const engine::Sprite* sprite =
             engine::Resources::LoadSprite(ItemSpriteName(scene, int(item_sprites.size()) + 1)))
    item_sprites.push_back(sprite);
}

void ItemDataBase::LoadData() {
  // Emptied before anything can fail, so a refused table leaves no items of an earlier load
  // behind.
  item_dic.clear();
  // Decided at the first load: the scene's own list, or else the room's picture folder.
  if (!b_spritesFromFolder) b_spritesFromFolder = item_sprites.empty();
  // The decision has to be remembered: after a folder load the list is no longer empty, and a
  // second load would take those pictures for the scene's own list.
  if (*b_spritesFromFolder) LoadSpritesFromFolder();

  const XmlManager& store = XmlManager::instance();
  // Rows are gathered here and handed to item_dic only after the last one has passed, so the early
  // return below leaves the catalogue empty rather than half filled.
  std::unordered_map<std::string, Item> loaded;
  const int count = store.GetItemDataCount();
  for (int index = 0; index < count; ++index) {
    Item item;
    item.name = store.LoadItemDataByIndex(index, "Name");
    const std::string idText = store.LoadItemDataByIndex(index, "Id");
    const std::string typeText = store.LoadItemDataByIndex(index, "Type");
    const std::optional<int> id = ParseItemId(idText);
    const std::optional<ItemType> type = ParseItemType(typeText);
    // The first fault found is the one reported. The order also matters to the code: the typed
    // rows are looked up by name and type, so both must have passed before CheckTypedRows runs.
    std::string fault;
    if (!id)
      fault = fmt::format("Id \"{}\" is not a number", idText);
    else if (item.name.empty())
      fault = "no Name";
    else if (!type)
      fault = fmt::format("Type \"{}\" is no item type", typeText);
    else if (loaded.count(item.name))
      fault = "the Name is already taken";
    else
      fault = CheckTypedRows(store, item.name, *type);
    if (!fault.empty()) {
      engine::Log::error("{}: item table of {} refused (\"{}\"): {}", store.ItemDataPlace(index),
                         LoadingSceneManager::GetCurrentSceneName(), item.name, fault);
      return;
    }
    item.id = *id;
    item.type = *type;
    // Needs the type set above, which decides the part that is filled.
    item.LoadData();
    loaded.emplace(item.name, std::move(item));
  }
  item_dic = std::move(loaded);
}

bool ItemDataBase::ExistItem(const std::string& itemName) const {
  return item_dic.count(itemName) != 0;
}

Item ItemDataBase::GetItem(const std::string& itemName) const {
  const auto it = item_dic.find(itemName);
  return it != item_dic.end() ? it->second : Item{};
}

int ItemDataBase::GetItemId(const std::string& itemName) const {
  // An unknown name gives 0, which GetItemSprite answers with null, so the lookup by name needs no
  // check of its own.
  const auto it = item_dic.find(itemName);
  return it != item_dic.end() ? it->second.id : 0;
}

const engine::Sprite* ItemDataBase::GetItemSprite(int id) const {
  if (id < 1 || id > static_cast<int>(item_sprites.size())) return nullptr;
  return item_sprites[static_cast<size_t>(id - 1)];
}

const engine::Sprite* ItemDataBase::GetItemSprite(const std::string& itemName) const {
  return GetItemSprite(GetItemId(itemName));
}

}  // namespace zelloran
