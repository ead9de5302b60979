// The scene-file fields of the film shop, the reel, the achievements screen and the
// permission prompt, the probes a script asks about them, and the service hooks the rest
// of the game reports to.
#pragma once

namespace engine {
class ComponentRegistry;
class Driver;
}  // namespace engine

namespace zelloran {

void RegisterServiceComponents(engine::ComponentRegistry& registry);

// "reel" (the second the reel is at, or "none"), "cooltime" (the shop's countdown, or
// "none" while the offer is free), "watch-count" and "achievements" (the unlocked
// achievement constants, comma-separated).
void RegisterServiceProbes(engine::Driver& driver);

}  // namespace zelloran
