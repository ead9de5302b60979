// The checks of one room, grouped by what they look at, over a shared view of the room's
// content: its scene document, its parts of the content tables and save template, and its
// item catalogue. Internal to the linter.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/contentlint/LintSupport.h"
#include "game/contentlint/ResourceCheck.h"
#include "game/items/Item.h"

namespace zelloran::contentlint {

struct CatalogueItem {
  int id = 0;
  ItemType type = ItemType::None;
  pugi::xml_node row;
  int index = 0;  // the row's position in the table
};

struct RoomContent {
  int room = 0;
  std::string scene;  // "Room_002"
  const SceneDocument& model;
  const XmlFile& objectData;
  const XmlFile& itemData;
  const XmlFile& storyData;
  const XmlFile& puzzleData;
  const XmlFile& saveData;
  Findings& findings;
  // The component fields that name sprites or sounds rather than items or objects.
  const ResourceFields& resourceFields;
  // The catalogue rows that read as items, by name; filled by CheckCatalogue.
  std::map<std::string, CatalogueItem, std::less<>> items;

  // The room's element of a table: <Root><Room_0nn>; null when the file or element is missing.
  pugi::xml_node RoomPart(const XmlFile& table) const;
  pugi::xml_node HintList() const;
  bool IsItem(std::string_view name) const { return items.count(name) != 0; }
  // The catalogue in table order.
  std::vector<std::pair<std::string, CatalogueItem>> ItemsInOrder() const;
  // `where` at fault because it names `name`, which is not an item of the room.
  void UnknownItem(const XmlFile& file, pugi::xml_node node, const std::string& where,
                   std::string_view name, std::string_view role);
  void UnknownItem(const SourceFile& file, pugi::xml_node node, const std::string& where,
                   std::string_view name, std::string_view role);
  void UnknownItem(const SceneObject& node, const std::string& where, std::string_view name,
                   std::string_view role);
};

// Every object, child and item the game's rule tables name for the room; the start states
// those rules need (phased objects with a rule, doors that start shut with an "Exit").
void CheckRuleTables(RoomContent& room);
// The item catalogue, its pictures, notes, recipes and parts; the item objects' drops and
// covers; item names in scene fields. Fills room.items first.
void CheckCatalogue(RoomContent& room);
void CheckItems(RoomContent& room);
// Object messages, story lines, note texts and scene texts in all ten languages.
void CheckTexts(RoomContent& room);
// Puzzle hosts, their panels and answers.
void CheckPuzzles(RoomContent& room);
// The room's hint list against the hint page holders and the scene.
void CheckHints(RoomContent& room);

}  // namespace zelloran::contentlint
