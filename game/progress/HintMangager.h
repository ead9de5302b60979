// The current room's chain of hints. Each hint explains one step of the room; it is not
// yet available, available for films, or open. Opening a hint makes every hint up to the
// next one available; doing the step a hint explains (taking or using up its item, opening
// its object) opens it for free. Every state change is written to the save at once.
//
// The chain comes from the save ("Hint/Room_0NN/HintK": Page, State, Name, Type). A chain
// that cannot be read (a count that disagrees with the room's page holders, a Page, State
// or Type that does not parse) is refused whole with one log line: the room then plays on
// without hints rather than reading past the end of a list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/items/Inventory.h"
#include "game/room/Obj.h"

namespace zelloran {

enum class HintState { inactive = 0, active_lock = 1, open = 2 };
enum class HintType { acquire = 0, remove = 1, find = 2 };

std::string_view HintStateName(HintState state);
std::optional<HintState> ParseHintState(std::string_view text);
std::optional<HintType> ParseHintType(std::string_view text);

class Hint {
 public:
  int number = 0;
  int curPage = 1;
  int maxPage = 1;
  HintState state = HintState::inactive;
  std::string name;
  HintType hintType = HintType::find;

  // Reads hint `hintNumber` of room `room` from the save; false (and a log line) when an
  // entry is missing or does not parse.
  bool Init(int room, int hintNumber);
  bool IsFirstPage() const { return curPage <= 1; }
  bool IsLastPage() const { return curPage >= maxPage; }
  bool IsState(HintState s) const { return state == s; }
  // Stores the state and writes it to the save.
  void ChangeState(HintState s);
  bool IsName(const std::string& n) const { return name == n; }
  bool IsType(HintType t) const { return hintType == t; }
  void Show() { curPage = 1; }
  void PrevPage();
  void NextPage();

 private:
  std::string m_path;
};

class HintMangager : public InventoryEvents, public RoomObjectEvents {
 public:
  static constexpr int kOneHintCost = 3;

  // The process-wide chain, created on first use.
  static HintMangager& instance();

  // Loads the current room's chain and listens to the inventory and the room objects.
  void Init();
  // Empties the chain, with a log line naming why, so the room plays on without hints.
  void Refuse(const std::string& why);

  int hintCount() const { return static_cast<int>(hints.size()); }
  // Hint `n` (from 1); null outside the chain.
  Hint* Get(int n);
  const Hint* Get(int n) const;

  bool IsHintInActive(int n) const;
  bool IsHintActiveLock(int n) const;
  bool IsHintOpen(int n) const;
  int GetFilmCountForHintOneOpen() const { return kOneHintCost; }
  // (3 × the hints not open) ÷ 2 + 2.
  int GetFilmCountForHintAllOpen() const;
  void OpenHint(int n);
  bool IsFirstPage(int n) const;
  bool IsLastPage(int n) const;
  void Show(int n);
  void ShowPrevPage(int n);
  void ShowNextPage(int n);
  // The first hint of that name and kind opens, for free; nothing when none matches.
  void CheckHintForSatisfy(const std::string& name, HintType type);

  void OnItemAcquired(const std::string& itemName) override;
  void OnItemRemoved(const std::string& itemName) override;
  void OnFound(const std::string& objectName) override;

  std::vector<Hint> hints;

 private:
  HintMangager();
};

}  // namespace zelloran
