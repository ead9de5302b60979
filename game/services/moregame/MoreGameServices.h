// What the more-games screen needs of the device, behind seams that tests replace: the
// HTTP client, "is this app installed", and opening a store page.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/services/moregame/HttpClient.h"

namespace zelloran::moregame {

class AppCatalog {
 public:
  virtual ~AppCatalog() = default;
  // Whether the app with that store package id is installed on this device.
  virtual bool IsAppInstalled(const std::string& packageId) = 0;
};

// The desktop's answer: an application entry `<package-id>.desktop` in one of the XDG
// application folders ($XDG_DATA_HOME/applications, then each of $XDG_DATA_DIRS), which
// is also where Flatpak exports the apps it installs.
class DesktopAppCatalog final : public AppCatalog {
 public:
  bool IsAppInstalled(const std::string& packageId) override;
  // The folders searched, in order, from the environment (with the XDG defaults).
  static std::vector<std::string> ApplicationFolders();
};

struct MoreGameServices {
  // Makes the client a screen uses while it is up; the libcurl one unless replaced.
  std::function<std::unique_ptr<HttpClient>()> makeHttpClient = MakeCurlHttpClient;
  std::shared_ptr<AppCatalog> apps = std::make_shared<DesktopAppCatalog>();
  // Opens an address with the platform; the engine Platform's opener unless replaced.
  std::function<bool(const std::string&)> openURL;

  static MoreGameServices& instance();
};

// The store page of a package, from the setting "StoreDetailsURL"; empty when the id is
// not in reverse-DNS form or the link would not be one the platform opens.
std::string StoreLink(const std::string& packageId);
// The maker's page in the store, from "StoreDeveloperURL" and "developer_google".
std::string DeveloperLink();
// Opens a link through the services' opener and logs what was opened.
bool OpenStoreLink(const std::string& link);

}  // namespace zelloran::moregame
