// The default screen services and the switch to installed ones.
#include "game/screens/ScreenServices.h"

#include "engine/core/Object.h"
#include "game/progress/QuestManager.h"
#include "game/services/AdManager.h"
#include "game/services/GPGSManager.h"

namespace zelloran {
namespace {

// Passes the screens' service calls on to the achievement, advertising and quest managers, and
// switches on the tutorial object. Each call to instance() picks the receiver afresh: the
// installed object if there is one, otherwise one shared default. The methods are virtual, so an
// installed subclass can replace some and inherit the rest.
ScreenServices* g_installed = nullptr;

}  // namespace

ScreenServices& ScreenServices::instance() {
  static ScreenServices defaults;
  return g_installed ? *g_installed : defaults;
}

// Only the pointer is kept, so the caller must keep the object alive until it installs another or
// nullptr.
void ScreenServices::Install(ScreenServices* services) { g_installed = services; }

void ScreenServices::InitializeAchievements() { GPGSManager::InitializeGPGS(); }
void ScreenServices::LoginAchievements() { GPGSManager::LoginGPGS(); }
void ScreenServices::InitializeRewardedVideo() { AdManager::instance().Initialize(); }
bool ScreenServices::ShowAchievements() { return GPGSManager::ShowAchievement(); }

// The listener is added before the check, so it is already registered when the check runs. The
// returned id is the one RemoveQuestListener needs.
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
