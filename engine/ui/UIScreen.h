// Where UI objects are on the screen, for code outside the UI such as the automation
// driver's taps.
#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

// The screen rectangle of a UI object (one under a canvas), in pixels with the origin at
// the bottom-left, whether or not it is active; nullopt for any other object.
std::optional<Rect> UIScreenRect(const GameObject* obj);

}  // namespace engine
