// One cup of the water-pouring puzzle: whether it stands in its place, how much it holds
// and how much it takes, all in steps of 100 ml.
#pragma once

#include <cstdint>

namespace zelloran {

// An amount of water in steps of 100 ml.
enum class Water : int32_t {
  None = 0,
  _100ml = 1,
  _200ml = 2,
  _300ml = 3,
  _400ml = 4,
  _500ml = 5,
  _600ml = 6,
  _700ml = 7,
  _800ml = 8,
  _900ml = 9,
  _1000ml = 10,
};

struct Cup {
  // The cup has been put in its place.
  bool b_isExist = false;
  Water water = Water::None;
  // None where the place has no cup, or its cup has left the puzzle.
  Water capacity = Water::None;

  Water GetFillableWaterToFull() const;
  bool IsFull() const { return water == capacity; }
  // To the brim.
  void Fill() { water = capacity; }
  // Adds `amount`; what does not fit runs over.
  void Fill(Water amount);
  void ThrowAway() { water = Water::None; }
  // Takes `amount` out; a cup never holds less than nothing.
  void ThrowAway(Water amount);

  bool operator==(const Cup&) const = default;
};

}  // namespace zelloran
