// The quests: fixed goals that pay films (watch videos, clear each room, clear a number of
// rooms, buy hints, look at the credits). A quest's goal is met anywhere in the game; its
// films are collected on the stage select's quest panel. Which quest means what is its
// position in the quest table. Every state change is written to QuestData.xml at once.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Message.h"

namespace zelloran {

enum class QuestState { progress = 0, clearAble = 1, clear = 2 };

std::string_view QuestStateName(QuestState state);
std::optional<QuestState> ParseQuestState(std::string_view text);

class Quest {
 public:
  int index = 0;
  QuestState state = QuestState::progress;
  // The text in each language; a language the table lacks shows the English text.
  Message data;
  std::string rewardFilmCount;

  void LoadData(int i);
  bool CheckState(QuestState s) const { return state == s; }
  std::string GetData() const;
  const std::string& GetRewardFilmCount() const { return rewardFilmCount; }
  void SatisfyCondition();
  void Clear();

 private:
  void ChangeState(QuestState s);
};

class QuestManager {
 public:
  static constexpr int kQuestCount = 26;
  static constexpr int kFirstVideoQuest = 1;
  static constexpr std::array<int, 5> kVideoThresholds{1, 5, 10, 20, 50};
  static constexpr int kRoomQuestOffset = 5;  // quest of room r: r + 5
  static constexpr int kFirstHintQuest = 19;
  static constexpr std::array<int, 3> kHintThresholds{1, 10, 20};
  static constexpr int kCreditQuest = 22;
  static constexpr int kFirstClearCountQuest = 23;
  static constexpr std::array<int, 3> kClearCountThresholds{5, 10, 15};

  using QuestHandler = std::function<void(bool)>;
  using QuestHandlerId = int;

  static QuestManager& instance();

  // Loads every quest from the quest document; a document that is short or holds a state
  // that does not parse is first rebuilt from the template, keeping what it holds.
  void Init();
  bool IsInit() const { return b_isInit; }
  int questCount() const { return static_cast<int>(quests.size()); }
  std::string GetQuestData(int i) const;
  std::string GetQuestRewardFilmCount(int i) const;
  bool IsClearAbleQuest(int i) const;
  bool IsClearQuest(int i) const;
  bool IsProgressQuest(int i) const;
  void ClearQuest(int i);

  void CheckQuestForRewardAd(int count);
  void CheckQuestForStageClear(int stage, int clearCount);
  void CheckQuestForShowHint(int count);
  void CheckQuestForShowCredit();
  // Tells the listeners whether a quest (other than quest 0) waits to be collected; only
  // on the stage select, where the quest button shows it.
  void CheckExistClearAbleQuest();

  QuestHandlerId AddClearAbleQuestHandler(QuestHandler handler);
  void RemoveClearAbleQuestHandler(QuestHandlerId id);

 private:
  QuestManager() = default;
  // Loads the quests when a report comes before the first stage select of a run.
  void EnsureLoaded();
  void Satisfy(int i);
  // Each quest of the run that is still in progress and whose threshold `count` has
  // reached is met: a count that jumps (9 hints to 12) meets every threshold it passed.
  template <size_t N>
  void SatisfyThresholds(int first, const std::array<int, N>& thresholds, int count);

  bool b_isInit = false;
  std::vector<Quest> quests;
  struct Listener {
    QuestHandlerId id;
    QuestHandler handler;
  };
  std::vector<Listener> clearAbleQuest_handler;
  QuestHandlerId m_nextId = 1;
};

}  // namespace zelloran
