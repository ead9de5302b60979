// The more-games list reader: whatever a server answers, reading it ends, stays within
// the limits, and every name it leads to is a plain file name inside the icon cache.
//
// Input: the bytes of a list answer.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/services/moregame/MoreGameList.h"

using namespace zelloran::moregame;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  MoreGameList list;
  const ListResult result = ReadMoreGameList(body, list);
  if (result == ListResult::Ok && (list.games.size() > kMaxGames || !list.problem.empty()))
    std::abort();
  if (result != ListResult::Ok && list.problem.empty()) std::abort();
  for (const MoreGameEntry& game : list.games) {
    const std::string name = CacheFileName(IconFileName(game.icon));
    if (name.find('/') != std::string::npos || name == "." || name == "..") std::abort();
    const std::string legacy = LegacyCacheFileName(IconFileName(game.icon));
    if (legacy.find('/') != std::string::npos) std::abort();
    if (IsPackageId(game.package) && game.package.find_first_of("/&?#:%") != std::string::npos)
      std::abort();
    std::string scheme = game.icon.substr(0, 8);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (IsFetchableURL(game.icon) && scheme.rfind("http://", 0) != 0 && scheme != "https://")
      std::abort();
  }
  return 0;
}
