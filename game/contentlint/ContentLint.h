// The content linter: checks one room's scene, its prefabs and its rows in the content
// tables against what the game's code and rule tables need of them, and lists every fault
// it finds with the file, the room, the object or row, what is wrong and what was expected.
// A room with no findings loads, has every object, child and item its rules name, and has
// its texts in all ten languages. The command-line tool tools/lint is a thin shell over it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class FontMetrics;
}

namespace zelloran {

struct LintFinding {
  // The file at fault, below the content folder ("scenes/Room_002.xml").
  std::string file;
  // 1-based; 0 when the fault has no single line (a missing file or element).
  int line = 0;
  // The scene name of the room (or other scene) being checked ("Room_002").
  std::string room;
  // The object, row or entry at fault: `object "GameController/Background/Door"`.
  std::string where;
  std::string problem;
  std::string expected;
};

// Every fault of room `room` (1..13) in the content folder `content`. Registers the
// engine's and the game's component types (the scene is also loaded the way the game
// loads it) and points the resource lookup at `content` while it runs. With `fonts`, also
// every text that overflows its box in some language, measured with those metrics.
std::vector<LintFinding> LintRoom(const std::filesystem::path& content, int room,
                                  engine::FontMetrics* fonts = nullptr);

// The text-fit findings of any scene (the title, the stage select, …; a room too), with
// the component types registered and the resource lookup at `content` as LintRoom does.
std::vector<LintFinding> LintSceneTexts(const std::filesystem::path& content,
                                        const std::string& sceneName, engine::FontMetrics& fonts);

// "FILE:LINE: ROOM: WHERE: PROBLEM (expected: EXPECTED)"; the file is shown below
// `content` when one is given.
std::string FormatFinding(const LintFinding& finding, const std::filesystem::path& content = {});

// 7 for "Room_007"; nothing for any other text or a room outside 1..13.
std::optional<int> RoomNumberFromSceneName(std::string_view sceneName);

}  // namespace zelloran
