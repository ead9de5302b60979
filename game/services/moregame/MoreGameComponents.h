// The more-games screen's scene-file types and automation probe. The app registers them
// beside the game's own, since the screen is a library of its own.
#pragma once

namespace engine {
class ComponentRegistry;
class Driver;
}  // namespace engine

namespace zelloran::moregame {

void RegisterMoreGameComponents(engine::ComponentRegistry& registry);
// "moregame": the screen's state ("loading", "shown", "left"; "none" without a screen)
// and, once shown, the number of cards.
void RegisterMoreGameProbes(engine::Driver& driver);

}  // namespace zelloran::moregame
