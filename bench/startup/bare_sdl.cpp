// The baseline of the start-up benchmark: the least an SDL program does to show the game's
// first screen. It opens a window with the renderer it is told to use (the one the game
// reported, so both pay the same renderer's start), draws the four pictures of that screen
// at the size the game draws them and the black cover over them, presents once and waits
// for the quit. Its pictures come from its own cache of raw pixels (rasterised from the
// SVGs on a miss), which is the least a cache can cost to read.
//
//   bench_bare_sdl WxH CONTENT_DIR CACHE_DIR [RENDERER]
//
// With ZELLORAN_PHASE_TIMES set it prints the same phase lines as the game.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void phase(const char* name) {
  const char* on = std::getenv("ZELLORAN_PHASE_TIMES");
  if (!on || !*on) return;
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  std::fprintf(stderr, "phase %s %lld\n", name, static_cast<long long>(ns.count()));
  std::fflush(stderr);
}

// The raw cache file: width and height as two 32-bit numbers, then ARGB8888 rows.
SDL_Surface* readRaw(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return nullptr;
  Sint32 size[2] = {0, 0};
  SDL_Surface* s = nullptr;
  if (std::fread(size, sizeof size, 1, f) == 1 && size[0] > 0 && size[1] > 0) {
    s = SDL_CreateRGBSurfaceWithFormat(0, size[0], size[1], 32, SDL_PIXELFORMAT_ARGB8888);
    const size_t bytes = static_cast<size_t>(s->pitch) * static_cast<size_t>(size[1]);
    if (s && std::fread(s->pixels, 1, bytes, f) != bytes) {
      SDL_FreeSurface(s);
      s = nullptr;
    }
  }
  std::fclose(f);
  return s;
}

SDL_Surface* rasterise(const std::string& svg, int w, int h, const std::string& cachePath) {
  SDL_RWops* rw = SDL_RWFromFile(svg.c_str(), "rb");
  SDL_Surface* loaded = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!loaded) return nullptr;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (FILE* f = s ? std::fopen(cachePath.c_str(), "wb") : nullptr) {
    const Sint32 size[2] = {s->w, s->h};
    std::fwrite(size, sizeof size, 1, f);
    std::fwrite(s->pixels, 1, static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h), f);
    std::fclose(f);
  }
  return s;
}

SDL_Texture* picture(SDL_Renderer* r, const std::string& content, const std::string& cache,
                     const char* name, int w, int h) {
  std::string flat = name;
  for (char& c : flat)
    if (c == '/') c = '_';
  const std::string cachePath =
      cache + "/" + flat + "-" + std::to_string(w) + "x" + std::to_string(h) + ".raw";
  SDL_Surface* s = readRaw(cachePath);
  if (!s) s = rasterise(content + "/sprites/" + name + ".svg", w, h, cachePath);
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(r, s->format->format, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
  if (t) {
    SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  }
  SDL_FreeSurface(s);
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  phase("main");
  int w = 1280, h = 720;
  if (argc < 4 || std::sscanf(argv[1], "%dx%d", &w, &h) != 2) {
    std::fprintf(stderr, "usage: %s WxH CONTENT_DIR CACHE_DIR [RENDERER]\n", argv[0]);
    return 2;
  }
  const std::string content = argv[2], cache = argv[3];
  if (argc > 4) SDL_SetHint(SDL_HINT_RENDER_DRIVER, argv[4]);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                        h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  std::fprintf(stderr, "bare_sdl: video %s with renderer %s\n", SDL_GetCurrentVideoDriver(),
               info.name ? info.name : "?");
  phase("window");

  // The first screen's layout: a 1920x1080 design scaled by the geometric mean of the two
  // axes, y measured up from the centre.
  const float s = std::sqrt((w / 1920.0f) * (h / 1080.0f));
  auto centred = [&](float cx, float cy, float rw, float rh) {
    const int pw = static_cast<int>(std::lround(rw * s)),
              ph = static_cast<int>(std::lround(rh * s));
    return SDL_Rect{static_cast<int>(std::lround(w / 2.0f + cx * s - pw / 2.0f)),
                    static_cast<int>(std::lround(h / 2.0f - cy * s - ph / 2.0f)), pw, ph};
  };
  struct Item {
    const char* sprite;
    SDL_Rect rect;
  };
  const Item items[] = {{"ui/loading_bg", {0, 0, w, h}},
                        {"services/perm_popup", centred(0, 0, 1100, 700)},
                        {"frontend/settings/btn_wide", centred(-230, -255, 420, 110)},
                        {"ui/btn_generic", centred(230, -255, 420, 110)}};
  SDL_Texture* textures[4] = {};
  for (int i = 0; i < 4; ++i) {
    textures[i] =
        picture(renderer, content, cache, items[i].sprite, items[i].rect.w, items[i].rect.h);
    if (!textures[i]) {
      std::fprintf(stderr, "bare_sdl: %s: %s\n", items[i].sprite, SDL_GetError());
      return 1;
    }
  }
  phase("pictures");

  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 0x17, 0x11, 0x0d, 255);
  SDL_RenderClear(renderer);
  for (int i = 0; i < 4; ++i) SDL_RenderCopy(renderer, textures[i], nullptr, &items[i].rect);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderFillRect(renderer, nullptr);
  SDL_RenderPresent(renderer);
  phase("first-frame");

  for (SDL_Event e; SDL_WaitEvent(&e) && e.type != SDL_QUIT;) {
  }
  phase("quit");
  for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  phase("closed");
  return 0;
}
