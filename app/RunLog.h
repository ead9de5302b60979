// The log file of a run: every line of the engine's log also goes to
// logs/zelloran-YYYYmmdd-HHMMSS.log in the game's state folder, and only the last few runs'
// files are kept, so that a player can send in what happened without a terminal open.
#pragma once

#include <cstddef>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zelloran {

inline constexpr std::size_t kKeptRunLogs = 5;

// zelloran-YYYYmmdd-HHMMSS.log for the first run in that second, then -2, -3 … before .log.
std::string RunLogName(const std::tm& local, int sequence);

// Which of the names in a logs folder go so that the newest `keep` run logs remain: the
// oldest first. Names that are not run logs are never among them.
std::vector<std::string> RunLogsToDrop(std::vector<std::string> names, std::size_t keep);

struct RunLogFile {
  std::FILE* file = nullptr;  // nullptr: no log file for this run
  std::filesystem::path path;
};

// Makes `folder`, opens a new run log in it named for the local time `now` and drops the
// oldest so that `keep` remain with it. On failure the file is null and `error` says why.
RunLogFile OpenRunLog(const std::filesystem::path& folder, std::time_t now, std::size_t keep,
                      std::string* error);

// Opens this run's log in `folder` and copies the engine's log into it, starting with the
// version and command line; a folder that cannot be written costs one warning and no more.
RunLogFile StartRunLog(const std::filesystem::path& folder, int argc, const char* const* argv);

// A line for the log file alone, for messages the application prints itself.
void AppendToRunLog(std::string_view line);

}  // namespace zelloran
