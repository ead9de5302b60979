// The default room services and the switch to installed ones.
#include "game/core/RoomServices.h"

#include "game/core/UIManager.h"
#include "game/core/XmlManager.h"
#include "game/items/Inventory.h"
#include "game/items/ItemDataBase.h"
#include "game/items/UI_AcquireItem.h"
#include "game/progress/HintMangager.h"
#include "game/progress/QuestManager.h"
#include "game/screens/StageSelectSceneManager.h"
#include "game/services/GPGSManager.h"

namespace zelloran {
namespace {

// Routes each room step to the subsystem that serves it, through virtual methods so that an
// installed object can answer instead. Callers go through instance(), which picks the installed
// object or the built-in defaults on each call, so a change made by Install takes effect from the
// next call. The object behind this pointer is not owned: it must outlive its installation, or be
// taken out with Install(nullptr) first.
RoomServices* g_installed = nullptr;

}  // namespace

RoomServices& RoomServices::instance() {
  static RoomServices defaults;
  return g_installed ? *g_installed : defaults;
}

void RoomServices::Install(RoomServices* services) { g_installed = services; }

void RoomServices::LoadItemCatalogue() {
  if (ItemDataBase* catalogue = ItemDataBase::instance()) catalogue->LoadData();
}

void RoomServices::InitInventory() { Inventory::instance().Init(); }

void RoomServices::AddStartingItem(const std::string& itemName) {
  Inventory::instance().AddItem(itemName, false);
}

void RoomServices::InitHints() { HintMangager::instance().Init(); }

void RoomServices::CheckQuestForStageClear(int room, int clearCount) {
  QuestManager::instance().CheckQuestForStageClear(room, clearCount);
}

void RoomServices::UnlockAchievementStageClear(int room) {
  GPGSManager::UnlockAchievementStageClear(room);
}

void RoomServices::UnlockAchievementOpenHint(int count) {
  GPGSManager::UnlockAchievementOpenHint(count);
}

void RoomServices::SetClearEffectRoom(int room) {
  StageSelectSceneManager::needClearEffectRoom = room;
}

void RoomServices::ClearInventory() { Inventory::instance().Clear(); }

// Without a hub in the scene, or with no display set on it, the picture is dropped and not kept
// for later.
void RoomServices::RegistItemSprite(const engine::Sprite* itemSprite) {
  if (UIManager* ui = UIManager::instance(); ui && ui->ui_acquireItem)
    ui->ui_acquireItem->RegistItemSprite(itemSprite);
}

// Anything but "true" in any letter case reads as false, so an absent flag means no tutorial.
bool RoomServices::IsTutorialNeeded() {
  return ParseBool(XmlManager::instance().LoadSavedData("Room", "NeedTutorial"));
}

}  // namespace zelloran
