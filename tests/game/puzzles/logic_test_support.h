// Shared set-up of the logic puzzle tests: a content folder that is the game's own, with the
// logic test room's rows for room 1 (its items, its item objects and its answers), its item
// pictures and, for the room tests, its scene in place of Room_001.
#pragma once

#include <filesystem>
#include <string>

#include "tests/game/core/FixtureContent.h"

namespace zelloran::testing {

// The game's content in `content` with the logic test room's rows and pictures, and its
// scene as Room_001 when `withScene`.
inline void MakeLogicContent(const std::filesystem::path& content, bool withScene) {
  FixtureContent fixture(content, std::string(ZELLORAN_TEST_CONTENT) + "/puzzle_logic");
  fixture.Rows(1, {"ItemData", "ObjectData", "PuzzleData"});
  fixture.ItemPictures(1, "items");
  if (withScene) fixture.Scene(1);
}

}  // namespace zelloran::testing
