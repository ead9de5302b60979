// Shared pieces of the fuzz harnesses: a scratch folder of the process's own in the
// temporary directory, a content folder built of links to the game's content in which
// chosen files are real copies that a harness may overwrite, a save-file system that keeps
// everything in memory, and a quiet log.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"
#include "game/core/XmlManager.h"

namespace zelloran::fuzz {

namespace fs = std::filesystem;

// "/tmp/zelloran-fuzz-<kind>-<pid>", emptied on first use and removed when the process
// ends normally. Nothing a harness writes goes anywhere else.
inline const fs::path& ScratchFolder(const std::string& kind) {
  // Never destroyed: the exit handler below runs after the statics are gone.
  static const fs::path* const dir = [&kind] {
    auto* d = new fs::path(fs::temp_directory_path() /
                           ("zelloran-fuzz-" + kind + "-" + std::to_string(::getpid())));
    fs::remove_all(*d);
    fs::create_directories(*d);
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(ScratchFolder({}), ec);
    });
    return d;
  }();
  return *dir;
}

// A content folder at `root`: every entry of the game's content as a link, except the
// folders in `copied`, which are real folders holding copies of the game's files (so that
// writing one never reaches the game's own content).
inline void MirrorContent(const fs::path& root, const std::set<std::string>& copied) {
  const fs::path game = fs::absolute(ZELLORAN_CONTENT_DIR);
  fs::create_directories(root);
  for (const fs::directory_entry& entry : fs::directory_iterator(game)) {
    const std::string name = entry.path().filename().string();
    if (copied.count(name))
      fs::copy(entry.path(), root / name, fs::copy_options::recursive);
    else
      fs::create_directory_symlink(entry.path(), root / name);
  }
}

inline void WriteText(const fs::path& file, std::string_view text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(),
                                                               static_cast<std::streamsize>(text.size()));
}

inline std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The save store's files, in memory: fast, and nothing reaches the disk.
class MemoryFileSystem : public SaveFileSystem {
 public:
  std::map<fs::path, std::string> files;
  int writes = 0;

  bool Exists(const fs::path& file) override { return files.count(file) != 0; }
  std::optional<std::string> Read(const fs::path& file, std::error_code& ec) override {
    const auto it = files.find(file);
    if (it == files.end()) {
      ec = std::make_error_code(std::errc::no_such_file_or_directory);
      return std::nullopt;
    }
    return it->second;
  }
  bool WriteDurably(const fs::path& file, std::string_view bytes, std::error_code&) override {
    ++writes;
    files[file] = std::string(bytes);
    return true;
  }
  bool Rename(const fs::path& from, const fs::path& to, std::error_code& ec) override {
    const auto it = files.find(from);
    if (it == files.end()) {
      ec = std::make_error_code(std::errc::no_such_file_or_directory);
      return false;
    }
    std::string bytes = std::move(it->second);
    files.erase(it);
    files[to] = std::move(bytes);
    return true;
  }
  void SyncFolder(const fs::path&) override {}
  void Remove(const fs::path& file) override { files.erase(file); }
};

// Errors are counted, everything else is dropped: the readers log a line for each fault
// they find, and printing them would slow the run to a crawl.
struct QuietLog {
  int errors = 0;
  QuietLog() {
    engine::Log::setSink([this](engine::LogLevel level, std::string_view) {
      if (level == engine::LogLevel::Error) ++errors;
    });
  }
};

// Stops the run with a message a person can act on: libFuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace zelloran::fuzz
