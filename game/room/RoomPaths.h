// Room rules reach some objects by path ("Background/Door/Door_light"). A path starts at one
// of the room's views; the views may be scene roots or lie directly below a root (a room
// scene keeps them under its "GameController", beside the room frame).
#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace zelloran {

// The object at `path` in `scene`: from the scene roots first, then from each root's
// children; nullptr when neither has it.
engine::GameObject* FindRoomObject(const engine::Scene& scene, std::string_view path);
// The same in the active scene.
engine::GameObject* FindRoomObject(std::string_view path);

}  // namespace zelloran
