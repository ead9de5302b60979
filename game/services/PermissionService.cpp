// The desktop's answer for its data folder.
#include "game/services/PermissionService.h"

#include <system_error>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "game/core/XmlManager.h"

namespace zelloran {
namespace {

// Finds out whether the game may store files by really writing one in the data folder, and passes
// the result of a request to its callbacks on the frame loop. One slot holds the service, filled
// by Install or on first use.
std::unique_ptr<PermissionService>& Slot() {
  static std::unique_ptr<PermissionService> service;
  return service;
}

}  // namespace

PermissionService& PermissionService::instance() {
  if (!Slot())
    Slot() =
        std::make_unique<DataFolderPermission>(engine::Platform::instance().persistentDataPath());
  return *Slot();
}

void PermissionService::Install(std::unique_ptr<PermissionService> service) {
  Slot() = std::move(service);
}

bool DataFolderPermission::CanWrite(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return false;
  SaveFileSystem files;
  const std::filesystem::path probe = folder / ".zelloran-write-check";
  const bool ok = files.WriteDurably(probe, "ok", ec);
  // Removal follows a failed write too, so a partly written probe is not left behind.
  files.Remove(probe);
  return ok;
}

void DataFolderPermission::Request(const std::string& permission, Answer granted, Answer denied,
                                   Answer) {
  const bool ok = CanWrite(m_folder);
  // The folder is tried now but answered later. The lambda owns copies and does not capture this,
  // so the service may be replaced before it runs.
  engine::Engine::Post([ok, permission, granted = std::move(granted), denied = std::move(denied)] {
    if (ok && granted) granted(permission);
    if (!ok && denied) denied(permission);
  });
}

}  // namespace zelloran
