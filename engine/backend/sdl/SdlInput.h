// SDL events as the engine's touches and keys. The mouse is touch 0 while its left button
// is down; real fingers get ids from 1 up; Ctrl + wheel makes a pinch. Positions become
// renderer pixels with the origin at the bottom-left, so a high-dpi window, where SDL
// reports the mouse in points, still lines up with what is drawn.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/backend/sdl/WheelPinch.h"
#include "engine/core/Input.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlInput {
 public:
  SdlInput(SDL_Window* window, SDL_Renderer* renderer) : m_window(window), m_renderer(renderer) {}

  // Feeds one event into `input`. Returns true when the player asked to toggle full screen
  // (F11 or Alt + Enter).
  bool Handle(const SDL_Event& e, InputState& input);
  // After the frame's events: the next stage of a wheel pinch.
  void EndOfEvents(InputState& input) { m_pinch.Advance(input); }

  // Window coordinates (points, origin top-left) to renderer pixels, origin bottom-left.
  Vector2 WindowToPixels(float x, float y) const;

 private:
  void Wheel(const SDL_Event& e);
  bool HandleKey(const SDL_Event& e, InputState& input);
  int fingerId(int64_t device, int64_t finger, bool create);

  SDL_Window* m_window;
  SDL_Renderer* m_renderer;
  bool m_mouseDown = false;
  float m_wheel = 0;  // scroll not yet turned into notches (touchpads send fractions)
  std::map<std::pair<int64_t, int64_t>, int> m_fingers;
  WheelPinch m_pinch;
};

}  // namespace engine
