#include "engine/backend/sdl/SdlWindowIcon.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

SDL_Surface* LoadWindowIcon(const std::filesystem::path& file) {
  SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
  if (!in) {
    Log::warn("window icon {} cannot be opened: {}", file.string(), SDL_GetError());
    return nullptr;
  }
  // IMG_Load would draw an SVG at the size its document names, which may be far from the
  // size a window icon is shown at.
  SDL_Surface* icon = file.extension() == ".svg"
                          ? IMG_LoadSizedSVG_RW(in, kWindowIconSvgSize, kWindowIconSvgSize)
                          : IMG_Load_RW(in, 0);
  SDL_RWclose(in);
  if (!icon) Log::warn("window icon {} cannot be read: {}", file.string(), IMG_GetError());
  return icon;
}

bool SetWindowIconFrom(SDL_Window* window, const std::filesystem::path& file) {
  if (file.empty() || !window) return false;
  SDL_Surface* icon = LoadWindowIcon(file);
  if (!icon) return false;
  // SDL keeps its own copy of the pixels.
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
  return true;
}

}  // namespace engine
