// Where UI objects are on the screen, for code outside the UI such as the automation
// driver's taps.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

// The screen rectangle of a UI object (one under a canvas), in pixels with the origin at
// the bottom-left, whether or not it is active; nullopt for any other object.
std::optional<Rect> UIScreenRect(const GameObject* obj);

// What the UI shows this frame: every element whose picture or text is drawn with some
// opacity (a fully transparent tap area is not), with its screen rectangle (pixels, origin
// bottom-left) cut to the scroll view it lies in; elements a scroll view hides entirely
// are left out. In drawing order.
struct ShownUIRect {
  const GameObject* object = nullptr;
  Rect rect;
};
std::vector<ShownUIRect> ShownUIRects(int screenWidth, int screenHeight);

}  // namespace engine
