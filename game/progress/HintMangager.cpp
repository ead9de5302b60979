// Loading, opening and satisfying the current room's hints.
#include "game/progress/HintMangager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/Log.h"
#include "game/core/GameController.h"
#include "game/core/XmlManager.h"

namespace zelloran {
namespace {

// Keeps the current room's hints in memory, mirrors their states into the save, and opens them as
// the player gets on. Init reads the chain through XmlManager and offers the manager as listener
// to the inventory and the room objects. Their events arrive at OnItemAcquired, OnItemRemoved and
// OnFound, which pass through CheckHintForSatisfy to OpenHint, where states move forward. Hint
// numbers start at 1 and are resolved by Get, so a call with a number outside the chain changes
// nothing.
constexpr std::array<std::string_view, 3> kStateNames{"inactive", "active_lock", "open"};
constexpr std::array<std::string_view, 3> kTypeNames{"acquire", "remove", "find"};

// A page count is a positive decimal number and nothing else.
std::optional<int> ParsePageCount(std::string_view text) {
  // from_chars skips no spaces and accepts no plus sign, and the test on `end` rejects trailing
  // characters: "3" gives 3, while "3x", "" and "0" give nothing.
  int value = 0;
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (err != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

}  // namespace

// The enum value is the index into the name table, so the table's order has to follow HintState.
// The same words are written to the save and parsed back from it.
std::string_view HintStateName(HintState state) { return kStateNames[static_cast<size_t>(state)]; }

std::optional<HintState> ParseHintState(std::string_view text) {
  for (size_t i = 0; i < kStateNames.size(); ++i)
    if (kStateNames[i] == text) return static_cast<HintState>(i);
  return std::nullopt;
}

std::optional<HintType> ParseHintType(std::string_view text) {
  for (size_t i = 0; i < kTypeNames.size(); ++i)
    if (kTypeNames[i] == text) return static_cast<HintType>(i);
  return std::nullopt;
}

bool Hint::Init(int room, int hintNumber) {
  number = hintNumber;
  curPage = 1;
  // ChangeState writes through this path later, so it is set before anything is read.
  m_path = fmt::format("Hint/{}/Hint{}", RoomElementName(room), hintNumber);
  const XmlManager& store = XmlManager::instance();
  const std::string page = store.LoadSavedData(m_path, "Page");
  const std::string state_ = store.LoadSavedData(m_path, "State");
  const std::string type = store.LoadSavedData(m_path, "Type");
  name = store.LoadSavedData(m_path, "Name");
  const std::optional<int> pages = ParsePageCount(page);
  const std::optional<HintState> s = ParseHintState(state_);
  const std::optional<HintType> t = ParseHintType(type);
  // All four entries are checked before maxPage, state and hintType are assigned, so a failed read
  // leaves those three at their earlier values.
  if (!pages || !s || !t || name.empty()) {
    engine::Log::error(
        "hint {} cannot be read: Page \"{}\", State \"{}\", Type \"{}\", Name \"{}\"", m_path, page,
        state_, type, name);
    return false;
  }
  maxPage = *pages;
  state = *s;
  hintType = *t;
  return true;
}

void Hint::ChangeState(HintState s) {
  state = s;
  XmlManager::instance().SaveData(m_path, "State", std::string(HintStateName(s)));
}

void Hint::PrevPage() {
  if (curPage > 1) --curPage;
}

void Hint::NextPage() {
  if (curPage < maxPage) ++curPage;
}

HintMangager& HintMangager::instance() {
  static HintMangager manager;
  return manager;
}

HintMangager::HintMangager() = default;

void HintMangager::Init() {
  // The chain hears the room's progress, unless something else (a test) listens there.
  if (!Inventory::instance().events()) Inventory::instance().SetEvents(this);
  if (!RoomObjectEvents::sink()) RoomObjectEvents::SetSink(this);
  // The old room's hints go first, so a refused chain cannot leave them in place.
  hints.clear();
  const int room = GameController::curRoom();
  const int count = XmlManager::instance().LoadHintCount(room);
  // Hints are read into a local list and moved over only once each has loaded; one unreadable hint
  // therefore refuses the whole chain.
  std::vector<Hint> loaded(static_cast<size_t>(count));
  for (int n = 1; n <= count; ++n)
    if (!loaded[static_cast<size_t>(n - 1)].Init(room, n)) {
      Refuse(fmt::format("room {} has a hint that cannot be read", room));
      return;
    }
  hints = std::move(loaded);
}

void HintMangager::Refuse(const std::string& why) {
  engine::Log::error("no hints in this room: {}", why);
  hints.clear();
}

Hint* HintMangager::Get(int n) {
  // Number 1 lives at index 0. The pointer goes into the vector, so it must not be kept across
  // Init or Refuse.
  return n >= 1 && n <= hintCount() ? &hints[static_cast<size_t>(n - 1)] : nullptr;
}

const Hint* HintMangager::Get(int n) const {
  return n >= 1 && n <= hintCount() ? &hints[static_cast<size_t>(n - 1)] : nullptr;
}

bool HintMangager::IsHintInActive(int n) const {
  const Hint* h = Get(n);
  return h && h->IsState(HintState::inactive);
}

bool HintMangager::IsHintActiveLock(int n) const {
  const Hint* h = Get(n);
  return h && h->IsState(HintState::active_lock);
}

bool HintMangager::IsHintOpen(int n) const {
  const Hint* h = Get(n);
  return h && h->IsState(HintState::open);
}

int HintMangager::GetFilmCountForHintAllOpen() const {
  int unopened = 0;
  for (const Hint& h : hints)
    if (!h.IsState(HintState::open)) ++unopened;
  // Integer division rounds down before the 2 is added: three unopened hints cost 9 / 2 + 2 = 6,
  // four cost 12 / 2 + 2 = 8.
  return (kOneHintCost * unopened) / 2 + 2;
}

void HintMangager::OpenHint(int n) {
  Hint* target = Get(n);
  // An already open hint ends the call here, so satisfying the same step twice writes nothing.
  if (!target || target->IsState(HintState::open)) return;
  // Opening hint 2 of 5 walks hints 1 to 3: hint 2 opens, and 1 and 3 become active_lock only if
  // they were inactive. The min keeps the last hint from reaching past the chain.
  const int last = std::min(n + 1, hintCount());
  // The hints this opening moves on reach the disk together.
  XmlManager::SaveBatch batch(XmlManager::instance());
  for (int j = 1; j <= last; ++j) {
    Hint& h = hints[static_cast<size_t>(j - 1)];
    if (j == n)
      h.ChangeState(HintState::open);
    else if (h.IsState(HintState::inactive))
      h.ChangeState(HintState::active_lock);
  }
}

bool HintMangager::IsFirstPage(int n) const {
  const Hint* h = Get(n);
  // A hint that does not exist counts as being on its first and its last page at once, so neither
  // direction has a page to offer.
  return !h || h->IsFirstPage();
}

bool HintMangager::IsLastPage(int n) const {
  const Hint* h = Get(n);
  return !h || h->IsLastPage();
}

void HintMangager::Show(int n) {
  if (Hint* h = Get(n)) h->Show();
}

void HintMangager::ShowPrevPage(int n) {
  if (Hint* h = Get(n)) h->PrevPage();
}

void HintMangager::ShowNextPage(int n) {
  if (Hint* h = Get(n)) h->NextPage();
}

void HintMangager::CheckHintForSatisfy(const std::string& name, HintType type) {
  for (Hint& h : hints)
    if (h.IsName(name) && h.IsType(type)) {
      // The search ends at the first match even if that hint is already open, in which case
      // OpenHint returns without a change.
      OpenHint(h.number);
      return;
    }
}

void HintMangager::OnItemAcquired(const std::string& itemName) {
  CheckHintForSatisfy(itemName, HintType::acquire);
}

void HintMangager::OnItemRemoved(const std::string& itemName) {
  CheckHintForSatisfy(itemName, HintType::remove);
}

void HintMangager::OnFound(const std::string& objectName) {
  CheckHintForSatisfy(objectName, HintType::find);
}

}  // namespace zelloran
