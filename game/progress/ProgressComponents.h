// The scene-file fields of the hint panel, the quest panel and the tutorial, and the
// probes a script asks about hints, quests and the tutorial.
#pragma once

namespace engine {
class ComponentRegistry;
class Driver;
}  // namespace engine

namespace zelloran {

void RegisterProgressComponents(engine::ComponentRegistry& registry);

// "hints" (the current room's hint states, comma-separated), "hint" (the hint shown and
// its page, "3 2", or "none"), "quests" (the 26 quest states) and "tutorial" (the step
// shown in the active scene, or "none").
void RegisterProgressProbes(engine::Driver& driver);

}  // namespace zelloran
