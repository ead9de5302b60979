// The idle benchmark's baseline: the least an SDL program costs on a still screen. It opens
// a window with the renderer the game asks for, draws one grey frame, presents it once and
// then only waits for events, redrawing when the window is uncovered.
//
//   bench_idle_bare WxH
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdio>

namespace {

void show(SDL_Renderer* r) {
  SDL_SetRenderDrawColor(r, 90, 90, 90, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
}

}  // namespace

int main(int argc, char** argv) {
  int w = 1280, h = 720;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &w, &h) != 2) {
    std::fprintf(stderr, "usage: bench_idle_bare WxH\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no display: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* win = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* r =
      win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
          : nullptr;
  if (!r && win) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
    return 1;
  }
  show(r);
  SDL_Event e;
  while (SDL_WaitEvent(&e)) {
    if (e.type == SDL_QUIT) break;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) show(r);
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}
