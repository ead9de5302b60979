// zelloran_lint [--content DIR] Room_001 Room_002 … [StageSelectScene …]
// Checks each named room's content, and for any other scene named the fit of its texts,
// and prints every finding, one a line. Texts are measured with the game's real fonts
// (no window is opened). Exits 0 when the scenes are clean, 1 when there is a finding,
// 2 when the command line is wrong.
//
// zelloran_lint [--content DIR] --explain ROOM OBJECT
// Prints what the scene, the rule tables, the content tables and the hints say about one
// object of a room (ROOM is 3 or Room_003); exits 1 when nothing knows the name.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlText.h"
#include "engine/core/Log.h"
#include "game/contentlint/ContentLint.h"
#include "game/core/RoomId.h"
#include "tools/lint/ObjectExplain.h"

namespace {

// "3" or "Room_003".
std::optional<zelloran::RoomId> ParseRoom(const std::string& text) {
  if (std::optional<zelloran::RoomId> room = zelloran::RoomId::FromSceneName(text)) return room;
  if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return zelloran::RoomId::FromNumber(std::stoi(text));
}

int Explain(const std::string& content, const std::vector<std::string>& args) {
  const std::optional<zelloran::RoomId> room = ParseRoom(args[0]);
  if (!room) {
    std::fprintf(stderr, "zelloran_lint: %s is not a room (1 … 13 or Room_001 … Room_013)\n",
                 args[0].c_str());
    return 2;
  }
  engine::Log::enabled(false);
  const zelloran::ExplainReport report = zelloran::ExplainObject(content, *room, args[1]);
  std::fputs(report.text.c_str(), stdout);
  if (!report.found)
    std::fprintf(stderr, "zelloran_lint: nothing in %s names %s\n", room->sceneName().c_str(),
                 args[1].c_str());
  return report.found ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Checks room content against what the game's code and rule tables need."};
  app.set_version_flag(
      "--version", "zelloran_lint " ZELLORAN_VERSION
                   "\nCode: MIT licence. Content: Creative Commons Attribution 4.0 (CC BY 4.0).");
  std::string content = ZELLORAN_CONTENT_DIR;
  std::vector<std::string> rooms;
  std::vector<std::string> explain;
  app.add_option("--content", content, "the content folder")->check(CLI::ExistingDirectory);
  CLI::Option* scenes =
      app.add_option("scenes", rooms, "scene names: rooms (Room_001) or other scenes (TitleScene)");
  app.add_option("--explain", explain,
                 "ROOM OBJECT: print the scene pieces, rule rows, texts and hints of one object")
      ->expected(2)
      ->excludes(scenes);
  try {
    app.parse(argc, argv);
    if (explain.empty() && rooms.empty()) throw CLI::RequiredError("scenes");
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  if (!explain.empty()) return Explain(content, explain);

  std::vector<std::optional<int>> numbers;
  for (const std::string& room : rooms) {
    const std::optional<zelloran::RoomId> id = zelloran::RoomId::FromSceneName(room);
    numbers.push_back(id ? std::optional<int>(id->number()) : std::nullopt);
    const std::filesystem::path file = std::filesystem::path(content) / "scenes" / (room + ".xml");
    if (!numbers.back() && !std::filesystem::is_regular_file(file)) {
      std::fprintf(stderr,
                   "zelloran_lint: %s is neither a room (Room_001 … Room_013) nor a scene\n",
                   room.c_str());
      return 2;
    }
  }
  // The loaders' own log lines would only repeat what the findings say.
  engine::Log::enabled(false);
  engine::SdlText fonts(nullptr);
  size_t total = 0;
  for (size_t i = 0; i < numbers.size(); ++i) {
    const std::vector<zelloran::LintFinding> findings =
        numbers[i] ? zelloran::LintRoom(content, *numbers[i], &fonts)
                   : zelloran::LintSceneTexts(content, rooms[i], fonts);
    for (const zelloran::LintFinding& f : findings)
      std::printf("%s\n", zelloran::FormatFinding(f, content).c_str());
    std::printf("%s: %zu finding%s\n", rooms[i].c_str(), findings.size(),
                findings.size() == 1 ? "" : "s");
    total += findings.size();
  }
  return total == 0 ? 0 : 1;
}
