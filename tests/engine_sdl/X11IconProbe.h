// Reads a window's icon back from the X server, as a desktop's task bar reads it: kept
// apart from the tests because Xlib's headers define macros (None, Success, Bool …) that
// clash with ordinary C++ names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace sdltest {

struct X11Icon {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;  // row by row
};

// The window's _NET_WM_ICON; nullopt when it has none. Throws std::runtime_error when the
// window is not on X11 or libX11 cannot be loaded.
std::optional<X11Icon> ReadX11Icon(SDL_Window* window);

}  // namespace sdltest
