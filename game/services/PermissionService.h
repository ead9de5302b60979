// The platform's runtime permissions, as the storage prompt asks for them: is a permission
// granted, and request it with three answers. A phone build plugs the platform's service in;
// the desktop's answers for its data folder: granted when the folder can be created and
// written, denied otherwise (a read-only folder, a full disk, a path under a file).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace zelloran {

class PermissionService {
 public:
  using Answer = std::function<void(const std::string& permission)>;

  virtual ~PermissionService() = default;
  virtual bool IsGranted(const std::string& permission) const = 0;
  // Answers on the frame loop, never inside the call.
  virtual void Request(const std::string& permission, Answer granted, Answer denied,
                       Answer deniedAndDontAskAgain) = 0;

  // The service in use: the installed one, else the desktop's for the platform's data folder.
  static PermissionService& instance();
  static void Install(std::unique_ptr<PermissionService> service);
};

class DataFolderPermission : public PermissionService {
 public:
  explicit DataFolderPermission(std::filesystem::path folder) : m_folder(std::move(folder)) {}

  // Tries it: creates the folder and writes, syncs and removes a small file in it.
  static bool CanWrite(const std::filesystem::path& folder);

  bool IsGranted(const std::string&) const override { return CanWrite(m_folder); }
  void Request(const std::string& permission, Answer granted, Answer denied,
               Answer deniedAndDontAskAgain) override;

 private:
  std::filesystem::path m_folder;
};

}  // namespace zelloran
