// Translation of mouse, finger, wheel and key events.
#include "engine/backend/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

// Turns SDL's mouse, finger, wheel and key events into calls on an InputState. Handle picks the
// route by event type: pointers go straight through, the wheel gathers into notches for m_pinch,
// and keys pass through HandleKey and this table, where an unlisted key gives nullopt and is
// ignored. m_mouseDown, m_fingers and m_wheel carry over between events, so pointer moves and
// releases count only after the press that began them. EndOfEvents has to follow the frame's
// events, as it advances the pinch.
std::optional<Key> keyOf(SDL_Scancode sc) {
  switch (sc) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:  // the device back button
      return Key::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::Enter;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_F11:
      return Key::F11;
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Scales by the ratio of renderer output to window size, then flips y. In an 800x600 window with a
// 1600x1200 output, (100, 50) becomes (200, 1100). If the output size can't be had, pixels equal
// points; a zero window size gives a factor of 1 instead of a division by zero.
Vector2 SdlInput::WindowToPixels(float x, float y) const {
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(m_window, &ww, &wh);
  if (!m_renderer || SDL_GetRendererOutputSize(m_renderer, &pw, &ph) != 0) {
    pw = ww;
    ph = wh;
  }
  const float sx = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1;
  const float sy = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1;
  return {x * sx, static_cast<float>(ph) - y * sy};
}

// A known finger keeps its id; an unknown one gets -1 unless create is set. If fingers 1 and 2 are
// down and 1 lifts, the next new finger becomes 1 again.
int SdlInput::fingerId(int64_t device, int64_t finger, bool create) {
  const auto key = std::make_pair(device, finger);
  if (auto it = m_fingers.find(key); it != m_fingers.end()) return it->second;
  if (!create) return -1;
  // The smallest free id from 1, as phones number their fingers; 0 is the mouse.
  int id = 1;
  while (std::any_of(m_fingers.begin(), m_fingers.end(),
                     [id](const auto& kv) { return kv.second == id; }))
    ++id;
  m_fingers[key] = id;
  return id;
}

void SdlInput::Wheel(const SDL_Event& e) {
  if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
  // Without Ctrl, or during a drag, the saved fraction is dropped so that it can't add to a later
  // pinch.
  if ((SDL_GetModState() & KMOD_CTRL) == 0 || m_mouseDown) {
    m_wheel = 0;
    return;
  }
  float amount = e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
  if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) amount = -amount;
  // Infinity would keep the loop below running for ever, and NaN would stay in m_wheel and block
  // later notches.
  if (!std::isfinite(amount)) return;
  amount = std::clamp(amount, -4.0f, 4.0f);
  m_wheel += amount;
  const Vector2 at =
      WindowToPixels(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY));
  // Three events of 0.4 add up to 1.2, which gives one notch and leaves 0.2 for the next event.
  while (std::fabs(m_wheel) >= 1) {
    const bool spread = m_wheel > 0;  // away from the player: zoom in
    m_pinch.Notch(at, spread);
    m_wheel += spread ? -1.0f : 1.0f;
  }
}

bool SdlInput::HandleKey(const SDL_Event& e, InputState& input) {
  const SDL_Scancode sc = e.key.keysym.scancode;
  const bool down = e.type == SDL_KEYDOWN;
  const bool altEnter = sc == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT) != 0;
  // Only the press is taken here, so an Enter held since before Alt still gets its KeyUp. Repeats
  // are swallowed without asking for another toggle.
  if (down && altEnter) return e.key.repeat == 0;
  const std::optional<Key> k = keyOf(sc);
  if (!k || (down && e.key.repeat)) return false;
  if (down)
    input.KeyDown(*k);
  else
    input.KeyUp(*k);
  return down && sc == SDL_SCANCODE_F11;
}

bool SdlInput::Handle(const SDL_Event& e, InputState& input) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Touch screens also send mouse events; their fingers arrive as finger events.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      m_mouseDown = true;
      input.PointerDown(
          0, WindowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !m_mouseDown) break;
      input.PointerMove(
          0, WindowToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !m_mouseDown)
        break;
      m_mouseDown = false;
      input.PointerUp(
          0, WindowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEWHEEL:
      Wheel(e);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Only a finger-down may create an id; a move or release of an unknown finger gets -1 and is
      // dropped.
      const int id = fingerId(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;
      int pw = 0, ph = 0;
      SDL_GetRendererOutputSize(m_renderer, &pw, &ph);
      const Vector2 pos{e.tfinger.x * static_cast<float>(pw),
                        (1 - e.tfinger.y) * static_cast<float>(ph)};
      if (e.type == SDL_FINGERDOWN) {
        input.PointerDown(id, pos);
      } else if (e.type == SDL_FINGERMOTION) {
        input.PointerMove(id, pos);
      } else {
        input.PointerUp(id, pos);
        // Erased only after PointerUp has used the id, which is then free for another finger.
        m_fingers.erase({e.tfinger.touchId, e.tfinger.fingerId});
      }
      break;
    }
    case SDL_WINDOWEVENT:
      // A press whose release the window will never see must not stay down for ever.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && m_mouseDown) {
        // With the flag cleared, a late button release is ignored instead of ending the cancelled
        // press again.
        m_mouseDown = false;
        input.PointerCancel(0);
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(e, input);
    default:
      break;
  }
  return false;
}

}  // namespace engine
