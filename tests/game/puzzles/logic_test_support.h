// Shared set-up of the logic puzzle tests: a content folder that is the game's own, with the
// logic test room's rows for room 1 (its items, its item objects and its answers), its item
// pictures and, for the room tests, its scene in place of Room_001. The game's folders are
// linked rather than copied; only the tables, the item pictures and the scene are written.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace zelloran::testing {

inline const std::filesystem::path kLogicFixture =
    std::filesystem::path(ZELLORAN_TEST_CONTENT) / "puzzle_logic";

// A fresh folder in the temporary directory named after the running test.
inline std::filesystem::path LogicTestFolder(const char* prefix) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "-" + info->name();
  std::replace(name.begin(), name.end(), '/', '-');
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(dir);
  return dir;
}

// Links every entry of `from` into `to`, except the names in `skip`.
inline void LinkChildren(const std::filesystem::path& from, const std::filesystem::path& to,
                         const std::vector<std::string>& skip = {}) {
  std::filesystem::create_directories(to);
  for (const auto& entry : std::filesystem::directory_iterator(from)) {
    const std::string name = entry.path().filename().string();
    if (std::find(skip.begin(), skip.end(), name) != skip.end()) continue;
    std::filesystem::create_symlink(entry.path(), to / name);
  }
}

// Puts the fixture's Room_001 element of a table in place of the table's own.
inline void ReplaceRoom001Rows(const std::filesystem::path& table,
                               const std::filesystem::path& fixtureTable) {
  pugi::xml_document doc, rows;
  ASSERT_TRUE(doc.load_file(table.c_str())) << table;
  ASSERT_TRUE(rows.load_file(fixtureTable.c_str())) << fixtureTable;
  pugi::xml_node root = doc.document_element();
  while (pugi::xml_node old = root.child("Room_001")) root.remove_child(old);
  root.append_copy(rows.document_element().child("Room_001"));
  ASSERT_TRUE(doc.save_file(table.c_str()));
}

// The game's content in `content` with the logic test room's rows and pictures, and its
// scene as Room_001 when `withScene`.
inline void MakeLogicContent(const std::filesystem::path& content, bool withScene) {
  namespace fs = std::filesystem;
  const fs::path game = ZELLORAN_CONTENT_DIR;
  LinkChildren(game, content, {"tables", "sprites", "scenes"});
  fs::copy(game / "tables", content / "tables", fs::copy_options::recursive);
  for (const char* table : {"ItemData", "ObjectData", "PuzzleData"})
    ReplaceRoom001Rows(content / "tables" / (std::string(table) + ".xml"),
                       kLogicFixture / (std::string(table) + ".xml"));
  LinkChildren(game / "sprites", content / "sprites", {"items"});
  if (fs::exists(game / "sprites" / "items"))
    LinkChildren(game / "sprites" / "items", content / "sprites" / "items", {"Room_001"});
  fs::create_directories(content / "sprites" / "items");
  fs::copy(kLogicFixture / "items", content / "sprites" / "items" / "Room_001");
  LinkChildren(game / "scenes", content / "scenes",
               withScene ? std::vector<std::string>{"Room_001.xml"} : std::vector<std::string>{});
  if (withScene) fs::copy_file(kLogicFixture / "Room_001.xml", content / "scenes" / "Room_001.xml");
}

}  // namespace zelloran::testing
