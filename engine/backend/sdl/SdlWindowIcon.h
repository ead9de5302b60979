// The window's icon, read from the game's own icon file: a PNG as it is, an SVG drawn at
// the size desktops ask for in a task bar or switcher.
#pragma once

#include <filesystem>

struct SDL_Surface;
struct SDL_Window;

namespace engine {

inline constexpr int kWindowIconSvgSize = 128;

// The icon as a surface the caller frees; null (after a warning in the log) when the file
// cannot be read as an image.
SDL_Surface* LoadWindowIcon(const std::filesystem::path& file);

// Gives `window` the icon in `file`; false, leaving the desktop's default, when it cannot
// be read. An empty path asks for nothing and is not a failure worth a warning.
bool SetWindowIconFrom(SDL_Window* window, const std::filesystem::path& file);

}  // namespace engine
