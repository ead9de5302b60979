// The list of shown panels.
#include "game/room/UI_View_Managaer.h"

#include <algorithm>

#include "game/room/UI.h"

namespace zelloran {

// Tracks shown panels in one static vector, newest at the back, which CloseShowingUI reads and
// RemoveShowingUI searches from the front.
void UI_View_Managaer::AddShowingUI(UI* ui) { ui_view_list.push_back(ui); }

void UI_View_Managaer::RemoveShowingUI(UI* ui) {
  auto it = std::find(ui_view_list.begin(), ui_view_list.end(), ui);
  if (it != ui_view_list.end()) ui_view_list.erase(it);
}

bool UI_View_Managaer::IsShowingUI() { return !ui_view_list.empty(); }

void UI_View_Managaer::CloseShowingUI() {
  if (ui_view_list.empty()) return;
  // Nothing is erased here; the entry stays until RemoveShowingUI or Clear runs.
  ui_view_list.back()->Close();
}

void UI_View_Managaer::Clear() { ui_view_list.clear(); }

}  // namespace zelloran
