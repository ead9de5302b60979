// A content folder of a test's own: the game's content, linked entry by entry rather than
// copied, in which a fixture folder stands in for chosen rooms with its scene, its rows of
// chosen tables and its item pictures. Only what the fixture replaces is written. Every
// folder on the way to a replaced entry becomes a real folder of links, and a replaced
// file is never a link, so nothing is ever written through a link into the game's files.
// Removing the folder (std::filesystem::remove_all) removes the links, not what they name.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <pugixml.hpp>
#include <string>
#include <utility>

#include "game/core/XmlManager.h"

namespace zelloran::testing {

class FixtureContent {
 public:
  // Empties `root` and fills it with links to each entry of `game`; `fixture` is the folder
  // the replacements are taken from. The links name `game` by its absolute path.
  FixtureContent(std::filesystem::path root, std::filesystem::path fixture,
                 std::filesystem::path game = ZELLORAN_CONTENT_DIR)
      : m_root(std::move(root)),
        m_fixture(std::move(fixture)),
        m_game(std::filesystem::absolute(game)) {
    std::filesystem::remove_all(m_root);
    LinkEntries(m_game, m_root);
  }

  const std::filesystem::path& root() const { return m_root; }

  // The fixture's "Room_NNN.xml" as the scene of room `room`.
  void Scene(int room) {
    const std::string file = RoomElementName(room) + ".xml";
    const std::filesystem::path to = Unlinked(std::filesystem::path("scenes") / file);
    std::filesystem::remove(to);
    std::filesystem::copy_file(m_fixture / file, to);
  }

  // In each of `tables` ("ItemData" for tables/ItemData.xml), the room's element taken from
  // the fixture's table of that name in place of the game's; the other rooms keep theirs.
  void Rows(int room, std::initializer_list<const char*> tables) {
    const std::string tag = RoomElementName(room);
    for (const char* table : tables) {
      const std::string file = std::string(table) + ".xml";
      const std::filesystem::path to = Unlinked(std::filesystem::path("tables") / file);
      if (std::filesystem::is_symlink(to)) {
        std::filesystem::remove(to);
        std::filesystem::copy_file(m_game / "tables" / file, to);
      }
      const std::filesystem::path from = m_fixture / file;
      pugi::xml_document doc, rows;
      ASSERT_TRUE(doc.load_file(to.c_str())) << to;
      ASSERT_TRUE(rows.load_file(from.c_str())) << from;
      const pugi::xml_node fixtureRows = rows.document_element().child(tag.c_str());
      ASSERT_TRUE(fixtureRows) << from << " has no " << tag;
      pugi::xml_node top = doc.document_element();
      while (pugi::xml_node old = top.child(tag.c_str())) top.remove_child(old);
      top.append_copy(fixtureRows);
      ASSERT_TRUE(doc.save_file(to.c_str())) << to;
    }
  }

  // The pictures in the fixture's folder `pictures` as the item pictures of room `room`, in
  // place of all of the game's own for that room.
  void ItemPictures(int room, const std::filesystem::path& pictures) {
    const std::filesystem::path to =
        Unlinked(std::filesystem::path("sprites") / "items" / RoomElementName(room));
    std::filesystem::remove_all(to);
    std::filesystem::copy(m_fixture / pictures, to, std::filesystem::copy_options::recursive);
  }

 private:
  static void LinkEntries(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from))
      std::filesystem::create_symlink(entry.path(), to / entry.path().filename());
  }

  // The full path of `relative` below the root, each folder on the way made a real folder
  // (its entries links to the game's, or empty where the game has no such folder). The entry
  // itself is left as it is: a link, a real entry or nothing.
  std::filesystem::path Unlinked(const std::filesystem::path& relative) const {
    std::filesystem::path at = m_root;
    std::filesystem::path game = m_game;
    for (const std::filesystem::path& part : relative.parent_path()) {
      at /= part;
      game /= part;
      if (std::filesystem::is_symlink(at)) {
        std::filesystem::remove(at);
        LinkEntries(game, at);
      } else {
        std::filesystem::create_directories(at);
      }
    }
    return at / relative.filename();
  }

  std::filesystem::path m_root;
  std::filesystem::path m_fixture;
  std::filesystem::path m_game;
};

}  // namespace zelloran::testing
