// zelloran_lint [--content DIR] Room_001 Room_002 …
// Checks each named room's content and prints every finding, one a line. Exits 0 when the
// rooms are clean, 1 when there is a finding, 2 when the command line is wrong.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/contentlint/ContentLint.h"

int main(int argc, char** argv) {
  CLI::App app{"Checks room content against what the game's code and rule tables need."};
  std::string content = ZELLORAN_CONTENT_DIR;
  std::vector<std::string> rooms;
  app.add_option("--content", content, "the content folder")->check(CLI::ExistingDirectory);
  app.add_option("rooms", rooms, "scene names of the rooms, e.g. Room_001")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }

  std::vector<int> numbers;
  for (const std::string& room : rooms) {
    const std::optional<int> number = zelloran::RoomNumberFromSceneName(room);
    if (!number) {
      std::fprintf(stderr, "zelloran_lint: %s is not a room scene (Room_001 … Room_013)\n",
                   room.c_str());
      return 2;
    }
    numbers.push_back(*number);
  }
  // The loaders' own log lines would only repeat what the findings say.
  engine::Log::enabled(false);
  size_t total = 0;
  for (size_t i = 0; i < numbers.size(); ++i) {
    const std::vector<zelloran::LintFinding> findings = zelloran::LintRoom(content, numbers[i]);
    for (const zelloran::LintFinding& f : findings)
      std::printf("%s\n", zelloran::FormatFinding(f, content).c_str());
    std::printf("%s: %zu finding%s\n", rooms[i].c_str(), findings.size(),
                findings.size() == 1 ? "" : "s");
    total += findings.size();
  }
  return total == 0 ? 0 : 1;
}
