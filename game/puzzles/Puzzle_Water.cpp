// The water puzzle's cup places, tap, drain and pouring, its one-second effects and the
// measures of rooms 6 and 13.
#include "game/puzzles/Puzzle_Water.h"

#include <span>
#include <string>

#include "game/core/GameController.h"
#include "game/items/Inventory.h"
#include "game/screens/AudioManager.h"

namespace zelloran {
namespace {

// Entry p becomes the capacity of place p, so the order here must agree with PositionOf.
constexpr Water kRoom6Cups[] = {Water::_300ml, Water::_500ml};
constexpr Water kRoom13Cups[] = {Water::_300ml, Water::_700ml, Water::_1000ml};

// The spans view constant arrays that live as long as the program. Any other room gets an empty
// span, so its places receive no capacity.
std::span<const Water> CupSizesOfRoom(int room) {
  switch (room) {
    case 6:
      return kRoom6Cups;
    case 13:
      return kRoom13Cups;
    default:
      return {};
  }
}

// Gives an amount as a number for comparing and for picking a cup picture, so the enum values must
// rise with the amount.
int Steps(Water amount) { return static_cast<int>(amount); }

// The fill and drain pictures come in three sizes: the two small cups share one.
int SizeGroupOf(Water size) {
  switch (size) {
    case Water::_300ml:
    case Water::_500ml:
      return 0;
    case Water::_700ml:
      return 1;
    case Water::_1000ml:
      return 2;
    default:
      return -1;
  }
}

struct PourPicture {
  Water from;
  Water to;
  int entry;
};

// Several pours share a picture: the first three pairs all use entry 0. There is no pair of 500
// and 700 ml, as those cups share one place and no room has both.
constexpr PourPicture kPourPictures[] = {
    {Water::_300ml, Water::_500ml, 0},  {Water::_300ml, Water::_700ml, 0},
    {Water::_500ml, Water::_300ml, 0},  {Water::_300ml, Water::_1000ml, 1},
    {Water::_700ml, Water::_300ml, 2},  {Water::_700ml, Water::_1000ml, 3},
    {Water::_1000ml, Water::_300ml, 4}, {Water::_1000ml, Water::_700ml, 5},
};

// A pair that is not in the table gives -1, which Entry turns into null, so such a pour simply has
// no picture.
int PourEntryOf(Water from, Water to) {
  for (const PourPicture& p : kPourPictures)
    if (p.from == from && p.to == to) return p.entry;
  return -1;
}

engine::GameObject* Entry(const std::vector<engine::GameObject*>& objs, int index) {
  if (index < 0 || static_cast<size_t>(index) >= objs.size()) return nullptr;
  return objs[static_cast<size_t>(index)];
}

void SetActive(engine::GameObject* obj, bool active) {
  if (obj) obj->SetActive(active);
}

void PlaySound(const engine::AudioClip* clip) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayEffectSound(clip);
}

}  // namespace

Puzzle_Water::Puzzle_Water() {
  RegisterMessage("ClickCup_300ml", [this] { ClickCup_300ml(); });
  RegisterMessage("ClickCup_500ml", [this] { ClickCup_500ml(); });
  RegisterMessage("ClickCup_700ml", [this] { ClickCup_700ml(); });
  RegisterMessage("ClickCup_1000ml", [this] { ClickCup_1000ml(); });
  RegisterMessage("ClickWater", [this] { ClickWater(); });
  RegisterMessage("ClickWaterHole", [this] { ClickWaterHole(); });
}

// The cups are made on the first opening only, so closing and reopening the panel keeps the water
// and the cups already placed.
void Puzzle_Water::OnEnable() {
  Puzzle::OnEnable();
  if (b_cupsMade) return;
  b_cupsMade = true;
  MakeCups();
}

// There is one cup for each place picture, and the room's sizes are dealt out in order. Places
// beyond those sizes keep an empty Cup, and sizes beyond the places are dropped.
void Puzzle_Water::MakeCups() {
  cups.assign(cup_images.size(), Cup{});
  const std::span<const Water> sizes = CupSizesOfRoom(GameController::curRoom());
  for (size_t p = 0; p < cups.size() && p < sizes.size(); ++p) cups[p].capacity = sizes[p];
  UpdateCup();
}

// The 500 and 700 ml cups both map to place 1, which works because each room uses only one of
// them. The -1 for other values becomes null in CupAt and CupImage.
int Puzzle_Water::PositionOf(Water size) {
  switch (size) {
    case Water::_300ml:
      return 0;
    case Water::_500ml:
    case Water::_700ml:
      return 1;
    case Water::_1000ml:
      return 2;
    default:
      return -1;
  }
}

std::string_view Puzzle_Water::CupItemOf(Water size) {
  switch (size) {
    case Water::_300ml:
      return "item_3Cup_01";
    case Water::_500ml:
      return "item_5Cup_01";
    case Water::_700ml:
      return "item_7Cup_01";
    case Water::_1000ml:
      return "item_10Cup_01";
    default:
      return {};
  }
}

// The pointer leads into the cups vector, so changes through it are kept; it is good only until
// MakeCups assigns the vector again.
Cup* Puzzle_Water::CupAt(int position) {
  if (position < 0 || static_cast<size_t>(position) >= cups.size()) return nullptr;
  return &cups[static_cast<size_t>(position)];
}

engine::Image* Puzzle_Water::CupImage(int position) const {
  if (position < 0 || static_cast<size_t>(position) >= cup_images.size()) return nullptr;
  return cup_images[static_cast<size_t>(position)];
}

// A tap on a standing cup selects it, deselects it if it was the selected one, or pours into it if
// another is selected. A tap on a vacant place puts the cup down if its item is in use.
void Puzzle_Water::ClickCup(Water size) {
  if (m_puzzleState != PuzzleState::Play) return;
  const int position = PositionOf(size);
  Cup* cup = CupAt(position);
  // No place, or its cup has left the puzzle.
  if (!cup || cup->capacity == Water::None) return;
  if (cup->b_isExist) {
    if (selectedCup.capacity == size) {
      UnSelectCup();
    } else if (selectedCup.capacity != Water::None) {
      MoveWater(*cup);
    } else {
      // Only the capacity is recorded, as the key by which the other methods find the real cup;
      // the water in selectedCup is not current until MoveWater reloads it.
      selectedCup.capacity = size;
      SetActive(Entry(selected_cup_img_objs, position), true);
    }
    return;
  }
  // A tap on a vacant place drops the selection even when no fitting cup is in use.
  UnSelectCup();
  Inventory& inventory = Inventory::instance();
  const std::string item(CupItemOf(size));
  if (!inventory.IsUsingItem(item)) return;
  inventory.RemoveItem(item);
  cup->b_isExist = true;
  if (engine::Image* picture = CupImage(position)) picture->gameObject()->SetActive(true);
}

// The target arrives as a copy. The pour is worked out on copies of both cups, and the two results
// are then written back to the places together.
void Puzzle_Water::MoveWater(Cup toCup) {
  Cup* source = CupAt(PositionOf(selectedCup.capacity));
  Cup* target = CupAt(PositionOf(toCup.capacity));
  if (!source || !target) return;
  selectedCup = *source;
  // Nothing can flow, so no effect runs, and the source stays selected for a tap on another cup.
  if (selectedCup.water == Water::None || toCup.IsFull()) return;
  const Water room = toCup.GetFillableWaterToFull();
  // The smaller of the free room and the source's water moves. A full 500 ml cup over an empty 300
  // ml one finds 300 of room, so 300 moves and 200 stays; those 200 ml would then fit whole into
  // an emptied 300 ml cup.
  if (Steps(room) < Steps(selectedCup.water)) {
    selectedCup.ThrowAway(room);
    toCup.Fill();
  } else {
    toCup.Fill(selectedCup.water);
    selectedCup.ThrowAway();
  }
  *source = selectedCup;
  *target = toCup;
  // ShowEffect reads the source size from selectedCup, so the selection may be dropped only
  // afterwards. The tap and the drain keep the same order.
  ShowEffect(Effect::MoveWater, toCup.capacity);
  UpdateCup();
  UnSelectCup();
}

void Puzzle_Water::ClickWater() {
  if (m_puzzleState != PuzzleState::Play || selectedCup.capacity == Water::None) return;
  Cup* cup = CupAt(PositionOf(selectedCup.capacity));
  if (!cup) return;
  // A full cup takes no water, so the tap only ends the selection and no effect plays.
  if (cup->IsFull()) {
    UnSelectCup();
    return;
  }
  cup->Fill();
  ShowEffect(Effect::Fill, Water::None);
  UpdateCup();
  UnSelectCup();
}

void Puzzle_Water::ClickWaterHole() {
  if (m_puzzleState != PuzzleState::Play || selectedCup.capacity == Water::None) return;
  Cup* cup = CupAt(PositionOf(selectedCup.capacity));
  // An empty cup has nothing to pour out; it is just deselected, without an effect.
  if (cup && cup->water != Water::None) {
    cup->ThrowAway();
    ShowEffect(Effect::ThrowAway, Water::None);
    UpdateCup();
  }
  UnSelectCup();
}

// Swaps the panels and leaves Play, so cup, tap and drain refuse taps until CloseEffect runs from
// the timer.
void Puzzle_Water::ShowEffect(Effect effect, Water toCupCapacity) {
  SetActive(base_panel, false);
  SetActive(effect_panel, true);
  ChangePuzzleState(PuzzleState::Effect);
  const Water from = selectedCup.capacity;
  engine::GameObject* picture = nullptr;
  const engine::AudioClip* clip = nullptr;
  switch (effect) {
    case Effect::Fill:
      picture = Entry(effect_fill_objs, SizeGroupOf(from));
      clip = fillWater_audioClip;
      break;
    case Effect::ThrowAway:
      picture = Entry(effect_throwAway_objs, SizeGroupOf(from));
      clip = throwAwayWater_audioClip;
      break;
    case Effect::MoveWater:
      picture = Entry(effect_waterMove_objs, PourEntryOf(from, toCupCapacity));
      clip = moveWater_audioClip;
      break;
  }
  SetActive(picture, true);
  PlaySound(clip);
  // The timer starts whether or not a picture was found, so a missing one cannot leave the puzzle
  // stuck in Effect.
  Invoke([this] { CloseEffect(); }, kEffectDuration);
}

void Puzzle_Water::CloseEffect() {
  // Every effect picture is hidden, so the one that was shown need not be remembered.
  for (const auto* objs : {&effect_fill_objs, &effect_throwAway_objs, &effect_waterMove_objs})
    for (engine::GameObject* obj : *objs) SetActive(obj, false);
  SetActive(effect_panel, false);
  SetActive(base_panel, true);
  // Play is set before the check, so that it cannot overwrite a state set by Success. The check
  // waits for this point so that the effect is seen to its end first.
  ChangePuzzleState(PuzzleState::Play);
  if (CheckSolution()) Success();
}

void Puzzle_Water::ShowCupPicture(int position, const std::vector<const engine::Sprite*>& sprites) {
  const Cup* cup = CupAt(position);
  engine::Image* picture = CupImage(position);
  if (!cup || !picture) return;
  // The amount of water is itself the index of the picture; if the list has no such entry, the old
  // picture stays.
  const size_t entry = static_cast<size_t>(Steps(cup->water));
  if (entry < sprites.size()) picture->sprite = sprites[entry];
}

void Puzzle_Water::UpdateCup() {
  ShowCupPicture(0, first_cup_sprites);
  ShowCupPicture(1, second_cup_sprites);
  if (cup_images.size() >= 3) ShowCupPicture(2, third_cup_sprites);
}

// Clears all the marks, so it needs no record of which cup was selected and does no harm when none
// was.
void Puzzle_Water::UnSelectCup() {
  selectedCup = Cup{};
  for (engine::GameObject* mark : selected_cup_img_objs) SetActive(mark, false);
}

// The emptied Cup has no capacity, which makes ClickCup ignore the place from now on. The
// picture's parent is hidden, and the measured cup goes to the inventory as an item.
void Puzzle_Water::LeavePuzzle(int position, const char* itemName) {
  Cup* cup = CupAt(position);
  if (!cup) return;
  *cup = Cup{};
  if (engine::Image* picture = CupImage(position))
    SetActive(picture->gameObject()->parent(), false);
  Inventory::instance().AddItem(itemName, true);
}

bool Puzzle_Water::CheckSolution() {
  switch (GameController::curRoom()) {
    case 6: {
      // Place 1 is the 500 ml cup. One way there: fill it, pour 300 off, empty the small cup, pour
      // the remaining 200 in, fill the large cup again and pour 100 off, which leaves 400.
      const Cup* measured = CupAt(1);
      return measured && measured->water == Water::_400ml;
    }
    // In this room the check also acts: a cup holding exactly 500 ml leaves the puzzle, at most
    // one per call.
    case 13: {
      const Cup* tall = CupAt(1);
      const Cup* wide = CupAt(2);
      if (tall && tall->water == Water::_500ml)
        LeavePuzzle(1, "item_7Cup_06");
      else if (wide && wide->water == Water::_500ml)
        LeavePuzzle(2, "item_10Cup_06");
      // Reads the same cups LeavePuzzle has just emptied, so the second departure solves the
      // puzzle in the same call. After the first, the other cup still has a capacity and play goes
      // on.
      return (!tall || tall->capacity == Water::None) && (!wide || wide->capacity == Water::None);
    }
    default:
      return false;
  }
}

void Puzzle_Water::Success() {
  Puzzle::Success();
  PlaySuccessEffectSound();
}

}  // namespace zelloran
