// The scene-file fields of the screens around the rooms (title, stage select, room cards,
// settings panel, end panel, stand-in panels) and the probes a script asks about them.
#pragma once

namespace engine {
class ComponentRegistry;
class Driver;
}  // namespace engine

namespace zelloran {

void RegisterScreenComponents(engine::ComponentRegistry& registry);

// "stage-state" (None or Effect), "show-room" (the centred card, 1 … 13), "cards" (the
// thirteen card states, comma-separated), "time-scale", "last-url" (the last outside
// address opened) and "title" (waiting, pulsing or leaving).
void RegisterScreenProbes(engine::Driver& driver);

}  // namespace zelloran
