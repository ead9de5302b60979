// Filling, sorting and collecting the quest rows.
#include "game/progress/UI_Quest.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/QuestManager.h"
#include "game/screens/AudioManager.h"

namespace zelloran {
namespace {

// Fills the quest rows from QuestManager and collects rewards. A row's position in quest_obj_trs
// is its quest index, and Awake builds three lists parallel to it, with null where a part is
// absent. UpdateRows and SortRows index those lists unchecked, so Awake must come first. Each
// showing then refreshes the texts and reorders the rows.
template <typename T>
T* ChildComponent(engine::GameObject* row, size_t i) {
  engine::GameObject* child = row ? row->child(i) : nullptr;
  return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

UI_Quest::UI_Quest() {
  RegisterIntMessage("ClickGetButton", [this](int index) { ClickGetButton(index); });
}

void UI_Quest::Awake() {
  UI::Awake();
  for (engine::GameObject* row : quest_obj_trs) {
    questData_texts.push_back(ChildComponent<engine::Text>(row, 0));
    state_button_images.push_back(ChildComponent<engine::Image>(row, 1));
    questReward_texts.push_back(ChildComponent<engine::Text>(row, 2));
  }
}

void UI_Quest::Start() { UpdateRows(true); }

void UI_Quest::OnEnable() {
  UI::OnEnable();
  UpdateRows(false);
  SortRows();
}

// Reward texts are written only when Start asks for them; later showings renew just the quest
// text.
void UI_Quest::UpdateRows(bool withRewards) {
  const QuestManager& quests = QuestManager::instance();
  for (size_t i = 0; i < quest_obj_trs.size(); ++i) {
    const int index = static_cast<int>(i);
    if (questData_texts[i]) questData_texts[i]->text(quests.GetQuestData(index));
    if (withRewards && questReward_texts[i])
      questReward_texts[i]->text(quests.GetQuestRewardFilmCount(index));
  }
}

// Moves rows among their siblings only; quest_obj_trs keeps its order, so indices stay valid.
void UI_Quest::SortRows() {
  const QuestManager& quests = QuestManager::instance();
  for (size_t i = 0; i < quest_obj_trs.size(); ++i) {
    engine::GameObject* row = quest_obj_trs[i];
    if (!row) continue;
    const int index = static_cast<int>(i);
    engine::Image* button = state_button_images[i];
    if (quests.IsClearAbleQuest(index)) {
      // Each collectable row goes above the previous one: if quests 1 and 3 are collectable, 3
      // ends up over 1. Collected rows, sent to the end in turn, keep quest order.
      row->SetAsFirstSibling();
      if (button && clearAble_sprite) button->sprite = clearAble_sprite;
    } else if (quests.IsClearQuest(index)) {
      row->SetAsLastSibling();
      if (button && clear_sprite) button->sprite = clear_sprite;
    } else if (button && progress_sprite) {
      button->sprite = progress_sprite;
    }
  }
}

void UI_Quest::ClickGetButton(int index) {
  QuestManager& quests = QuestManager::instance();
  // Repeated or early taps stop here, before anything is collected.
  if (!quests.IsClearAbleQuest(index)) return;
  quests.ClearQuest(index);
  const size_t i = static_cast<size_t>(index);
  // Only the button's look changes now; the row moves at the next showing.
  if (i < state_button_images.size() && state_button_images[i] && clear_sprite)
    state_button_images[i]->sprite = clear_sprite;
  if (AudioManager* audio = AudioManager::instance()) audio->PlayEffectSound(getReward_audioClip);
}

}  // namespace zelloran
