// Key/value settings of the game: the scene order and the account values (web, mail and
// store addresses, service identifiers). They come from content/settings.xml, and a
// settings.xml in the player's data folder may override single keys, so a tester can
// point the game at another server without touching the shipped content.
//
//   <Settings>
//     <Setting key="SceneOrder" value="TitleScene,LoadingScene"/>
//   </Settings>
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Settings {
 public:
  // The process-wide settings that the app loads at start-up and the game reads.
  static Settings& instance();

  // Reads one file and merges its entries over the ones already held. A missing file is
  // not an error; a file that is not a settings document is, and then nothing is merged.
  bool Merge(const std::filesystem::path& file, std::string* error = nullptr);
  // Content settings first, then the player's overrides.
  bool Load(const std::filesystem::path& contentFile, const std::filesystem::path& userFile,
            std::string* error = nullptr);
  void Clear() { m_values.clear(); }

  bool has(std::string_view key) const { return m_values.find(key) != m_values.end(); }
  std::string get(std::string_view key, std::string_view def = "") const;
  // A "," separated value, entries trimmed, empty entries dropped.
  std::vector<std::string> list(std::string_view key) const;
  void set(std::string key, std::string value) { m_values[std::move(key)] = std::move(value); }
  const std::map<std::string, std::string, std::less<>>& values() const { return m_values; }

 private:
  std::map<std::string, std::string, std::less<>> m_values;
};

}  // namespace engine
