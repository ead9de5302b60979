// The tests' content folder made of links to a small stand-in for the game's content: a
// fixture takes a room's place (scene, table rows, item pictures) while the game's own files
// stay as they were, every other entry still names the game's, and a fixture table that
// lacks the room is reported rather than leaving the room without rows.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/game/core/FixtureContent.h"
#include "tests/game/core/TestFolder.h"

namespace zelloran::testing {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The room elements of a table in order, each with its "From" mark: "Room_001=game;...".
std::string RoomsIn(const fs::path& table) {
  pugi::xml_document doc;
  if (!doc.load_file(table.c_str())) return "<unreadable>";
  std::string rooms;
  for (pugi::xml_node room : doc.document_element().children())
    rooms += std::string(room.name()) + "=" + room.attribute("From").value() + ";";
  return rooms;
}

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

class FixtureContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = TestFolder("fixture-content");
    game = base / "game";
    fixture = base / "fixture";
    // The game: rooms 1 and 2 in two tables (room 1 twice in the first), a scene each, two
    // pictures for room 1 and one for room 2, and folders nothing replaces.
    gameFiles = {
        {"tables/ItemData.xml",
         "<ItemData><Room_001 From=\"game\"/><Room_002 From=\"game\"/>"
         "<Room_001 From=\"game, again\"/></ItemData>"},
        {"tables/ObjectData.xml", "<ObjectData><Room_001 From=\"game\"/></ObjectData>"},
        {"tables/StoryData.xml", "<StoryData/>"},
        {"scenes/Room_001.xml", "<Scene from=\"game\"/>"},
        {"scenes/Room_002.xml", "<Scene from=\"game\"/>"},
        {"sprites/items/Room_001/00.svg", "game 00"},
        {"sprites/items/Room_001/01.svg", "game 01"},
        {"sprites/items/Room_002/00.svg", "game room 2"},
        {"sprites/ui/white.svg", "white"},
        {"sounds/click.wav", "click"},
    };
    for (const auto& [file, text] : gameFiles) Write(game / file, text);
    Write(fixture / "ItemData.xml", "<ItemData><Room_001 From=\"fixture\"/></ItemData>");
    Write(fixture / "Room_001.xml", "<Scene from=\"fixture\"/>");
    Write(fixture / "items" / "00.svg", "fixture 00");
  }

  void TearDown() override { fs::remove_all(base); }

  // Every file of the game as it was written.
  void ExpectGameUnchanged() {
    for (const auto& [file, text] : gameFiles) {
      EXPECT_FALSE(fs::is_symlink(game / file)) << file;
      EXPECT_EQ(Read(game / file), text) << file;
    }
  }

  fs::path base, game, fixture;
  std::map<std::string, std::string> gameFiles;
};

TEST_F(FixtureContentTest, ReplacesOnlyTheRoomsEntriesAndLinksTheRest) {
  FixtureContent content(base / "content", fixture, game);
  content.Scene(1);
  content.Rows(1, {"ItemData"});
  content.ItemPictures(1, "items");
  const fs::path root = content.root();

  // What the fixture replaced is real and the fixture's.
  for (const char* own : {"scenes/Room_001.xml", "tables/ItemData.xml", "sprites/items/Room_001",
                          "sprites/items/Room_001/00.svg"})
    EXPECT_FALSE(fs::is_symlink(root / own)) << own;
  EXPECT_EQ(Read(root / "scenes/Room_001.xml"), "<Scene from=\"fixture\"/>");
  EXPECT_EQ(Read(root / "sprites/items/Room_001/00.svg"), "fixture 00");
  EXPECT_FALSE(fs::exists(root / "sprites/items/Room_001/01.svg"))
      << "the game's pictures for the room are all gone";

  // The room's rows are the fixture's, every copy of the game's gone; room 2 keeps its own.
  EXPECT_EQ(RoomsIn(root / "tables/ItemData.xml"), "Room_002=game;Room_001=fixture;");

  // Everything else still names the game's own.
  for (const char* linked : {"sounds", "tables/ObjectData.xml", "tables/StoryData.xml",
                             "scenes/Room_002.xml", "sprites/ui", "sprites/items/Room_002"})
    EXPECT_TRUE(fs::is_symlink(root / linked)) << linked;
  EXPECT_EQ(Read(root / "sprites/items/Room_002/00.svg"), "game room 2");
  EXPECT_EQ(Read(root / "sounds/click.wav"), "click");

  ExpectGameUnchanged();
  // Removing the folder removes the links, not the game's files.
  fs::remove_all(root);
  ExpectGameUnchanged();
}

TEST_F(FixtureContentTest, RowsForTwoRoomsFromOneFixtureTableKeepBoth) {
  Write(fixture / "ItemData.xml",
        "<ItemData><Room_001 From=\"fixture\"/><Room_002 From=\"fixture\"/></ItemData>");
  FixtureContent content(base / "content", fixture, game);
  for (int room : {1, 2}) content.Rows(room, {"ItemData"});

  EXPECT_EQ(RoomsIn(content.root() / "tables/ItemData.xml"), "Room_001=fixture;Room_002=fixture;");
  ExpectGameUnchanged();
}

TEST_F(FixtureContentTest, PicturesFolderIsMadeWhereTheGameHasNone) {
  fs::remove_all(game / "sprites" / "items");
  FixtureContent content(base / "content", fixture, game);
  content.ItemPictures(1, "items");
  EXPECT_EQ(Read(content.root() / "sprites/items/Room_001/00.svg"), "fixture 00");
  EXPECT_TRUE(fs::is_symlink(content.root() / "sprites/ui"));
  EXPECT_FALSE(fs::exists(game / "sprites" / "items"));
}

TEST_F(FixtureContentTest, FixtureTableWithoutTheRoomIsAFatalFailure) {
  FixtureContent content(base / "content", fixture, game);
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter intercept(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    content.Rows(2, {"ItemData"});
  }
  ASSERT_EQ(failures.size(), 1);
  EXPECT_TRUE(failures.GetTestPartResult(0).fatally_failed());
  EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("has no Room_002"),
            std::string::npos)
      << failures.GetTestPartResult(0).message();
}

}  // namespace
}  // namespace zelloran::testing
