// Cost of a room-sized scene read from its file: building it and running its creation
// steps, and one idle frame of updates and routines, with the heap allocations of that
// frame counted through a replaced global operator new.
//
// The scene is generated at start-up into a temporary content folder: a camera, nine
// rooms of 29 objects (sprites, colliders, moving pieces from a prefab with overrides) and
// a canvas of 38 UI objects, 300 objects in all.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/UIModule.h"

namespace {
size_t g_allocations = 0;
}  // namespace

// Kept out of line: inlined into callers, GCC takes the free() for a mismatched delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

// Turns a little every frame, as room effects do.
class BenchSpin : public Component {
 public:
  ENGINE_COMPONENT(BenchSpin)
  void Update() override { gameObject()->localRotation += speed * Time::deltaTime(); }
  float speed = 0;
};

// A routine that wakes every frame, like a pulsing highlight.
class BenchPulse : public Component {
 public:
  ENGINE_COMPONENT(BenchPulse)
  void Start() override { StartCoroutine(Pulse()); }

 private:
  Routine Pulse() {
    for (;;) {
      gameObject()->localScale.x = 1 + 0.01f * static_cast<float>(Time::frameCount() % 8);
      co_await NextFrame{};
    }
  }
};

constexpr int kRooms = 9;
constexpr int kSpotsPerRoom = 7;  // a spot is 4 objects: itself and three pieces
constexpr int kButtons = 18;      // each with a label

std::string SceneText() {
  std::string s = "<Scene>\n";
  s += "  <Object name=\"Main Camera\" tag=\"MainCamera\" position=\"0,0,-10\">\n";
  s += "    <Camera orthographicSize=\"5.4\"/>\n  </Object>\n";
  for (int r = 0; r < kRooms; ++r) {
    s += "  <Object name=\"Room " + std::to_string(r) + "\" position=\"" +
         std::to_string(r * 22.8) + ",0\">\n";
    s += "    <SpriteRenderer sprite=\"bench_wall\"/>\n    <BenchSpin speed=\"0\"/>\n";
    for (int k = 0; k < kSpotsPerRoom; ++k) {
      s += "    <Prefab source=\"bench_spot\" name=\"Spot " + std::to_string(k) + "\" position=\"" +
           std::to_string(k - 3) + ",1\">\n";
      s += "      <Set path=\"Piece 1\" component=\"SpriteRenderer\" sortingOrder=\"" +
           std::to_string(k) + "\"/>\n    </Prefab>\n";
    }
    s += "  </Object>\n";
  }
  s += "  <Object name=\"Canvas\" layer=\"UI\">\n    <RectTransform/>\n    <Canvas/>\n";
  s += "    <Object name=\"Title\">\n      <RectTransform/>\n      <Text text=\"Room\"/>\n";
  s += "    </Object>\n";
  for (int b = 0; b < kButtons; ++b) {
    s += "    <Object name=\"Button " + std::to_string(b) + "\">\n";
    s += "      <RectTransform anchoredPosition=\"" + std::to_string(b * 130) +
         ",0\" sizeDelta=\"120,120\"/>\n";
    s += "      <Image sprite=\"bench_button\" color=\"#ffeeddff\"/>\n";
    s += "      <Button clickTarget=\"/Room 0\" clickMessage=\"Find\"/>\n";
    s += "      <Object name=\"Label\">\n        <RectTransform/>\n";
    s += "        <Text text=\"Hint\" fontSize=\"36\" alignment=\"MiddleCenter\"/>\n";
    s += "      </Object>\n    </Object>\n";
  }
  s += "  </Object>\n</Scene>\n";
  return s;
}

constexpr const char* kSpotPrefab = R"(<Prefab>
  <Object name="Spot" layer="Object">
    <SpriteRenderer sprite="bench_spot"/>
    <BoxCollider2D size="1,1"/>
    <BenchSpin speed="30"/>
    <BenchPulse/>
    <Object name="Piece 1"><SpriteRenderer sprite="bench_piece"/></Object>
    <Object name="Piece 2" position="0.2,0"><SpriteRenderer sprite="bench_piece"/></Object>
    <Object name="Piece 3" position="0.4,0"><SpriteRenderer sprite="bench_piece"/></Object>
  </Object>
</Prefab>
)";

// The generated content folder, removed when the program ends.
struct Content {
  std::filesystem::path root;
  Content() {
    root = std::filesystem::temp_directory_path() /
           ("zelloran_scene_bench_" + std::to_string(::getpid()));
    for (const char* dir : {"scenes", "prefabs", "sprites"})
      std::filesystem::create_directories(root / dir);
    for (const char* sprite : {"bench_wall", "bench_spot", "bench_piece", "bench_button"})
      std::ofstream(root / "sprites" / (std::string(sprite) + ".svg"))
          << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
          << R"(<rect width="100" height="100" fill="#a05a2c"/></svg>)";
    std::ofstream(root / "prefabs" / "bench_spot.xml") << kSpotPrefab;
    std::ofstream(root / "scenes" / "bench_scene.xml") << SceneText();
    Resources::setRoot(root);
    ComponentRegistry& registry = ComponentRegistry::instance();
    RegisterRenderComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterUIComponents(registry);
    registry.add<BenchSpin>([](BenchSpin& c, FieldReader& f) { c.speed = f.f("speed"); });
    registry.add<BenchPulse>();
  }
  ~Content() { std::filesystem::remove_all(root); }
};

void UseContent() { static Content content; }

int CountObjects(const GameObject& o) {
  int n = 1;
  for (const auto& c : o.children()) n += CountObjects(*c);
  return n;
}

void BM_BuildSceneFromFile(benchmark::State& state) {
  UseContent();
  Engine engine;
  int objects = 0;
  size_t allocations = 0;
  for (auto _ : state) {
    const size_t before = g_allocations;
    std::unique_ptr<Scene> scene = LoadSceneFile("bench_scene");
    scene->Activate();
    allocations += g_allocations - before;
    state.PauseTiming();
    objects = 0;
    for (const auto& r : scene->roots()) objects += CountObjects(*r);
    scene.reset();
    // The frame loop compacts the engine's list of live components; without a frame it
    // would keep a hole for every component of every scene built here.
    engine.Step();
    state.ResumeTiming();
  }
  state.counters["objects"] = objects;
  state.counters["allocs/build"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BuildSceneFromFile)->Unit(benchmark::kMillisecond);

// One idle frame, with only the engine core (`modules` 0) or with the render and UI
// modules installed as the game runs them (`modules` 1).
void BM_IdleFrame(benchmark::State& state) {
  UseContent();
  HeadlessBackend backend;  // the render and UI modules draw for a screen
  Engine engine(&backend);
  engine.fixedDeltaTime(1.0 / 60.0);
  std::unique_ptr<RenderModule> render;
  std::unique_ptr<UIModule> ui;
  if (state.range(0)) {
    render = InstallRenderModule(engine);
    ui = InstallUIModule(engine);
  }
  InstallSceneFiles(engine.scenes());
  if (!engine.scenes().LoadNow("bench_scene")) {
    state.SkipWithError(engine.scenes().lastError().c_str());
    return;
  }
  engine.RunFrames(10);  // first-frame steps, and buffers grown to their working size
  const size_t before = g_allocations;
  for (auto _ : state) engine.Step();
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(g_allocations - before),
                                                      benchmark::Counter::kAvgIterations);
  state.counters["routines"] = static_cast<double>(engine.routineCount());
}
BENCHMARK(BM_IdleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
