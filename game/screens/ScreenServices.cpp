// The default screen services and the switch to installed ones.
#include "game/screens/ScreenServices.h"

#include "engine/core/Object.h"
#include "game/progress/QuestManager.h"

namespace zelloran {
namespace {

ScreenServices* g_installed = nullptr;

}  // namespace

ScreenServices& ScreenServices::instance() {
  static ScreenServices defaults;
  return g_installed ? *g_installed : defaults;
}

void ScreenServices::Install(ScreenServices* services) { g_installed = services; }

int ScreenServices::InitQuests(std::function<void(bool)> listener) {
  QuestManager& quests = QuestManager::instance();
  quests.Init();
  const int id = quests.AddClearAbleQuestHandler(std::move(listener));
  quests.CheckExistClearAbleQuest();
  return id;
}

void ScreenServices::RemoveQuestListener(int id) {
  QuestManager::instance().RemoveClearAbleQuestHandler(id);
}

void ScreenServices::CheckQuestForShowCredit() {
  QuestManager::instance().CheckQuestForShowCredit();
}

void ScreenServices::ShowStageSelectTutorial(engine::GameObject* tutorial) {
  if (tutorial) tutorial->SetActive(true);
}

}  // namespace zelloran
