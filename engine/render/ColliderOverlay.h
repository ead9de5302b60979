// The hotspot overlay: every enabled collider of the active and the persistent scene
// outlined as the main camera sees it, with its object's name on it, drawn over the whole
// frame (the UI included). Testers turn it on to see what a tap can reach and what a
// walkthrough line names; it is a debug pass and never part of a player's frame.
#pragma once

#include "engine/render/RenderSystem.h"

namespace engine {

class ColliderOverlay : public DrawPass {
 public:
  static constexpr int kDrawOrder = 1000;
  // Outline thickness and label size in screen pixels, the same on any screen so that the
  // overlay stays readable on a small window and thin on a large one.
  static constexpr float kLineWidth = 2;
  static constexpr float kLabelSize = 14;
  static constexpr Color kLineColor{1.0f, 0.1f, 0.75f, 1};
  static constexpr Color kLabelColor{1, 1, 1, 1};
  static constexpr Color kLabelBackColor{0, 0, 0, 0.6f};

  int drawOrder() const override { return kDrawOrder; }
  void Draw(DrawList& list, int screenWidth, int screenHeight) override;
};

// Appends a segment between two top-left screen points as a thin rectangle, turned when
// the segment is neither level nor upright (the devices draw turned rectangles, so the
// overlay needs no line primitive of its own).
void AddLine(DrawList& list, Vector2 from, Vector2 to, float width, Color color);

}  // namespace engine
