// The orthographic camera: which part of the world the screen shows, and the conversions
// between screen pixels (origin bottom-left, as touches arrive) and world points.
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class Camera : public Component {
 public:
  ENGINE_COMPONENT(Camera)
  ~Camera() override;

  float orthographicSize = 5;  // half the visible height, in world units
  Color backgroundColor = Color::black();
  float depth = 0;  // order among cameras; the world pass draws through the main one only
  // The shapes the world is composed for, as width over height (0: no limit on that side).
  // On a screen outside them the view keeps the nearest shape in range, centred, and the
  // rest of the screen is covered with barColor instead of squashing or stretching the
  // world further.
  float minAspect = 0, maxAspect = 0;
  Color barColor = Color::black();

  // Width over height of the view: set by hand, else the screen's kept to the range above.
  float aspect() const;
  void aspect(float widthOverHeight);
  void ResetAspect();

  // Screen z is the distance in front of the camera, as for a perspective camera, so a
  // round trip keeps it.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;

  // The mapping for one screen size, computed once for a whole frame of drawing.
  struct View {
    Vector3 eye;                  // the camera's world position
    float width = 0, height = 0;  // screen pixels
    Rect rect;                    // where the world is shown, in screen pixels (bottom-left origin)
    float pixelsPerUnitX = 0, pixelsPerUnitY = 0;
    bool barred() const { return rect.width < width || rect.height < height; }
    Vector3 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector3 screen) const;
  };
  View ViewFor(int screenWidth, int screenHeight) const;

  // The camera the world is seen through: an enabled one tagged "MainCamera" (one in the
  // active scene first), else the first enabled camera; nullptr when there is none.
  static Camera* main();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Unregister();
  // The screen's aspect brought into [minAspect, maxAspect].
  float KeptAspect(float screenAspect) const;
  float m_aspect = 0;  // 0: follow the screen
  bool m_registered = false;
};

}  // namespace engine
