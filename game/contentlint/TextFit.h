// The text-fit check of the content linter. Internal to the linter.
#pragma once

#include <filesystem>
#include <string>

#include "engine/render/DrawList.h"
#include "game/contentlint/LintSupport.h"

namespace zelloran::contentlint {

// Each text of scene `sceneName` that does not fit its box at its minimum size, in each
// language it can show. The scene is loaded the way the game loads it, so the component
// types must be registered and the resource lookup pointed at `content`.
void CheckTextFit(const std::filesystem::path& content, const std::string& sceneName,
                  const SceneDocument& model, engine::FontMetrics& fonts, Findings& findings);

}  // namespace zelloran::contentlint
