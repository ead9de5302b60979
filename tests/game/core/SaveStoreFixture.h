// Shared set-up of the save-store tests: a fresh data folder per test, the fixture
// content, captured error lines, and a file system whose single steps can be made to fail
// or to stop as a crash would.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/core/Log.h"
#include "game/core/XmlManager.h"
#include "tests/game/core/TestFolder.h"

namespace zelloran::testing {

// Thrown where the process would have died; nothing after that step runs.
struct SimulatedCrash {};

class ScriptedFileSystem : public SaveFileSystem {
 public:
  std::optional<std::errc> writeError;   // every durable write fails with this
  std::optional<std::errc> renameError;  // every rename fails with this
  bool crashBeforeReplacing = false;     // die once the temporary file is complete

  bool WriteDurably(const std::filesystem::path& file, std::string_view bytes,
                    std::error_code& ec) override {
    if (writeError) {
      ec = std::make_error_code(*writeError);
      return false;
    }
    return SaveFileSystem::WriteDurably(file, bytes, ec);
  }

  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
              std::error_code& ec) override {
    if (crashBeforeReplacing && from.extension() == ".tmp") throw SimulatedCrash{};
    if (renameError) {
      ec = std::make_error_code(*renameError);
      return false;
    }
    return SaveFileSystem::Rename(from, to, ec);
  }
};

class SaveStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = TestFolder("save");
    std::filesystem::create_directories(dir);
    platform.dataPath = dir;
    engine::Platform::set(&platform);
    engine::Resources::setRoot(ZELLORAN_TEST_CONTENT);
    engine::Log::setSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    XmlManager::ResetInstance();
  }

  void TearDown() override {
    XmlManager::ResetInstance();
    engine::Log::setSink(nullptr);
    engine::Platform::set(nullptr);
    std::filesystem::remove_all(dir);
  }

  std::filesystem::path PathOf(const std::string& fileName) const { return dir / fileName; }

  void WriteFile(const std::string& fileName, const std::string& text) const {
    std::ofstream(PathOf(fileName), std::ios::binary) << text;
  }

  std::string ReadFile(const std::string& fileName) const {
    std::ifstream in(PathOf(fileName), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // An attribute of the file as it is on disk, read without the store.
  std::string OnDisk(const std::string& fileName, const std::string& elementPath,
                     const std::string& attribute) const {
    pugi::xml_document doc;
    if (!doc.load_file(PathOf(fileName).c_str())) return "<unreadable>";
    return doc.first_element_by_path(elementPath.c_str()).attribute(attribute.c_str()).value();
  }

  std::vector<std::string> FilesInDataFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path dir;
  engine::HeadlessPlatform platform;
  std::vector<std::string> errors;
};

}  // namespace zelloran::testing
