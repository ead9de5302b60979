// The default room services and the switch to installed ones.
#include "game/core/RoomServices.h"

#include "game/core/XmlManager.h"

namespace zelloran {
namespace {

RoomServices* g_installed = nullptr;

}  // namespace

RoomServices& RoomServices::instance() {
  static RoomServices defaults;
  return g_installed ? *g_installed : defaults;
}

void RoomServices::Install(RoomServices* services) { g_installed = services; }

bool RoomServices::IsTutorialNeeded() {
  return ParseBool(XmlManager::instance().LoadSavedData("Room", "NeedTutorial"));
}

}  // namespace zelloran
