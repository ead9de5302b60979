/*
 * Creates one log file for each run, named by its local start time, and removes the oldest ones
 * from the same folder. StartRunLog leads: OpenRunLog claims an unused name and thins out the
 * folder, then the engine's log is told to copy into the new file. RunLogName writes the names and
 * keyOf reads them back, so a change to the format must be made in both. Age is judged by the
 * name, not by file times. The stream is left open for the engine's log, which also hands it to
 * AppendToRunLog.
 */
#include "app/RunLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>
#include <tuple>

#include "engine/core/Log.h"

namespace zelloran {
namespace fs = std::filesystem;

namespace {

// Limits how many further numbers are tried when other runs keep taking the names first.
constexpr int kMaxSequence = 1000;

// Compares the sequence as a number. Sorted as plain text, "-10.log" would come before "-2.log",
// and "-2.log" before the unnumbered first log of that second.
struct RunLogKey {
  std::string stamp;  // YYYYmmddHHMMSS sorts by time
  int sequence;
  bool operator<(const RunLogKey& o) const {
    return std::tie(stamp, sequence) < std::tie(o.stamp, o.sequence);
  }
};

// Whether name[from, from + count) is all digits.
bool digits(const std::string& name, std::size_t from, std::size_t count) {
  if (from + count > name.size()) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(from),
                     name.begin() + static_cast<std::ptrdiff_t>(from + count),
                     [](char c) { return c >= '0' && c <= '9'; });
}

// "zelloran-YYYYmmdd-HHMMSS.log" or "zelloran-YYYYmmdd-HHMMSS-N.log" (N of 1 to 4 digits).
std::optional<RunLogKey> keyOf(const std::string& name) {
  static constexpr std::string_view kPrefix = "zelloran-", kSuffix = ".log";
  // The length check comes first because the fixed positions below rely on it: 9 for the prefix,
  // 15 for the stamp and 4 for the suffix make at least 28 characters.
  if (name.rfind(kPrefix, 0) != 0 || name.size() < kPrefix.size() + 15 + kSuffix.size() ||
      name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
    return std::nullopt;
  const std::size_t d = kPrefix.size();
  if (!digits(name, d, 8) || name[d + 8] != '-' || !digits(name, d + 9, 6)) return std::nullopt;
  // For zelloran-YYYYmmdd-HHMMSS-12.log `rest` is 24 and `end` is 27, so `n` is 2 and the sequence
  // 12. With nothing between them the sequence stays 1, the number RunLogName leaves out.
  const std::size_t rest = d + 15, end = name.size() - kSuffix.size();
  int sequence = 1;
  if (rest != end) {
    const std::size_t n = end - rest - 1;
    // At most four digits also means that stoi cannot overflow.
    if (name[rest] != '-' || n < 1 || n > 4 || !digits(name, rest + 1, n)) return std::nullopt;
    sequence = std::stoi(name.substr(rest + 1, n));
  }
  return RunLogKey{name.substr(d, 8) + name.substr(d + 9, 6), sequence};
}

}  // namespace

std::string RunLogName(const std::tm& local, int sequence) {
  char stamp[32] = "";
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string name = std::string("zelloran-") + stamp;
  if (sequence > 1) name += "-" + std::to_string(sequence);
  return name + ".log";
}

std::vector<std::string> RunLogsToDrop(std::vector<std::string> names, std::size_t keep) {
  std::vector<std::pair<RunLogKey, std::string>> logs;
  // Names that keyOf turns down are left out here, which is what protects other files in the
  // folder from being dropped.
  for (std::string& n : names)
    if (auto key = keyOf(n)) logs.emplace_back(*key, std::move(n));
  std::sort(logs.begin(), logs.end());
  std::vector<std::string> drop;
  // Adding `keep` to `i`, rather than subtracting it from the size, avoids unsigned wrap-around
  // when there are fewer logs than `keep`. Seven logs with 5 to keep drop the first two; three
  // logs drop none.
  for (std::size_t i = 0; i + keep < logs.size(); ++i) drop.push_back(logs[i].second);
  return drop;
}

RunLogFile OpenRunLog(const fs::path& folder, std::time_t now, std::size_t keep,
                      std::string* error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    if (error) *error = ec.message();
    return {};
  }
  std::tm local{};
  localtime_r(&now, &local);
  // Two runs started in the same second get a file each, the later one the higher number
  // (never a number freed by dropping, which would make the newest log look the oldest).
  const std::optional<RunLogKey> stamp = keyOf(RunLogName(local, 1));
  // One above the highest number found for this second: with the unnumbered log and -3 present,
  // the search starts at 4.
  int first = 1;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (auto key = keyOf(entry.path().filename().string()); key && key->stamp == stamp->stamp)
      first = std::max(first, key->sequence + 1);
  RunLogFile log;
  for (int sequence = first; sequence <= first + kMaxSequence && !log.file; ++sequence) {
    const fs::path path = folder / RunLogName(local, sequence);
    // O_EXCL makes creating the file the test for a free name, so two runs that picked the same
    // number cannot share a file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
      // Only a taken name is worth another number; other errors end the search and are reported.
      if (errno == EEXIST) continue;
      if (error) *error = std::strerror(errno);
      return {};
    }
    log.file = ::fdopen(fd, "w");
    if (!log.file) ::close(fd);
    log.path = path;
  }
  if (!log.file) {
    if (error) *error = "no free file name";
    return {};
  }
  // Listed after the new file was made, so that it counts towards `keep`: five old logs and the
  // new one with 5 to keep lose one.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    names.push_back(entry.path().filename().string());
  // Another run may be dropping the same files: what is already gone is no loss.
  for (const std::string& old : RunLogsToDrop(std::move(names), keep)) fs::remove(folder / old, ec);
  return log;
}

RunLogFile StartRunLog(const fs::path& folder, int argc, const char* const* argv) {
  std::string error;
  RunLogFile log = OpenRunLog(folder, std::time(nullptr), kKeptRunLogs, &error);
  if (!log.file) {
    engine::Log::warn("no log file in {}: {}", folder.string(), error);
    return log;
  }
  // Must come before the first AppendToRunLog, which gets its file from the engine's log.
  engine::Log::copyTo(log.file);
  std::string command;
  for (int i = 0; i < argc; ++i) command += (i ? " " : "") + std::string(argv[i]);
  AppendToRunLog("zelloran " ZELLORAN_VERSION ": " + command);
  return log;
}

void AppendToRunLog(std::string_view line) {
  std::FILE* file = engine::Log::copyFile();
  if (!file) return;
  // The precision bounds the output because a string_view need not end in a null character.
  std::fprintf(file, "%.*s\n", static_cast<int>(line.size()), line.data());
  // Flushed at once because the crash handler writes straight to the descriptor, and lines still
  // in the buffer would be lost when the signal ends the run.
  std::fflush(file);
}

}  // namespace zelloran
