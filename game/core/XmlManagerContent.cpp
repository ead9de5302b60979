// The content readers of the store: story lines, object, item, puzzle, shop and general
// texts. Everything per room is read below the element named after the current scene.
#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/core/LoadingSceneManager.h"
#include "game/core/XmlManager.h"

namespace zelloran {
namespace {

// Reads one attribute per language, named by LanguageName, so the Language values have to run from
// 0 to kLanguageCount - 1 without gaps. A null node needs no check by the callers: pugixml gives
// an empty value for an attribute that cannot be found, and the message then holds empty texts.
Message ReadMessage(pugi::xml_node node) {
  Message m;
  for (int i = 0; i < kLanguageCount; ++i) {
    const auto language = static_cast<Language>(i);
    m.Set(language, node.attribute(std::string(LanguageName(language)).c_str()).value());
  }
  return m;
}

// The 1-based line of byte `offset` in `text`.
int LineAt(std::string_view text, ptrdiff_t offset) {
  const size_t end = std::min(static_cast<size_t>(std::max<ptrdiff_t>(offset, 0)), text.size());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + end, '\n'));
}

// A table that is not well-formed is refused whole: pugixml keeps what it read before the
// fault, and a file cut short would otherwise serve its first rooms and silently lack the
// rest. The log line names the file and line, the way an editor shows them.
void LoadTable(const char* name, pugi::xml_document& doc, std::vector<size_t>* newlines = nullptr) {
  // Emptied before anything can fail, so that every early return leaves an empty document, in
  // which the readers find no elements.
  doc.reset();
  if (newlines) newlines->clear();
  const std::string file = fmt::format("tables/{}.xml", name);
  const std::optional<std::string> text = engine::Resources::LoadText(name);
  if (!text) {
    engine::Log::error("{}: the content table is missing", file);
    return;
  }
  // load_buffer parses a copy of its own, so the document does not depend on the text, which is
  // gone when this function returns.
  if (pugi::xml_parse_result r = doc.load_buffer(text->data(), text->size()); !r) {
    doc.reset();
    engine::Log::error("{}:{}: the content table is not well-formed ({}); it is refused", file,
                       LineAt(*text, r.offset), r.description());
    return;
  }
  // The readers begin their paths with the root's name. Under another root every lookup would come
  // back empty without a word in the log.
  if (std::string_view(doc.document_element().name()) != name) {
    // Taken before the reset, which destroys the nodes that the offset is read from.
    const int line = doc.document_element() ? LineAt(*text, doc.document_element().offset_debug())
                                            : LineAt(*text, static_cast<ptrdiff_t>(text->size()));
    doc.reset();
    engine::Log::error("{}:{}: the content table has no <{}> root element; it is refused", file,
                       line, name);
    return;
  }
  // Collected for an accepted table only, and in ascending order, which the binary search in
  // ItemDataPlace depends on.
  if (newlines)
    for (size_t i = 0; i < text->size(); ++i)
      if ((*text)[i] == '\n') newlines->push_back(i);
}

// The current room's part of a content document.
pugi::xml_node RoomPart(const pugi::xml_document& doc, const char* root) {
  // The scene name is asked for at each call, so the same reader answers for another room once the
  // scene changes. A room without an element in the table gives a null node, which the readers
  // pass on as empty values or a count of 0.
  return SelectPath(doc, std::string(root) + "/" + LoadingSceneManager::GetCurrentSceneName());
}

}  // namespace

pugi::xml_node SelectPath(pugi::xml_node from, std::string_view path) {
  pugi::xml_node node = from;
  size_t start = 0;
  // With "<=" a trailing "/" still gets its turn: for "A/" the second round starts at 2, the size,
  // finds an empty step and returns null. After a proper last step, start is size + 1 and the loop
  // ends.
  while (node && start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (end == start) return {};
    node = node.child(std::string(path.substr(start, end - start)).c_str());
    start = end + 1;
  }
  return node;
}

pugi::xml_node ElementAt(pugi::xml_node parent, int index) {
  if (index < 0) return {};
  // The index goes down on elements only, since the type test comes first. With index 1 and the
  // children A, a comment and B, A lowers it to 0, the comment leaves it alone and B is returned.
  for (pugi::xml_node child : parent.children())
    if (child.type() == pugi::node_element && index-- == 0) return child;
  return {};
}

int ElementCount(pugi::xml_node parent) {
  int n = 0;
  for (pugi::xml_node child : parent.children())
    if (child.type() == pugi::node_element) ++n;
  return n;
}

void XmlManager::LoadContentTables() {
  LoadTable("StoryData", storyData_xmlDoc);
  LoadTable("ObjectData", objectData_xmlDoc);
  LoadTable("ItemData", itemData_xmlDoc, &itemData_newlines);
  LoadTable("PuzzleData", puzzleData_xmlDoc);
  LoadTable("ShopData", shopData_xmlDoc);
  LoadTable("TextData", textData_xmlDoc);
}

std::vector<std::string> XmlManager::LoadStoryDatas() const {
  // The stored name, not the in-memory language: the two agree once the title has loaded
  // the player data.
  const std::string language = LoadSavedData("Option", "Language");
  std::vector<std::string> lines;
  if (language.empty()) return lines;
  for (pugi::xml_node line : RoomPart(storyData_xmlDoc, "StoryData").children(language.c_str()))
    lines.emplace_back(line.attribute("Content").value());
  return lines;
}

// Counts the way ElementAt does, so 0 to count - 1 are the valid indexes for the two readers
// below; any other index gives them an empty string.
int XmlManager::GetObjectMessageDataCount() const {
  return ElementCount(RoomPart(objectData_xmlDoc, "ObjectData").child("Obj_Message"));
}

std::string XmlManager::LoadObjectMessageNameByIndex(int index) const {
  return ElementAt(RoomPart(objectData_xmlDoc, "ObjectData").child("Obj_Message"), index).name();
}

std::string XmlManager::LoadObjectMessageDataByIndex(int index, const std::string& data) const {
  return ElementAt(RoomPart(objectData_xmlDoc, "ObjectData").child("Obj_Message"), index)
      .attribute(data.c_str())
      .value();
}

std::optional<std::string> XmlManager::LoadObjectData(const std::string& objType,
                                                      const std::string& objName,
                                                      const std::string& data) const {
  const pugi::xml_node object =
      RoomPart(objectData_xmlDoc, "ObjectData").child(objType.c_str()).child(objName.c_str());
  const pugi::xml_attribute attr = object.attribute(data.c_str());
  // A missing room, kind or object also ends here, because a lookup on a null node gives a null
  // attribute. So does an object that lacks this attribute, while one stored as empty returns an
  // empty string.
  if (!attr) return std::nullopt;
  return std::string(attr.value());
}

// Door and empty messages are read from Common_Message, beside the room elements, so they do not
// depend on the current scene.
Message XmlManager::LoadDoorMessage(const std::string& type) const {
  return ReadMessage(SelectPath(objectData_xmlDoc, "ObjectData/Common_Message/Door/" + type));
}

std::vector<Message> XmlManager::LoadEmptyMessage() const {
  std::vector<Message> messages;
  for (pugi::xml_node child :
       SelectPath(objectData_xmlDoc, "ObjectData/Common_Message/Empty").children())
    if (child.type() == pugi::node_element) messages.push_back(ReadMessage(child));
  return messages;
}

// The rows sit in an element with the same name as the root: ItemData, then the scene, then
// ItemData again.
int XmlManager::GetItemDataCount() const {
  return ElementCount(RoomPart(itemData_xmlDoc, "ItemData").child("ItemData"));
}

std::string XmlManager::ItemDataPlace(int index) const {
  const pugi::xml_node row =
      ElementAt(RoomPart(itemData_xmlDoc, "ItemData").child("ItemData"), index);
  const ptrdiff_t offset = row ? row.offset_debug() : -1;
  if (offset < 0) return "tables/ItemData.xml";
  const auto before = std::lower_bound(itemData_newlines.begin(), itemData_newlines.end(),
                                       static_cast<size_t>(offset));
  return fmt::format("tables/ItemData.xml:{}", 1 + (before - itemData_newlines.begin()));
}

std::string XmlManager::LoadItemDataByIndex(int index, const std::string& data) const {
  return ElementAt(RoomPart(itemData_xmlDoc, "ItemData").child("ItemData"), index)
      .attribute(data.c_str())
      .value();
}

std::string XmlManager::LoadItemNoteData(const std::string& itemName,
                                         const std::string& language) const {
  return RoomPart(itemData_xmlDoc, "ItemData")
      .child("NoteData")
      .child(itemName.c_str())
      .child(language.c_str())
      .attribute("Information")
      .value();
}

// An item with several recipes has one element of its name for each, so siblings of the same name
// are counted here and not treated as duplicates.
int XmlManager::LoadItemCombinationRecipeCount(const std::string& itemName) const {
  int n = 0;
  for ([[maybe_unused]] pugi::xml_node recipe :
       RoomPart(itemData_xmlDoc, "ItemData").child("CombinationData").children(itemName.c_str()))
    ++n;
  return n;
}

std::string XmlManager::LoadItemCombinationData(const std::string& itemName, int index,
                                                const std::string& data) const {
  // Counts down over the recipes of this item alone: index 1 passes the first and returns the
  // second. A negative index or one past the last recipe gives an empty string.
  for (pugi::xml_node recipe :
       RoomPart(itemData_xmlDoc, "ItemData").child("CombinationData").children(itemName.c_str()))
    if (index-- == 0) return recipe.attribute(data.c_str()).value();
  return {};
}

std::string XmlManager::LoadItemDismantleData(const std::string& itemName) const {
  return RoomPart(itemData_xmlDoc, "ItemData")
      .child("DismantleData")
      .child(itemName.c_str())
      .attribute("Data")
      .value();
}

std::string XmlManager::LoadPuzzleSolution(const std::string& puzzleType,
                                           const std::string& objectName) const {
  return RoomPart(puzzleData_xmlDoc, "PuzzleData")
      .child(puzzleType.c_str())
      .child(objectName.c_str())
      .attribute("Solution")
      .value();
}

// Prices are read directly below the root and are the same in every room. An empty tap or product
// makes an empty path step, which SelectPath answers with null, so the price is empty.
std::string XmlManager::LoadShopData(const std::string& tap, const std::string& product) const {
  return SelectPath(shopData_xmlDoc, "ShopData/" + tap + "/" + product).attribute("Price").value();
}

Message XmlManager::LoadTextData(const std::string& type, int index) const {
  Message m = ReadMessage(ElementAt(SelectPath(textData_xmlDoc, "TextData/" + type), index));
  // Changes the returned copy only; the document keeps its "/".
  for (char& c : m.korea)
    if (c == '/') c = '\n';
  return m;
}

// Unlike LoadTextData, this leaves a "/" in the Korean text as it is.
Message XmlManager::LoadTextDataByName(const std::string& type, const std::string& name) const {
  return ReadMessage(SelectPath(textData_xmlDoc, "TextData/" + type + "/" + name));
}

}  // namespace zelloran
