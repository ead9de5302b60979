// Loading quests, meeting their goals, collecting their films and telling the quest button.
#include "game/progress/QuestManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/core/LoadingSceneManager.h"
#include "game/core/RoomId.h"
#include "game/core/UserData.h"
#include "game/core/XmlManager.h"

namespace zelloran {
namespace {

// Runs the quests from goal to reward: each moves from progress to clearAble to clear, and each
// change is written to the quest data as it happens. The CheckQuestFor... methods load the quests
// if needed, compare a counter with thresholds and call Satisfy; ClearQuest later collects the
// films. Satisfy and ClearQuest test the current state first, which keeps a quest from moving
// backwards or paying twice. After a change, CheckExistClearAbleQuest tells the registered
// listeners, but only in the stage select scene.
constexpr std::array<std::string_view, 3> kStateNames{"progress", "clearAble", "clear"};
constexpr char kStageSelectScene[] = "StageSelectScene";

}  // namespace

std::string_view QuestStateName(QuestState state) {
  return kStateNames[static_cast<size_t>(state)];
}

std::optional<QuestState> ParseQuestState(std::string_view text) {
  for (size_t i = 0; i < kStateNames.size(); ++i)
    if (kStateNames[i] == text) return static_cast<QuestState>(i);
  return std::nullopt;
}

void Quest::LoadData(int i) {
  // ChangeState saves under this index, so it has to be set before the state can change.
  index = i;
  const XmlManager& store = XmlManager::instance();
  // A state that does not parse falls back to progress instead of failing the load.
  state = ParseQuestState(store.LoadQuestData(i, "State")).value_or(QuestState::progress);
  for (int l = 0; l < kLanguageCount; ++l) {
    const auto language = static_cast<Language>(l);
    data.Set(language, store.LoadQuestData(i, std::string(LanguageName(language))));
  }
  rewardFilmCount = store.LoadQuestData(i, "Reward");
}

std::string Quest::GetData() const {
  std::string text = data.GetMessage();
  // A quest without text in the current language shows its English text.
  return text.empty() ? data.english : text;
}

void Quest::ChangeState(QuestState s) {
  state = s;
  XmlManager::instance().SaveQuestData(index, std::string(QuestStateName(s)));
}

void Quest::SatisfyCondition() {
  // The state changes before the check, because the check reads the quests' states to decide what
  // listeners are told.
  ChangeState(QuestState::clearAble);
  QuestManager::instance().CheckExistClearAbleQuest();
}

void Quest::Clear() {
  // This method does not test the state itself; ClearQuest does. Marking the quest clear is what
  // makes a second ClearQuest pay nothing.
  ChangeState(QuestState::clear);
  UserData::IncreaseFilmCount(ParseInt(rewardFilmCount));
  QuestManager::instance().CheckExistClearAbleQuest();
}

QuestManager& QuestManager::instance() {
  static QuestManager manager;
  return manager;
}

void QuestManager::Init() {
  XmlManager& store = XmlManager::instance();
  // Too few quests or one unreadable state counts as damage; the loop stops at the first bad
  // state. More quests than kQuestCount are accepted.
  bool damaged = store.GetQuestCount() < kQuestCount;
  for (int i = 0; i < store.GetQuestCount() && !damaged; ++i)
    damaged = !ParseQuestState(store.LoadQuestData(i, "State"));
  if (damaged) {
    engine::Log::error(
        "QuestData.xml holds {} quests or a state that does not parse; rebuilt from the "
        "template, keeping the states it could read",
        store.GetQuestCount());
    store.RebuildQuestData(
        [](std::string_view state) { return ParseQuestState(state).has_value(); });
  }
  b_isInit = true;
  // The count is asked for again here because a rebuild may have changed it.
  quests.assign(static_cast<size_t>(store.GetQuestCount()), Quest{});
  for (int i = 0; i < questCount(); ++i) quests[static_cast<size_t>(i)].LoadData(i);
  // Listeners do not survive Init, so they must register after it. Ids keep counting up, so an old
  // id cannot remove a newer listener.
  clearAbleQuest_handler.clear();
}

void QuestManager::EnsureLoaded() {
  // Init also drops the listeners, so it runs here only when nothing has been loaded yet.
  if (!b_isInit) Init();
}

std::string QuestManager::GetQuestData(int i) const {
  return i >= 0 && i < questCount() ? quests[static_cast<size_t>(i)].GetData() : std::string();
}

std::string QuestManager::GetQuestRewardFilmCount(int i) const {
  return i >= 0 && i < questCount() ? quests[static_cast<size_t>(i)].GetRewardFilmCount()
                                    : std::string();
}

bool QuestManager::IsClearAbleQuest(int i) const {
  return i >= 0 && i < questCount() &&
         quests[static_cast<size_t>(i)].CheckState(QuestState::clearAble);
}

bool QuestManager::IsClearQuest(int i) const {
  return i >= 0 && i < questCount() && quests[static_cast<size_t>(i)].CheckState(QuestState::clear);
}

bool QuestManager::IsProgressQuest(int i) const {
  return i >= 0 && i < questCount() &&
         quests[static_cast<size_t>(i)].CheckState(QuestState::progress);
}

void QuestManager::ClearQuest(int i) {
  if (IsClearAbleQuest(i)) quests[static_cast<size_t>(i)].Clear();
}

void QuestManager::Satisfy(int i) {
  if (IsProgressQuest(i)) quests[static_cast<size_t>(i)].SatisfyCondition();
}

template <size_t N>
void QuestManager::SatisfyThresholds(int first, const std::array<int, N>& thresholds, int count) {
  // Threshold k belongs to quest first + k. With thresholds 1, 5 and 10, a count of 7 satisfies
  // first and first + 1, so a counter that jumps past several values misses none. Quests already
  // past progress are left alone by Satisfy.
  for (size_t k = 0; k < N; ++k)
    if (count >= thresholds[k]) Satisfy(first + static_cast<int>(k));
}

void QuestManager::CheckQuestForRewardAd(int count) {
  EnsureLoaded();
  SatisfyThresholds(kFirstVideoQuest, kVideoThresholds, count);
}

void QuestManager::CheckQuestForStageClear(int stage, int clearCount) {
  EnsureLoaded();
  // The room's own quest needs a valid room number; the clear-count quests below are checked
  // either way.
  if (RoomId(stage).valid()) Satisfy(stage + kRoomQuestOffset);
  SatisfyThresholds(kFirstClearCountQuest, kClearCountThresholds, clearCount);
}

void QuestManager::CheckQuestForShowHint(int count) {
  EnsureLoaded();
  SatisfyThresholds(kFirstHintQuest, kHintThresholds, count);
}

void QuestManager::CheckQuestForShowCredit() {
  EnsureLoaded();
  Satisfy(kCreditQuest);
}

void QuestManager::CheckExistClearAbleQuest() {
  if (LoadingSceneManager::GetCurrentSceneName() != kStageSelectScene) return;
  bool found = false;
  for (int i = 1; i < questCount() && !found; ++i) found = IsClearAbleQuest(i);
  // Handlers are called from a copy, so one that adds or removes listeners does not disturb the
  // loop. A listener removed during the round can still be called once. They are told false as
  // well as true, so a sign of a waiting reward can be switched off.
  const std::vector<Listener> listeners = clearAbleQuest_handler;
  for (const Listener& l : listeners)
    if (l.handler) l.handler(found);
}

QuestManager::QuestHandlerId QuestManager::AddClearAbleQuestHandler(QuestHandler handler) {
  const QuestHandlerId id = m_nextId++;
  clearAbleQuest_handler.push_back({id, std::move(handler)});
  return id;
}

void QuestManager::RemoveClearAbleQuestHandler(QuestHandlerId id) {
  // The id from AddClearAbleQuestHandler is the only key for removal; an unknown id removes
  // nothing.
  std::erase_if(clearAbleQuest_handler, [id](const Listener& l) { return l.id == id; });
}

}  // namespace zelloran
