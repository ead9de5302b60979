// The panels on screen, in the order they were shown. The back key closes the last one.
// The list only refers to the panels; each panel adds and removes itself.
#pragma once

#include <vector>

namespace zelloran {

class UI;

class UI_View_Managaer {
 public:
  UI_View_Managaer() = delete;

  static void AddShowingUI(UI* ui);
  // Removes the first occurrence, if any.
  static void RemoveShowingUI(UI* ui);
  static bool IsShowingUI();
  // Asks the most recently shown panel to close; nothing when none is shown.
  static void CloseShowingUI();
  static void Clear();

  // Oldest first.
  static const std::vector<UI*>& list() { return ui_view_list; }

 private:
  static inline std::vector<UI*> ui_view_list;
};

}  // namespace zelloran
