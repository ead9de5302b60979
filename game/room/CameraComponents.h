// The room camera's scene-file type and its automation probe.
#pragma once

#include <string>

namespace engine {
class ComponentRegistry;
}

namespace zelloran {

// CameraController: no fields of its own; it works with the Camera on its object.
void RegisterCameraComponents(engine::ComponentRegistry& registry);

// The current point and zoom state of the room camera, as "1 Zoom" or "0 None"; "none"
// when the active scene has no camera controller.
std::string CameraProbe();

}  // namespace zelloran
