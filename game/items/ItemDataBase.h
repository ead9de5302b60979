// The item catalogue of the room being played: every item of the room's table by name, and
// the room's item pictures by item number. Filled once per room start, read-only after.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "game/items/Item.h"

namespace engine {
struct Sprite;
}

namespace zelloran {

class ItemDataBase : public engine::Component {
 public:
  ENGINE_COMPONENT(ItemDataBase)

  // The catalogue of the current room scene; looked up again once the remembered one is
  // gone. Null outside room scenes.
  static ItemDataBase* instance();

  // The room's pictures; the one of item number id is at position id - 1. Set in the
  // scene data; when the scene lists none, LoadData takes them from the room's picture
  // folder (ItemSpriteName).
  std::vector<const engine::Sprite*> item_sprites;

  // Empties the catalogue and refills it from the current room's table. A table with a
  // broken row is refused as a whole: one error line names the room and the row, and the
  // room plays with an empty catalogue.
  void LoadData();
  bool ExistItem(const std::string& itemName) const;
  // The name must exist (ask ExistItem first); a copy of the record.
  Item GetItem(const std::string& itemName) const;
  int GetItemId(const std::string& itemName) const;
  // Null for a number without a picture.
  const engine::Sprite* GetItemSprite(int id) const;
  const engine::Sprite* GetItemSprite(const std::string& itemName) const;

  // The picture of item number id in a room's picture folder: "items/Room_005/00" is the
  // one of item 1 of room 5.
  static std::string ItemSpriteName(const std::string& sceneName, int id);

  void Awake() override;
  void OnDestroy() override;

 private:
  void LoadSpritesFromFolder();

  static ItemDataBase* _instance;
  std::unordered_map<std::string, Item> item_dic;
  std::optional<bool> b_spritesFromFolder;
};

}  // namespace zelloran
