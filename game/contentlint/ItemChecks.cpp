// The room's items: catalogue rows the game accepts, one picture per item, note pictures,
// recipes and parts made of items, item objects that drop items, covered items that their
// cover shows, and item names written into scene fields.
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <set>

#include "engine/assets/Resources.h"
#include "game/contentlint/RoomChecks.h"
#include "game/items/Item.h"
#include "game/items/ItemDataBase.h"

namespace zelloran::contentlint {
namespace {

// Cross-checks a room's item table with the scene and object rows that refer to it, and writes the
// mismatches to r.findings. CheckCatalogue reads the table first and keeps the rows it accepts in
// r.items. The passes that CheckItems runs then compare those items with pictures, note pictures,
// drops, covers, recipes and names in scene fields, so CheckCatalogue has to come before
// CheckItems. The passes share nothing but the RoomContent they are given, and a fault found by
// one does not stop the next. Recipes, parts and drops refer to items by name, while pictures are
// matched by Id.
bool IsElement(pugi::xml_node n) { return n.type() == pugi::node_element; }

// Names that are items by their form: scene fields name objects by path and resources by
// folder, never with these beginnings.
bool LooksLikeItem(std::string_view token) {
  return token.starts_with("item_") || token.starts_with("four_key_") || token == "remoteON";
}

// `index` is the 0-based position among the row elements, so the first row reads "row 0" although
// its Id should be 1. The name is quoted so that an empty one still shows up in the message.
std::string ItemRowWhere(const std::string& scene, int index, std::string_view name) {
  return fmt::format("ItemData/{}/ItemData row {} ({})", scene, index, Quoted(name));
}

}  // namespace

// Walks the rows once to fill r.items, then goes over the accepted items to look for the recipe or
// parts their type calls for. The second step needs the finished map, and a row refused in the
// first step is not examined again there.
void CheckCatalogue(RoomContent& r) {
  const pugi::xml_node part = r.RoomPart(r.itemData);
  // Without the room's element there are no rows to judge, so one finding stands for the whole
  // table and r.items gains nothing.
  if (!part) {
    r.findings.At(r.itemData, r.itemData.root(), "ItemData/" + r.scene,
                  fmt::format("no <{}> element", r.scene),
                  fmt::format("<{}><ItemData> … </ItemData></{}>", r.scene, r.scene));
    return;
  }
  const std::string refused = "; the game refuses the room's whole item table";
  int index = 0;
  for (pugi::xml_node row : part.child("ItemData").children()) {
    if (!IsElement(row)) continue;
    const std::string name = row.attribute("Name").value();
    const std::string where = ItemRowWhere(r.scene, index, name);
    const std::optional<int> id = ParseItemId(row.attribute("Id").value());
    const std::optional<ItemType> type = ParseItemType(row.attribute("Type").value());
    // The chain reports the first fault of a row and stops there; a row reaches r.items only when
    // its Id parses, its Name is set and not yet taken, and its Type is known. With a duplicate
    // Name the earlier row keeps its place, and the later one is the one reported.
    if (!id)
      r.findings.At(
          r.itemData, row, where,
          fmt::format("Id {} is not a number{}", Quoted(row.attribute("Id").value()), refused),
          fmt::format("Id=\"{}\"", index + 1));
    else if (name.empty())
      r.findings.At(r.itemData, row, where, "no Name" + refused, "the item's name");
    else if (!type)
      r.findings.At(
          r.itemData, row, where,
          fmt::format("Type {} is no item type{}", Quoted(row.attribute("Type").value()), refused),
          "None, Normal, Note_img, Note_txt, Combination or Dismantle");
    else if (r.items.count(name))
      r.findings.At(r.itemData, row, where, "the Name is already taken" + refused,
                    "one row per item name");
    else
      r.items.emplace(name, CatalogueItem{*id, *type, row, index});
    // Kept apart from the chain above, so a row can get this finding as well as another one. Row 0
    // must have Id 1 and row 4 Id 5; a row with Id 7 at index 4 is reported here yet stays in
    // r.items with Id 7, and the picture checks then use that 7.
    if (id && *id != index + 1)
      r.findings.At(r.itemData, row, where,
                    fmt::format("Id {} at row {}: Ids must run from 1 in table order", *id, index),
                    fmt::format("Id=\"{}\"", index + 1));
    // Refused rows are counted too, otherwise one bad row would shift the expected Id of the rows
    // after it. Comments and text between rows were skipped above and do not count.
    ++index;
  }
  for (const auto& [name, item] : r.ItemsInOrder()) {
    const std::string where = fmt::format("ItemData/{} item {}", r.scene, Quoted(name));
    // pugixml returns an empty node for a missing child and an empty string for a missing
    // attribute, so these chained lookups need no checks in between. For Dismantle a missing
    // element, a missing Data and an empty Data therefore all end in the same finding.
    if (item.type == ItemType::Combination && !part.child("CombinationData").child(name.c_str()))
      r.findings.At(r.itemData, item.row, where, "a Combination item with no recipe",
                    fmt::format("CombinationData/{} NeedItem=… ResultItem=…", name));
    if (item.type == ItemType::Dismantle &&
        std::string_view(part.child("DismantleData").child(name.c_str()).attribute("Data").value())
            .empty())
      r.findings.At(r.itemData, item.row, where, "a Dismantle item with no parts" + refused,
                    fmt::format("DismantleData/{} Data=\"part,part\"", name));
  }
}

namespace {

// An item's picture comes from one of two places: the item_sprites list on the first ItemDataBase
// object when it has entries, else the numbered files in the room's sprite folder. Both branches
// look for items without a picture and for pictures beyond the highest Id.
void CheckPictures(RoomContent& r) {
  const std::vector<SceneObject*> bases = WithComponent(r.model, "ItemDataBase");
  if (bases.empty()) {
    r.findings.Add(r.model.file()->label(), 0, "scene " + Quoted(r.scene),
                   "no object carries ItemDataBase, so the room has no item catalogue",
                   "an ItemDataBase (the room frame has one)");
    return;
  }
  // The highest Id is used rather than the number of items, because pictures are matched by Id and
  // refused rows leave holes. It stays 0 when no item was accepted, which makes any picture
  // surplus.
  int maxId = 0;
  for (const auto& [name, item] : r.ItemsInOrder()) maxId = std::max(maxId, item.id);
  const SceneComponent& base = *bases.front()->Component("ItemDataBase");
  const std::vector<std::string> listed = SplitTrimmed(base.Field("item_sprites").value_or(""));
  if (!listed.empty()) {
    // Dereferencing the layer relies on the list being non-empty: the field then has a value, so
    // some layer must have set it. That layer also tells which file and element the findings point
    // at.
    const FieldLayer& layer = *base.LayerOf("item_sprites");
    const std::string where = Where(*bases.front()) + ", <ItemDataBase> item_sprites";
    // Id 1 takes entry 0, so Id 3 needs entry 2. The range tests come before listed[item.id - 1]
    // and keep an Id of 0 or one past the end from indexing outside the vector. An entry left
    // blank between two commas counts as no picture.
    for (const auto& [name, item] : r.ItemsInOrder())
      if (item.id < 1 || item.id > static_cast<int>(listed.size()) || listed[item.id - 1].empty())
        r.findings.At(*layer.scope->file, layer.node, where,
                      fmt::format("no picture for item {} (Id {})", Quoted(name), item.id),
                      fmt::format("entry {} of the list", item.id - 1));
    // With 7 pictures and a highest Id of 5, entries 5 and 6 belong to no row, and the message
    // names entry 5 as the first of them.
    if (static_cast<int>(listed.size()) > maxId)
      r.findings.At(*layer.scope->file, layer.node, where,
                    fmt::format("{} pictures for {} catalogue Ids: the pictures from entry {} on "
                                "have no catalogue row",
                                listed.size(), maxId, maxId),
                    "one picture per catalogue row");
    return;
  }
  // The game takes the folder's pictures in number order and stops at the first gap.
  int loaded = 0;
  while (engine::Resources::LoadSprite(ItemDataBase::ItemSpriteName(r.scene, loaded + 1))) ++loaded;
  for (const auto& [name, item] : r.ItemsInOrder()) {
    // Ids 1 to `loaded` have a picture, because the loop above stopped at the first one that
    // failed to load.
    if (item.id >= 1 && item.id <= loaded) continue;
    const std::string sprite = ItemDataBase::ItemSpriteName(r.scene, item.id);
    // Tells a missing file from one that exists behind a gap. If the pictures for Ids 1, 2 and 4
    // exist, `loaded` is 2: Id 3 is reported as having no picture, and Id 4 gets the longer
    // message that reading stops at number 02.
    const bool fileThere = engine::Resources::LoadSprite(sprite) != nullptr;
    r.findings.At(r.itemData, item.row, ItemRowWhere(r.scene, item.index, name),
                  fmt::format("item {} (Id {}) has no picture{}", Quoted(name), item.id,
                              fileThere ? fmt::format(": sprites/{}.svg exists, but the game "
                                                      "stops reading pictures at the missing "
                                                      "number {:02}",
                                                      sprite, loaded)
                                        : ""),
                  fmt::format("sprites/{}.svg", sprite));
  }
  // This can see surplus pictures only up to the first gap. With 6 loaded and a highest Id of 4,
  // the pictures from number 04 on are reported.
  if (loaded > maxId)
    r.findings.Add(fmt::format("sprites/items/{}", r.scene), 0, fmt::format("picture {:02}", maxId),
                   fmt::format("{} item pictures for {} catalogue Ids: the pictures from number "
                               "{:02} on have no catalogue row",
                               loaded, maxId, maxId),
                   "one picture per catalogue row");
}

// Note pictures sit in the list at the item's Id minus one, as in item_sprites, but here an entry
// is a path that must resolve to an object of the scene. Only the first UI_Inventory object is
// looked at.
void CheckNotePictures(RoomContent& r) {
  const std::vector<SceneObject*> screens = WithComponent(r.model, "UI_Inventory");
  for (const auto& [name, item] : r.ItemsInOrder()) {
    if (item.type != ItemType::Note_img) continue;
    const std::string where = fmt::format("ItemData/{} item {}", r.scene, Quoted(name));
    if (screens.empty()) {
      r.findings.At(r.itemData, item.row, where,
                    "a Note_img item, but the scene has no inventory screen (UI_Inventory) to "
                    "show its note picture",
                    "a UI_Inventory with observeNoteImage_objs");
      continue;
    }
    const SceneObject& screen = *screens.front();
    const SceneComponent& c = *screen.Component("UI_Inventory");
    const std::vector<std::string> notes =
        SplitTrimmed(c.Field("observeNoteImage_objs").value_or(""));
    // The clamp keeps an Id of 0 or below from turning into a huge index when cast to size_t; such
    // an Id is checked against entry 0.
    const size_t at = static_cast<size_t>(std::max(item.id - 1, 0));
    // The layer is null when no layer sets the field. The condition below tests it before Resolve
    // dereferences it, and the finding then falls back to the component's own file and first
    // element.
    const FieldLayer* layer = c.LayerOf("observeNoteImage_objs");
    if (at >= notes.size() || notes[at].empty() || !layer ||
        !r.model.Resolve(screen, *layer, notes[at]))
      r.findings.At(layer ? *layer->scope->file : c.file(),
                    layer ? layer->node : c.layers.front().node,
                    Where(screen) + ", <UI_Inventory> observeNoteImage_objs",
                    fmt::format("no note picture object for the Note_img item {} (Id {})",
                                Quoted(name), item.id),
                    fmt::format("entry {} naming the object that shows its picture", at));
  }
}

// Compares in both directions: item objects of the scene with their rows in the object table, then
// rows with the objects. Rows are matched by object name alone, not by path.
void CheckDrops(RoomContent& r) {
  const pugi::xml_node rows = r.RoomPart(r.objectData).child("Obj_Item");
  std::set<std::string> objects;
  for (SceneObject* node : WithComponent(r.model, "Obj_Item")) {
    // Objects that share a name share one row, so only the first is checked. The set also serves
    // the reverse check at the end, which is why a name goes in before its row is judged.
    if (!objects.insert(node->name).second) continue;
    const std::string where = fmt::format("ObjectData/{}/Obj_Item/{}", r.scene, node->name);
    const pugi::xml_node row = rows.child(node->name.c_str());
    const pugi::xml_attribute drop = row.attribute("DropItem");
    // A missing row gives an empty attribute, so no row, no DropItem and an empty DropItem are all
    // caught here. Without a row the finding points at the Obj_Item element that should hold it.
    if (!drop || std::string_view(drop.value()).empty()) {
      r.findings.At(r.objectData, row ? row : rows, where,
                    fmt::format("the item object {} drops nothing", Where(*node)),
                    "DropItem=\"item,item\" naming items of the room");
      continue;
    }
    // The pieces are not trimmed: "item_a, item_b" yields " item_b", which matches no item name.
    // The blank in the token then selects the message that explains the separator.
    for (const std::string& token : SplitExact(drop.value()))
      if (!r.IsItem(token))
        r.UnknownItem(r.objectData, row, where, token,
                      token.find(' ') != std::string::npos
                          ? "dropped (names are joined by \",\" without blanks)"
                          : "dropped");
  }
  for (pugi::xml_node row : rows.children())
    if (IsElement(row) && !objects.count(row.name()))
      r.findings.At(
          r.objectData, row, fmt::format("ObjectData/{}/Obj_Item/{}", r.scene, row.name()),
          "no item object of this name in the scene", "a row per Obj_Item object of the scene");
}

// First goes through the covers and checks the items they list, then goes through the item objects
// for hidden ones without a cover. The order matters, since a cover may come later in the tree
// than its item and `covered` is complete only after the full walk.
void CheckCovers(RoomContent& r) {
  std::set<const SceneObject*> covered;
  r.model.ForEach([&](SceneObject& node) {
    for (const auto& c : node.components) {
      const FieldLayer* layer = c->LayerOf("hided_Obj_Items");
      if (!layer) continue;
      const std::string where = Where(node) + ", <" + c->type + "> hided_Obj_Items";
      // The field can be dereferenced because a layer that sets it was found just above. Paths are
      // resolved from the covering object and the layer that wrote them, not simply from the scene
      // root.
      for (const std::string& path : SplitTrimmed(*c->Field("hided_Obj_Items"))) {
        const SceneObject* item = r.model.Resolve(node, *layer, path);
        if (!item || !item->Has("Obj_Item")) {
          r.findings.At(
              *layer->scope->file, layer->node, where,
              fmt::format("{} is {}", Quoted(path), item ? "not an item object" : "no object"),
              "paths of Obj_Item objects");
          continue;
        }
        // Recorded before the flags are checked, so an item with wrong flags still counts as
        // covered and the second pass does not report it again.
        covered.insert(item);
        const SceneComponent& obj = *item->Component("Obj_Item");
        const std::optional<std::string> hided = obj.Field("b_isHided");
        // A missing b_isHided counts as not hidden, and just the spellings "true" and "True" are
        // accepted. The active state is tested separately, so one item can get both findings.
        if (!hided || (*hided != "true" && *hided != "True"))
          r.findings.At(obj.file(), obj.layers.front().node, Where(*item),
                        fmt::format("covered by {} but b_isHided is not true", Where(node)),
                        "b_isHided=\"true\"");
        if (item->activeSelf)
          r.findings.At(*item->file, item->element, Where(*item),
                        fmt::format("covered by {} but active at the start", Where(node)),
                        "active=\"false\"");
      }
    }
  });
  for (SceneObject* item : WithComponent(r.model, "Obj_Item")) {
    const std::optional<std::string> hided = item->Component("Obj_Item")->Field("b_isHided");
    if (hided && (*hided == "true" || *hided == "True") && !covered.count(item))
      r.findings.At(*item->file, item->element, Where(*item),
                    "starts hidden, but no object lists it in hided_Obj_Items, so nothing ever "
                    "shows it",
                    "a cover that lists it, or b_isHided false");
  }
}

// Checks the recipes and then the parts lists from the side of their elements; CheckCatalogue has
// already looked the other way, from items to elements. An element named after an unknown item
// gets one finding and is skipped, while a wrong type is reported and the names inside are still
// checked.
void CheckRecipes(RoomContent& r) {
  const pugi::xml_node part = r.RoomPart(r.itemData);
  for (pugi::xml_node recipe : part.child("CombinationData").children()) {
    if (!IsElement(recipe)) continue;
    const std::string item = recipe.name();
    const std::string where = fmt::format("ItemData/{}/CombinationData/{}", r.scene, item);
    const auto self = r.items.find(item);
    if (self == r.items.end()) {
      r.UnknownItem(r.itemData, recipe, where, item, "combined");
      continue;
    }
    if (self->second.type != ItemType::Combination)
      r.findings.At(r.itemData, recipe, where,
                    fmt::format("{} is of type {}, so the game never reads its recipe",
                                Quoted(item), ItemTypeName(self->second.type)),
                    "Type=\"Combination\"");
    // NeedItem is looked up whole as a single name, whereas ResultItem below may hold several
    // names joined by commas.
    const std::string need = recipe.attribute("NeedItem").value();
    if (need.empty())
      r.findings.At(r.itemData, recipe, where,
                    "no NeedItem; the game refuses the room's whole "
                    "item table",
                    "NeedItem naming the partner");
    else if (!r.IsItem(need))
      r.UnknownItem(r.itemData, recipe, where, need, "needed by the recipe");
    const std::string results = recipe.attribute("ResultItem").value();
    if (results.empty())
      r.findings.At(r.itemData, recipe, where,
                    "no ResultItem; the game refuses the room's whole "
                    "item table",
                    "ResultItem naming what the recipe makes");
    else
      for (const std::string& token : SplitExact(results))
        if (!r.IsItem(token)) r.UnknownItem(r.itemData, recipe, where, token, "made by the recipe");
    // An empty or unknown partner has been reported above and has no catalogue entry to look at,
    // so the lookup below must not be reached with it.
    if (need.empty() || !r.IsItem(need)) continue;
    // The item selected first decides, so the partner needs the mirror recipe.
    const CatalogueItem& partner = r.items.find(need)->second;
    bool mirrored = false;
    // Several recipe elements may carry the partner's name, and one that points back is enough. If
    // item_a needs item_b, there must be an item_b element whose NeedItem is item_a.
    for (pugi::xml_node back : part.child("CombinationData").children(need.c_str()))
      mirrored = mirrored || back.attribute("NeedItem").value() == item;
    if (partner.type != ItemType::Combination || !mirrored)
      r.findings.At(
          r.itemData, recipe, where,
          fmt::format("its partner {} {}", Quoted(need),
                      partner.type != ItemType::Combination ? "is not a Combination item"
                                                            : "has no recipe that needs it back"),
          fmt::format("CombinationData/{} NeedItem={} (both partners name each other)", need,
                      Quoted(item)));
  }
  for (pugi::xml_node parts : part.child("DismantleData").children()) {
    if (!IsElement(parts)) continue;
    const std::string item = parts.name();
    const std::string where = fmt::format("ItemData/{}/DismantleData/{}", r.scene, item);
    const auto self = r.items.find(item);
    if (self == r.items.end()) {
      r.UnknownItem(r.itemData, parts, where, item, "taken apart");
      continue;
    }
    if (self->second.type != ItemType::Dismantle)
      r.findings.At(r.itemData, parts, where,
                    fmt::format("{} is of type {}, so the game never reads its parts", Quoted(item),
                                ItemTypeName(self->second.type)),
                    "Type=\"Dismantle\"");
    const std::string list = parts.attribute("Data").value();
    // An empty list is left to CheckCatalogue, which reports it for Dismantle items.
    if (!list.empty())
      for (const std::string& token : SplitExact(list))
        if (!r.IsItem(token)) r.UnknownItem(r.itemData, parts, where, token, "a part");
  }
}

// Text fields hold sentences, not names.
bool IsTextComponent(std::string_view type) {
  return type == "Text" || type == "LocalizedText" || type == "UI_Placeholder";
}

// Looks through the attributes of the scene's components for words that have the form of an item
// name but are not in the catalogue. Other words, such as object paths, are passed over.
void CheckSceneItemNames(RoomContent& r) {
  r.model.ForEach([&](SceneObject& node) {
    for (const auto& c : node.components) {
      if (IsTextComponent(c->type)) continue;
      std::set<std::string> seen;
      // Goes from the last layer to the first, so the value that wins is seen first and `seen`
      // drops the ones it overrides. A wrong name in an overridden value is therefore not
      // reported.
      for (auto layer = c->layers.rbegin(); layer != c->layers.rend(); ++layer)
        for (pugi::xml_attribute a : layer->node.attributes()) {
          const std::string field = a.name();
          // On an override element these two attributes say what is being overridden; they are not
          // fields of the component. Elsewhere the same names are checked like other fields.
          if (layer->isOverride && (field == "path" || field == "component")) continue;
          // The insert has to run first, so that a field is marked as seen even when it is then
          // skipped for holding a resource name.
          if (!seen.insert(field).second || r.resourceFields.count({c, field})) continue;
          for (const std::string& token : SplitTrimmed(a.value()))
            if (LooksLikeItem(token) && !r.IsItem(token))
              r.UnknownItem(*layer->scope->file, layer->node,
                            fmt::format("{}, <{}> {}", Where(node), c->type, field), token,
                            "named in this scene field");
        }
    }
  });
}

}  // namespace

// CheckRecipes looks names up in r.items directly, so CheckCatalogue must have filled it by now.
// The order of the passes sets the order in which their findings are added.
void CheckItems(RoomContent& r) {
  CheckPictures(r);
  CheckNotePictures(r);
  CheckDrops(r);
  CheckCovers(r);
  CheckRecipes(r);
  CheckSceneItemNames(r);
}

}  // namespace zelloran::contentlint
