// The desktop providers of the more-games screen.
#include "game/services/moregame/MoreGameServices.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/assets/Settings.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/services/moregame/MoreGameList.h"

namespace zelloran::moregame {
namespace fs = std::filesystem;

// Finds out whether an app is installed, and builds and opens the store links. The lookup checks
// the package id, then tries the entry file of that name in each application folder until one
// exists. StoreLink and DeveloperLink check the id before joining it to an address from the
// settings, and return an empty string when they refuse. OpenStoreLink relies on that: an empty
// link is logged and answered with false.
std::vector<std::string> DesktopAppCatalog::ApplicationFolders() {
  std::vector<std::string> folders;
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (dataHome && *dataHome)
    folders.push_back(std::string(dataHome) + "/applications");
  else if (home && *home)
    folders.push_back(std::string(home) + "/.local/share/applications");
  const char* dataDirs = std::getenv("XDG_DATA_DIRS");
  std::string_view dirs = dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share";
  while (!dirs.empty()) {
    const size_t colon = dirs.find(':');
    // Without a colon the count is npos, which takes the whole rest. Empty elements, as in
    // "/a::/b", are skipped.
    const std::string_view dir = dirs.substr(0, colon);
    if (!dir.empty()) folders.push_back(std::string(dir) + "/applications");
    if (colon == std::string_view::npos) break;
    dirs.remove_prefix(colon + 1);
  }
  return folders;
}

bool DesktopAppCatalog::IsAppInstalled(const std::string& packageId) {
  // The id becomes part of a path: only the reverse-DNS form may get that far.
  if (!IsPackageId(packageId)) return false;
  for (const std::string& folder : ApplicationFolders()) {
    // With an error code, a missing or unreadable folder counts as "not here" instead of throwing,
    // and the search goes on.
    std::error_code ec;
    if (fs::is_regular_file(fs::path(folder) / (packageId + ".desktop"), ec)) return true;
  }
  return false;
}

MoreGameServices& MoreGameServices::instance() {
  // Created on first use and shared from then on, so a replaced member affects later callers as
  // well.
  static MoreGameServices services;
  return services;
}

std::string StoreLink(const std::string& packageId) {
  if (!IsPackageId(packageId)) return {};
  const std::string link = engine::Settings::instance().get("StoreDetailsURL") + packageId;
  return engine::IsOpenableURL(link) ? link : std::string();
}

std::string DeveloperLink() {
  const std::string id = engine::Settings::instance().get("developer_google");
  // These characters cannot start a new path segment or query once the id is appended. An empty id
  // passes the loop, so it is tested afterwards.
  for (const char c : id) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '+' || c == '.' || c == '_' || c == '-';
    if (!plain) return {};
  }
  if (id.empty()) return {};
  const std::string link = engine::Settings::instance().get("StoreDeveloperURL") + id;
  return engine::IsOpenableURL(link) ? link : std::string();
}

bool OpenStoreLink(const std::string& link) {
  if (link.empty()) {
    engine::Log::warn("more games: refused a store link that is not a package page");
    return false;
  }
  const auto& open = MoreGameServices::instance().openURL;
  return open ? open(link) : engine::Platform::instance().openURL(link);
}

}  // namespace zelloran::moregame
