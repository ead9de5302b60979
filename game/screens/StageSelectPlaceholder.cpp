// The stand-in title and stage-select screens.
#include "game/screens/StageSelectPlaceholder.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "game/core/CoreComponents.h"
#include "game/core/GameController.h"
#include "game/core/LoadingSceneManager.h"
#include "game/core/TextDataManager.h"

namespace zelloran {
namespace {

// Turns a room number or a start tap into a scene change through LoadingSceneManager. Both
// components register their message handlers in the constructor, and their Awake prepares what the
// screen needs: room labels here, player data on the title.
constexpr int kRoomCount = 13;

}  // namespace

StageSelectPlaceholder::StageSelectPlaceholder() {
  RegisterIntMessage("EnterRoom", [this](int room) { EnterRoom(room); });
}

std::string StageSelectPlaceholder::RoomSceneName(int room) {
  // A fixed 0 comes before two padded digits: room 3 gives "Room_003", room 13 gives "Room_013".
  return fmt::format("Room_0{:02}", room);
}

void StageSelectPlaceholder::EnterRoom(int room) {
  // Out-of-range numbers are dropped before the current room is touched.
  if (room < 1 || room > kRoomCount) return;
  GameController::curRoom(room);
  LoadingSceneManager::LoadScene(RoomSceneName(room), true);
}

void StageSelectPlaceholder::Awake() {
  const TextDataManager& texts = TextDataManager::instance();
  for (size_t k = 0; k < room_texts.size(); ++k) {
    const int room = static_cast<int>(k) + 1;
    // An empty entry is skipped but still counts, so later labels keep their room numbers.
    if (room_texts[k])
      room_texts[k]->text(fmt::format("{}  {}", room, texts.GetSceneTitleMessage(room)));
  }
}

TitlePlaceholder::TitlePlaceholder() {
  RegisterMessage("ClickStart", [this] { ClickStart(); });
}

void TitlePlaceholder::Awake() { LoadPlayerDataAsTitleWould(); }

void TitlePlaceholder::ClickStart() {
  // A second tap while the scene change is pending would only restart the same change.
  if (m_started) return;
  m_started = true;
  LoadingSceneManager::LoadScene("StageSelectScene", true);
}

}  // namespace zelloran
