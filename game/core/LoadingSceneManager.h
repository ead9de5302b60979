// The loading screen's controller. For now it only answers which scene is active, which
// the content readers use to find the current room's part of each table.
#pragma once

#include <string>

namespace zelloran {

class LoadingSceneManager {
 public:
  static const std::string& GetCurrentSceneName();
};

}  // namespace zelloran
