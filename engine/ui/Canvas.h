// The root of a UI tree, drawn over the world in screen space, and the scaler that sizes
// it from a reference resolution.
//
// A root canvas covers the whole screen: its rectangle is the screen size divided by the
// scale factor, its origin the screen's centre, and its own transform is not used. A
// canvas below another canvas is drawn as part of the outer one, in tree order.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class Canvas : public Component {
 public:
  ENGINE_COMPONENT(Canvas)

  // Root canvases draw by this order, higher on top; equal orders keep the active scene
  // below the persistent one, then the order in which they were enabled.
  int sortingOrder = 0;
  // Pixels per layout unit when the object has no enabled CanvasScaler.
  float scaleFactor = 1;

  // Pixels per layout unit for a screen size.
  float ScaleFor(int screenWidth, int screenHeight) const;
  // The canvas size in layout units for a screen size.
  Vector2 SizeFor(int screenWidth, int screenHeight) const;
  // No canvas above it.
  bool isRootCanvas() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Enabled canvases of objects active in hierarchy, in the order they were enabled.
  static const std::vector<Canvas*>& live();
  uint64_t enableOrder() const { return m_enableOrder; }

 private:
  void Unregister();
  uint64_t m_enableOrder = 0;
  bool m_registered = false;
};

// Scales its canvas with the screen: scale = 2^lerp(log2(w / refW), log2(h / refH), match),
// so match 0 follows the width, 1 the height, and values between blend the two.
class CanvasScaler : public Component {
 public:
  ENGINE_COMPONENT(CanvasScaler)

  Vector2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0;

  float ScaleFor(int screenWidth, int screenHeight) const;
};

}  // namespace engine
