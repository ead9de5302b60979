// The cost of one full frame at 1920x1080 with the software renderer offscreen: the
// engine drawing 100 world sprites and a UI panel (picture, four buttons, a text line)
// against bare SDL copying the same pictures, rasterised at their drawn sizes, in the same
// run. Reports the milliseconds per frame of each and their ratio.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
// spriteRect uses ten columns, so 100 sprites make ten rows. Rows are 105 pixels apart and sprites
// 120 high, so neighbouring rows overlap by 15 pixels.
constexpr int kSprites = 100;

// Grid places of the sprites, in pixels from the top-left.
SDL_Rect spriteRect(int i) { return {40 + (i % 10) * 185, 20 + (i / 10) * 105, 160, 120}; }

SDL_Texture* sizedTexture(SDL_Renderer* r, const char* name, int w, int h) {
  const std::string path = std::string(BENCH_CONTENT) + "/sprites/" + name + ".svg";
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  return t;
}

void BareSdlFrame(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // As the engine's offscreen backend does: without this the window's pixels go through a
  // GL texture upload at every present, which the engine never pays.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return state.SkipWithError(SDL_GetError());
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, kWidth, kHeight, 0);
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  // Rasterised at the drawn sizes, so that every copy is 1:1: the floor the engine aims at.
  SDL_Texture* card = sizedTexture(r, "card", 160, 120);
  SDL_Texture* panel = sizedTexture(r, "panel", 800, 240);
  if (!card || !panel) return state.SkipWithError(IMG_GetError());
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 30, 30, 40, 255);
    SDL_RenderClear(r);
    for (int i = 0; i < kSprites; ++i) {
      const SDL_Rect dst = spriteRect(i);
      SDL_RenderCopy(r, card, nullptr, &dst);
    }
    const SDL_Rect panelRect{560, 820, 800, 240};
    SDL_RenderCopy(r, panel, nullptr, &panelRect);
    for (int b = 0; b < 4; ++b) {
      const SDL_Rect button{600 + b * 180, 900, 160, 120};
      SDL_RenderCopy(r, card, nullptr, &button);
    }
    SDL_RenderPresent(r);
  }
  SDL_DestroyTexture(card);
  SDL_DestroyTexture(panel);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(window);
  SDL_Quit();
}

// Adds a RectTransform whose anchors and pivot are all (0.5, 0), so every UI object of the bench
// is placed by the same rule from its parent.
engine::RectTransform* uiRect(engine::GameObject* obj, engine::Vector2 pos, engine::Vector2 size) {
  auto* rt = obj->AddComponent<engine::RectTransform>();
  rt->anchorMin = rt->anchorMax = {0.5f, 0};
  rt->pivot = {0.5f, 0};
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return rt;
}

void EngineFrame(benchmark::State& state) {
  using namespace engine;
  Resources::setRoot(BENCH_CONTENT);
  SdlBackendOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.offscreen = true;
  SdlBackend backend(options);
  Engine eng(&backend);
  eng.fixedDeltaTime(1.0 / 60.0);
  auto render = InstallRenderModule(eng);
  auto ui = InstallUIModule(eng);
  eng.scenes().registerScene("Bench", [](const std::string& name) {
    auto scene = std::make_unique<Scene>(name);
    GameObject* cam = scene->AddRoot("Main Camera");
    cam->tag("MainCamera");
    cam->localPosition = {0, 0, -10};
    cam->AddComponent<Camera>()->orthographicSize = 5.4f;
    const Sprite* card = Resources::LoadSprite("card");
    GameObject* world = scene->AddRoot("World");
    for (int i = 0; i < kSprites; ++i) {
      const SDL_Rect p = spriteRect(i);
      GameObject* obj = world->AddChild("Sprite" + std::to_string(i));
      obj->localPosition = {(p.x + p.w / 2 - kWidth / 2) / 100.0f,
                            (kHeight / 2 - p.y - p.h / 2) / 100.0f, 0};
      obj->AddComponent<SpriteRenderer>()->sprite = card;
    }
    GameObject* canvas = scene->AddRoot("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* panel = canvas->AddChild("Panel");
    uiRect(panel, {0, 20}, {800, 240});
    panel->AddComponent<Image>()->sprite = Resources::LoadSprite("panel");
    for (int b = 0; b < 4; ++b) {
      GameObject* button = panel->AddChild("Button" + std::to_string(b));
      uiRect(button, {-270.0f + b * 180, 40}, {160, 120});
      button->AddComponent<Image>()->sprite = card;
    }
    GameObject* label = panel->AddChild("Label");
    uiRect(label, {0, 180}, {760, 50});
    Text* text = label->AddComponent<Text>();
    text->fontSize(36);
    text->alignment(TextAnchor::MiddleCenter);
    text->text("Inventory: 4 items");
    return scene;
  });
  if (!eng.scenes().LoadNow("Bench")) return state.SkipWithError("the scene did not build");
  eng.Step();  // rasterise the pictures and glyphs before timing
  for (auto _ : state) eng.Step();
}

// Keeps each benchmark's time per frame for the closing ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}
  // Keyed by the bare function name, without the suffix that UseRealTime adds to the printed name,
  // so main can look it up by the function's own name.
  std::map<std::string, double> msPerFrame;
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // Aggregates and failed runs are left out; with repetitions the last one stays. The reported
    // time is in the run's own unit, so dividing by the multiplier gives seconds: 4 ms is 4 / 1000
    // * 1e3 = 4.
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        msPerFrame[run.run_name.function_name] =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
  }
};

}  // namespace

BENCHMARK(BareSdlFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EngineFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto bare = reporter.msPerFrame.find("BareSdlFrame");
  const auto game = reporter.msPerFrame.find("EngineFrame");
  // A benchmark filter or a failed run can leave either one out, and then no ratio is printed.
  if (bare != reporter.msPerFrame.end() && game != reporter.msPerFrame.end())
    std::printf(
        "frame 1920x1080, software renderer: bare %.2f ms, engine %.2f ms, ratio %.2fx "
        "(goal: engine < 4 ms)\n",
        bare->second, game->second, game->second / bare->second);
  benchmark::Shutdown();
  return 0;
}
