// Showing the not-saving line.
#include "game/services/NotSavedBanner.h"

#include "game/core/XmlManager.h"

namespace zelloran {

void NotSavedBanner::Awake() {
  gameObject()->SetActive(!XmlManager::SaveToDisk() || XmlManager::RunningStoreHasFailedWrites());
}

}  // namespace zelloran
