// zelloran_lint [--content DIR] Room_001 Room_002 … [StageSelectScene …]
// Checks each named room's content, and for any other scene named the fit of its texts,
// and prints every finding, one a line. Texts are measured with the game's real fonts
// (no window is opened). Exits 0 when the scenes are clean, 1 when there is a finding,
// 2 when the command line is wrong.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlText.h"
#include "engine/core/Log.h"
#include "game/contentlint/ContentLint.h"

int main(int argc, char** argv) {
  CLI::App app{"Checks room content against what the game's code and rule tables need."};
  std::string content = ZELLORAN_CONTENT_DIR;
  std::vector<std::string> rooms;
  app.add_option("--content", content, "the content folder")->check(CLI::ExistingDirectory);
  app.add_option("scenes", rooms, "scene names: rooms (Room_001) or other scenes (TitleScene)")
      ->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }

  std::vector<std::optional<int>> numbers;
  for (const std::string& room : rooms) {
    numbers.push_back(zelloran::RoomNumberFromSceneName(room));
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
