// Frames of the first room at 1920x1080 through the SDL software renderer, offscreen. The
// world pass makes the draw list over a headless engine; the SDL device draws it and the
// frame is presented, as in the game.
//   BareSdlStill   bare SDL copying the still view's pictures, rasterised at the very rects
//                  the engine draws them at (the 1:1 floor)
//   EngineStill    the engine's device drawing the same settled list
//   EnginePan      one frame of a pan between the room's two walls and back
//   ZoomTap        a zoom in on the door and out again, in a fresh device over a warm raster
//                  folder (a new process's first tap); max_frame_ms is its slowest frame
// The closing lines give the still ratio and the goals; BENCH_FRAMES=1 prints each frame of
// every timed tap.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlRenderDevice.h"
#include "engine/backend/sdl/SdlSpriteCache.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"

namespace {

using namespace engine;

constexpr int kWidth = 1920, kHeight = 1080;
constexpr float kWallGap = 22.8f;  // the second wall's distance from the first
constexpr int kPanFrames = 45;     // 0.75 s at 60 frames a second
constexpr int kZoomFrames = 18;    // 0.3 s
constexpr int kHoldFrames = 15;    // still after each zoom: long enough to settle
constexpr float kZoom = 1.6f;
const Vector2 kDoor{5.6f, -0.6f};

struct Piece {
  const char* sprite;
  float x, y;
  int order;
};
// The first room's two walls with what lies about on them.
const Piece kPieces[] = {
    {"rooms/Room_001/bg_p0", 0, 0, -100},
    {"rooms/Room_001/obj_KeyHead", -5.2f, -3.0f, 5},
    {"rooms/Room_001/obj_Note", -1.8f, 1.6f, 5},
    {"rooms/Room_001/obj_Door__Exit", 5.6f, -1.0f, 2},
    {"rooms/Room_001/arrow_right", 9.0f, -4.3f, 10},
    {"rooms/Room_001/bg_p1", kWallGap, 0, -100},
    {"rooms/Room_001/arrow_left", kWallGap - 9.0f, -4.3f, 10},
    {"rooms/Room_001/obj_Drawing", kWallGap - 3.6f, -1.6f, 5},
    {"rooms/Room_001/obj_Pouch", kWallGap + 4.0f, 0.9f, 5},
};

double now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

std::filesystem::path RasterDir() {
  static const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                           ("zelloran-bench-raster-" + std::to_string(getpid()));
  return dir;
}

// SDL's offscreen window with a software renderer, the engine over a headless backend with
// the room, and an SDL device that draws the engine's lists.
struct Room {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  HeadlessBackend backend;
  std::unique_ptr<Engine> eng;
  std::unique_ptr<RenderModule> render;
  std::unique_ptr<SdlRenderDevice> device;
  Camera* cam = nullptr;
  // The cache times the settling of drawn sizes; frames here follow each other as fast as
  // they can, so its clock runs at 60 frames a second, as the game's display would pace it.
  double clock = 0;

  Room() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The offscreen driver would otherwise show its window through an OpenGL texture,
    // which on a machine without a GPU costs more than the frame itself and measures
    // Mesa, not the frame; a window on X11 has a plain framebuffer as this then does.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Init(SDL_INIT_VIDEO);
    window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, 0);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    Resources::setRoot(BENCH_CONTENT);
    eng = std::make_unique<Engine>(&backend);
    eng->fixedDeltaTime(1.0 / 60.0);
    render = InstallRenderModule(*eng);
    eng->scenes().registerScene("Room", [this](const std::string& name) {
      auto scene = std::make_unique<Scene>(name);
      GameObject* c = scene->AddRoot("Main Camera");
      c->tag("MainCamera");
      c->localPosition = {0, 0, -10};
      cam = c->AddComponent<Camera>();
      cam->orthographicSize = 5.4f;
      for (const Piece& p : kPieces) {
        GameObject* o = scene->AddRoot(p.sprite);
        o->localPosition = {p.x, p.y, 0};
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = Resources::LoadSprite(p.sprite);
        r->sortingOrder = p.order;
      }
      return scene;
    });
    eng->scenes().LoadNow("Room");
    NewDevice();
  }
  ~Room() {
    device.reset();
    render.reset();
    eng.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
  bool ok() const { return renderer && cam; }
  void NewDevice() {
    device.reset();
    device = std::make_unique<SdlRenderDevice>(renderer, RasterDir());
    device->sprites().clock([this] { return clock; });
  }
  const DrawList& list() { return backend.headlessRender().last(); }
  void Present(const DrawList& l) {
    device->Submit(l);
    device->BeforePresent();
    SDL_RenderPresent(renderer);
    device->Presented();
  }
  // One game frame with the camera at x and zoomed by `zoom`; its milliseconds.
  double Frame(Vector2 at, float zoom) {
    const double start = now();
    cam->gameObject()->localPosition = {at.x, at.y, -10};
    cam->orthographicSize = 5.4f / zoom;
    eng->Step();
    Present(list());
    clock += 1.0 / 60;
    return (now() - start) * 1e3;
  }
  // Still frames until every picture is drawn from its own raster.
  void Settle(Vector2 at, float zoom) {
    for (int i = 0; i < 200; ++i) {
      Frame(at, zoom);
      if (!device->sprites().unsettled()) break;
    }
  }
};

Room& room() {
  static Room r;
  return r;
}

void BareSdlStill(benchmark::State& state) {
  Room& r = room();
  if (!r.ok()) return state.SkipWithError(SDL_GetError());
  r.Settle({0, 0}, 1);
  struct Copy {
    SDL_Texture* texture;
    SDL_Rect dst;
  };
  std::vector<Copy> copies;
  for (const DrawCommand& c : r.list().commands()) {
    if (c.kind != DrawKind::Sprite) continue;
    const SDL_Rect dst{
        static_cast<int>(std::lround(c.dst.x)), static_cast<int>(std::lround(c.dst.y)),
        static_cast<int>(std::lround(c.dst.width)), static_cast<int>(std::lround(c.dst.height))};
    SDL_RWops* rw = SDL_RWFromFile(c.sprite->file.c_str(), "rb");
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, dst.w, dst.h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!s) return state.SkipWithError(IMG_GetError());
    // What any careful program does: an opaque picture is copied without blending,
    bool opaque = true;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    for (int i = 0; argb && i < argb->w * argb->h && opaque; ++i)
      opaque = (static_cast<const Uint32*>(argb->pixels)[i] >> 24) == 0xff;
    // and in the screen's own format, so that copying it converts no pixel.
    if (argb && opaque) {
      SDL_Surface* plain = SDL_ConvertSurfaceFormat(
          argb, SDL_GetWindowPixelFormat(SDL_RenderGetWindow(r.renderer)), 0);
      SDL_FreeSurface(argb);
      argb = plain;
    }
    // A static texture without alpha would be run-length encoded by the software renderer,
    // which makes a copy cost more, not less; a streaming one is kept as it is.
    SDL_Texture* t = nullptr;
    if (argb && opaque) {
      t = SDL_CreateTexture(r.renderer, argb->format->format, SDL_TEXTUREACCESS_STREAMING, argb->w,
                            argb->h);
      if (t) SDL_UpdateTexture(t, nullptr, argb->pixels, argb->pitch);
    } else if (argb) {
      t = SDL_CreateTextureFromSurface(r.renderer, argb);
    }
    SDL_FreeSurface(argb);
    if (!t) return state.SkipWithError(SDL_GetError());
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    Copy copy{t, dst};
    SDL_QueryTexture(t, nullptr, nullptr, &copy.dst.w, &copy.dst.h);
    copies.push_back(copy);
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r.renderer, 0, 0, 0, 255);
    SDL_RenderClear(r.renderer);
    for (const Copy& c : copies) SDL_RenderCopy(r.renderer, c.texture, nullptr, &c.dst);
    SDL_RenderPresent(r.renderer);
  }
  for (const Copy& c : copies) SDL_DestroyTexture(c.texture);
}

void EngineStill(benchmark::State& state) {
  Room& r = room();
  if (!r.ok()) return state.SkipWithError(SDL_GetError());
  r.Settle({0, 0}, 1);
  const DrawList still = r.list();
  for (auto _ : state) r.Present(still);
}

void EnginePan(benchmark::State& state) {
  Room& r = room();
  if (!r.ok()) return state.SkipWithError(SDL_GetError());
  // Back and forth along the wall; the first pass rasterises the second wall.
  int i = 0;
  const auto at = [](int k) {
    const int leg = k % (2 * kPanFrames);
    const float t = static_cast<float>(leg < kPanFrames ? leg : 2 * kPanFrames - leg) / kPanFrames;
    return Vector2{kWallGap * t, 0};
  };
  for (int k = 0; k < 2 * kPanFrames; ++k) r.Frame(at(k), 1);
  std::vector<double> frames;
  for (auto _ : state) {
    const Vector2 where = at(i++);
    frames.push_back(r.Frame(where, 1));
    if (std::getenv("BENCH_FRAMES")) std::printf("pan x %.2f: %.2f ms\n", where.x, frames.back());
  }
  std::sort(frames.begin(), frames.end());
  if (frames.empty()) return;
  state.counters["max_frame_ms"] = frames.back();
  // The slowest frame of a few thousand is mostly the machine's own noise; the 99th
  // percentile says what a pan costs.
  state.counters["p99_frame_ms"] = frames[frames.size() * 99 / 100];
}

void ZoomTap(benchmark::State& state) {
  Room& r = room();
  if (!r.ok()) return state.SkipWithError(SDL_GetError());
  // The camera's way in: eased towards the door and back.
  const auto tap = [&](bool timed) {
    double worst = 0, total = 0;
    int frames = 0;
    const auto frame = [&](float t) {
      const float e = t * t * (3 - 2 * t);
      const float zoom = 1 + (kZoom - 1) * e;
      const double ms = r.Frame({kDoor.x * e, kDoor.y * e}, zoom);
      if (timed && std::getenv("BENCH_FRAMES"))
        std::printf("zoom %.3f: %.2f ms%s\n", zoom, ms,
                    r.device->sprites().unsettled() ? " (unsettled)" : "");
      worst = std::max(worst, ms);
      total += ms;
      ++frames;
    };
    for (int k = 1; k <= kZoomFrames; ++k) frame(static_cast<float>(k) / kZoomFrames);
    for (int k = 0; k < kHoldFrames; ++k) frame(1);
    for (int k = kZoomFrames - 1; k >= 0; --k) frame(static_cast<float>(k) / kZoomFrames);
    for (int k = 0; k < kHoldFrames; ++k) frame(0);
    if (timed) return std::make_pair(worst, total / frames);
    return std::make_pair(0.0, 0.0);
  };
  r.NewDevice();
  r.Settle({0, 0}, 1);
  tap(false);  // fills the raster folder
  double worst = 0, mean = 0;
  int taps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    r.NewDevice();
    r.Settle({0, 0}, 1);
    state.ResumeTiming();
    const auto [w, m] = tap(true);
    worst = std::max(worst, w);
    mean += m;
    ++taps;
  }
  state.counters["max_frame_ms"] = worst;
  state.counters["mean_frame_ms"] = taps ? mean / taps : 0;
}

class Reporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> ms, worst, percentile;
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const std::string name = run.run_name.function_name;
      ms[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
      const auto it = run.counters.find("max_frame_ms");
      if (it != run.counters.end()) worst[name] = it->second;
      const auto p99 = run.counters.find("p99_frame_ms");
      if (p99 != run.counters.end()) percentile[name] = p99->second;
    }
  }
};

}  // namespace

BENCHMARK(BareSdlStill)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EngineStill)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EnginePan)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ZoomTap)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto get = [](const std::map<std::string, double>& m, const char* k) {
    const auto it = m.find(k);
    return it == m.end() ? -1.0 : it->second;
  };
  const double bare = get(reporter.ms, "BareSdlStill"), still = get(reporter.ms, "EngineStill");
  if (bare > 0 && still > 0)
    std::printf(
        "still 1920x1080, software: bare %.2f ms, engine %.2f ms, ratio %.2fx (goal <= 1.2x)\n",
        bare, still, still / bare);
  const double pan = get(reporter.ms, "EnginePan");
  if (pan > 0)
    std::printf(
        "pan frame: mean %.2f ms, 99th percentile %.2f ms, slowest %.2f ms (goal <= 3 ms)\n", pan,
        get(reporter.percentile, "EnginePan"), get(reporter.worst, "EnginePan"));
  const double zoom = get(reporter.worst, "ZoomTap");
  if (zoom > 0)
    std::printf("zoom tap, warm raster folder: slowest frame %.2f ms (goal <= 16 ms)\n", zoom);
  benchmark::Shutdown();
  std::error_code ec;
  std::filesystem::remove_all(RasterDir(), ec);
  return 0;
}
