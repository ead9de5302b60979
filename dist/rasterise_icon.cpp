// The build's icon rasteriser: `rasterise_icon IN.svg SIZE OUT.png` draws the SVG at
// SIZE x SIZE pixels with SDL_image's own SVG reader and writes it as PNG, so that the
// package's PNG icons are made from the one SVG and nothing binary is kept in the sources.
#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <string_view>

namespace {

int fail(const char* what, const char* detail) {
  std::fprintf(stderr, "rasterise_icon: %s: %s\n", what, detail);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: rasterise_icon IN.svg SIZE OUT.png\n");
    return 2;
  }
  const std::string_view sizeText = argv[2];
  int size = 0;
  const auto [end, ec] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
  if (ec != std::errc() || end != sizeText.data() + sizeText.size() || size <= 0 || size > 4096)
    return fail("not a size in pixels", argv[2]);

  SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
  if (!in) return fail(argv[1], SDL_GetError());
  SDL_Surface* icon = IMG_LoadSizedSVG_RW(in, size, size);
  SDL_RWclose(in);
  if (!icon) return fail(argv[1], IMG_GetError());
  if (icon->w != size || icon->h != size) {
    SDL_FreeSurface(icon);
    return fail(argv[1], "the SVG is not square");
  }
  const int saved = IMG_SavePNG(icon, argv[3]);
  SDL_FreeSurface(icon);
  if (saved != 0) return fail(argv[3], IMG_GetError());
  return 0;
}
