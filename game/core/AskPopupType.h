// The kinds of question popup; the value is the position of the kind's texts in the
// general text table.
#pragma once

namespace zelloran {

enum class AskPopupType : int {
  openRoom = 0,
  watchAd = 1,
  goToShop = 2,
  // Value 3 is asked by no screen; its texts are still loaded.
  quit = 4,
  openHint = 5,
  openAllHint = 6,
  home = 7,
};

inline constexpr int kAskPopupTypeCount = 8;

}  // namespace zelloran
