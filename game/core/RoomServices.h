// The steps of a room's life that the play controller and the UI hub call at their fixed
// places in the room's state actions, gathered here so that tests can install their own.
// The item catalogue and the inventory are served by the items subsystem, the hints and
// the quests by the progress subsystem, the achievements by the services subsystem.
// IsTutorialNeeded answers from the saved "NeedTutorial" flag exactly as the tutorial will.
#pragma once

#include <string>

namespace engine {
struct Sprite;
}

namespace zelloran {

class RoomServices {
 public:
  virtual ~RoomServices() = default;

  // The hooks in use: the defaults, or the ones installed with Install.
  static RoomServices& instance();
  // Installs `services` (not owned) in place of the defaults; nullptr restores them.
  static void Install(RoomServices* services);

  // --- entering a room (Init) ---
  // The item catalogue of the current room.
  virtual void LoadItemCatalogue();
  // The current room's hints from the save store.
  virtual void InitHints();
  // An empty inventory.
  virtual void InitInventory();
  // A starting item, added without the acquire effect.
  virtual void AddStartingItem(const std::string& itemName);

  // --- playing (Play) ---
  // Whether the first-room tutorial is still to be done.
  virtual bool IsTutorialNeeded();

  // --- clearing (Clear) ---
  // The quests learn of the clear and the new total.
  virtual void CheckQuestForStageClear(int room, int clearCount);
  // The stage-select screen plays the clear effect on this room's card when it next
  // opens.
  virtual void SetClearEffectRoom(int room);
  // The achievement for clearing this room.
  virtual void UnlockAchievementStageClear(int room);

  // --- hints ---
  // The achievements for hints bought, with the new total.
  virtual void UnlockAchievementOpenHint(int count);

  // --- leaving (Exit) ---
  // The inventory is emptied.
  virtual void ClearInventory();

  // --- the UI hub ---
  // The item-acquired display queues the picture of an item just added.
  virtual void RegistItemSprite(const engine::Sprite* itemSprite);
};

}  // namespace zelloran
