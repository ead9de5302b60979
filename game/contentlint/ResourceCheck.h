// Which fields of a scene name sprites and sounds is known only to each component type's
// field loader, so the linter runs the registered loaders themselves over every component
// element of the scene document, with a field reader that notes each sprite and clip it is
// asked for instead of failing at the first missing one. Internal to the linter.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "game/contentlint/LintSupport.h"

namespace zelloran::contentlint {

// A finding for every sprite or sound a component of the scene or of its prefabs names
// that has no file under sprites/ or sounds/ of the current resource root.
// `resourceFields` receives each component field that named a sprite or a sound.
using ResourceFields = std::set<std::pair<const SceneComponent*, std::string>>;
void CheckSpritesAndSounds(const SceneDocument& model, Findings& findings,
                           ResourceFields& resourceFields);

// Whether the registered component type is a puzzle panel.
bool IsPuzzleType(std::string_view type);

}  // namespace zelloran::contentlint
