// zelloran_lint --explain ROOM OBJECT: everything the content and the code say about one
// object of a room, in one place: where the scene writes it (with prefabs expanded) and
// its components, the rows of the C++ rule tables that name it, its texts in all ten
// languages, and the hints that wait for it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/RoomId.h"

namespace zelloran {

struct ExplainReport {
  // False when neither the scene, the rule tables, the content tables nor the hints know
  // the name.
  bool found = false;
  std::string text;
};

// `object` is an object's name (every object of that name is shown) or a "/"-separated
// path from the scene root. Reads the files only: it registers the game's component types
// (so the scene reads as the game reads it) and loads no scene.
ExplainReport ExplainObject(const std::filesystem::path& content, RoomId room,
                            std::string_view object);

// The rows of the room's rule tables (and of the rows that hold in every room) that name
// `name` as their object, tool, item, or last step of a scene path, one line each:
// "kTable[3] (game/room/File.cpp): room=N field=value …". `kinds` are the object's
// component types, for the rows that hold for every passage or door of the room.
std::vector<std::string> RuleRowsNaming(RoomId room, std::string_view name,
                                        const std::vector<std::string>& kinds = {});

}  // namespace zelloran
