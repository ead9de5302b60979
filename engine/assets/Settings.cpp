// Settings files: one <Setting key value/> element per entry under a <Settings> root.
#include "engine/assets/Settings.h"

#include <pugixml.hpp>
#include <system_error>

namespace engine {
namespace {

// Input that is blank throughout gives an empty string.
std::string trim(std::string_view s) {
  const size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string_view::npos) return {};
  const size_t e = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(b, e - b + 1));
}

}  // namespace

Settings& Settings::instance() {
  static Settings s;
  return s;
}

bool Settings::Merge(const std::filesystem::path& file, std::string* error) {
  std::error_code ec;
  // The error_code overload returns false instead of throwing, so a path that cannot be queried
  // counts as missing too.
  if (!std::filesystem::exists(file, ec)) return true;
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_file(file.c_str());
  auto fail = [&](const std::string& what) {
    if (error) *error = file.string() + ": " + what;
    return false;
  };
  if (!parsed) return fail(parsed.description());
  pugi::xml_node root = doc.child("Settings");
  if (!root) return fail("no <Settings> element");
  // Entries gather here first, so a bad element halfway through the file leaves m_values as it
  // was. A key repeated in the file keeps its last value.
  std::map<std::string, std::string, std::less<>> read;
  for (pugi::xml_node n : root.children("Setting")) {
    pugi::xml_attribute key = n.attribute("key");
    if (!key || !*key.value()) return fail("a <Setting> without a key");
    read[key.value()] = n.attribute("value").value();
  }
  for (auto& [k, v] : read) m_values[k] = std::move(v);
  return true;
}

bool Settings::Load(const std::filesystem::path& contentFile, const std::filesystem::path& userFile,
                    std::string* error) {
  // If the content file fails, the user file is not read. If the user file fails, the content
  // entries stay merged.
  return Merge(contentFile, error) && Merge(userFile, error);
}

std::string Settings::get(std::string_view key, std::string_view def) const {
  auto it = m_values.find(key);
  // The default stands in only for an absent key; a key held with an empty value returns that
  // empty value.
  return it == m_values.end() ? std::string(def) : it->second;
}

std::vector<std::string> Settings::list(std::string_view key) const {
  std::vector<std::string> out;
  const std::string v = get(key);
  size_t i = 0;
  // For "A, ,B" the parts start at 0, 2 and 4: "A" is kept, the blank is dropped, "B" runs to the
  // end, and i becomes 6, past the size of 5.
  while (i <= v.size()) {
    size_t j = v.find(',', i);
    if (j == std::string::npos) j = v.size();
    std::string part = trim(std::string_view(v).substr(i, j - i));
    if (!part.empty()) out.push_back(std::move(part));
    i = j + 1;
  }
  return out;
}

}  // namespace engine
