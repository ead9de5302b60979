// The automation driver's actions, waits and read-backs.
#include "engine/automation/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/ColliderOverlay.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIScreen.h"

namespace engine {
namespace {

// Move frames of a pinch: few enough that every frame changes the fingers' distance a lot.
constexpr int kPinchFrames = 4;
// Frames a resize may take to reach the screen before the driver gives up on it.
constexpr int kResizeFrames = 30;

std::string_view nextSegment(std::string_view& path) {
  const size_t slash = path.find('/');
  // Without a slash the count is npos, which takes the whole rest. "A/B/C" yields "A" and leaves
  // "B/C" in path; "C" yields "C" and leaves it empty.
  std::string_view part = path.substr(0, slash);
  path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  return part;
}

// Depth-first over same-named siblings, so "A/B" finds B under the second A when the
// first A has none.
GameObject* findBelow(const std::vector<std::unique_ptr<GameObject>>& level,
                      std::string_view path) {
  while (path.starts_with('/')) path.remove_prefix(1);
  // An empty path, or one made of slashes alone, names no object.
  if (path.empty()) return nullptr;
  std::string_view rest = path;
  const std::string_view part = nextSegment(rest);
  for (const auto& obj : level) {
    if (obj->name() != part) continue;
    // The last segment matched. Otherwise the search goes down into this object's children, and
    // when that finds nothing the loop moves on to the next sibling of the same name.
    if (rest.empty()) return obj.get();
    if (GameObject* found = findBelow(obj->children(), rest)) return found;
  }
  return nullptr;
}

std::string point(Vector2 p) { return fmt::format("({:g}, {:g})", p.x, p.y); }

void dumpObject(const GameObject& obj, int depth, std::string& out) {
  // "inactive parent" means the object's own flag is on but it is still not active in the
  // hierarchy, so the cause lies further up the tree.
  const char* state = obj.activeInHierarchy() ? "active"
                      : obj.activeSelf()      ? "inactive parent"
                                              : "inactive";
  // The nested braces pad an empty string to depth * 2 columns, so depth 3 indents by six spaces.
  out += fmt::format("{:{}}{} ({})", "", depth * 2, obj.name(), state);
  for (size_t i = 0; i < obj.components().size(); ++i)
    out += fmt::format("{}{}", i == 0 ? ": " : ", ", obj.components()[i]->typeName());
  out += '\n';
  for (const auto& child : obj.children()) dumpObject(*child, depth + 1, out);
}

void dumpScene(const Scene& scene, std::string& out) {
  out += fmt::format("scene {}\n", scene.name());
  for (const auto& root : scene.roots()) dumpObject(*root, 1, out);
}

std::string objectPath(const GameObject* obj) {
  std::string path = obj->name();
  for (const GameObject* p = obj->parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

// The shown UI elements that reach past the screen's edges (by more than a pixel, which
// rounding may take): "" when everything the UI shows is on screen. A backdrop that
// covers the whole screen (a dimmer, a shade with a hole) is meant to run past it.
std::string uiOutside(int width, int height) {
  constexpr float kSlack = 1;
  constexpr size_t kListed = 8;
  std::string out;
  size_t count = 0;
  for (const ShownUIRect& shown : ShownUIRects(width, height)) {
    const Rect& r = shown.rect;
    if (r.xMin() >= -kSlack && r.yMin() >= -kSlack && r.xMax() <= width + kSlack &&
        r.yMax() <= height + kSlack)
      continue;
    if (r.xMin() <= 0 && r.yMin() <= 0 && r.xMax() >= width && r.yMax() >= height) continue;
    if (++count > kListed) continue;
    // Top-left origin, as in a screenshot.
    out += fmt::format("{}{} [{:.0f},{:.0f} {:.0f}x{:.0f}]", out.empty() ? "" : "; ",
                       objectPath(shown.object), r.x, height - r.yMax(), r.width, r.height);
  }
  if (count > kListed) out += fmt::format("; and {} more", count - kListed);
  return out;
}

}  // namespace

Driver::Driver(Engine& engine) : m_engine(engine) {
  RegisterProbe("ui-outside", [this] { return uiOutside(screenWidth(), screenHeight()); });
}

GameObject* Driver::Find(std::string_view path) const {
  SceneManager& scenes = m_engine.scenes();
  // There may be no active scene, in which case only the persistent one is searched. On a match in
  // both, the active scene's object wins.
  if (Scene* active = scenes.active())
    if (GameObject* found = findBelow(active->roots(), path)) return found;
  return findBelow(scenes.persistent().roots(), path);
}

int Driver::screenWidth() const { return RenderSystem::screenWidth(); }
int Driver::screenHeight() const { return RenderSystem::screenHeight(); }

Vector2 Driver::ToInput(Vector2 topLeft) const {
  // Pixel rows count down from the top in a screenshot and up from the bottom in input.
  return {topLeft.x, static_cast<float>(screenHeight() - 1) - topLeft.y};
}

bool Driver::OnScreen(Vector2 p) const {
  // The upper bounds are exclusive: on an 800 pixel wide screen x may reach just under 800, while
  // 800 itself is off.
  return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(screenWidth()) &&
         p.y < static_cast<float>(screenHeight());
}

namespace {

// Where a tap on the collider lands: the centre of its bounds when the shape holds it, else
// (an L-shaped or ring-like polygon) the point of a fine grid over the bounds that lies
// inside the shape and nearest that centre.
Vector2 InsidePoint(const Collider2D& collider) {
  const Vector2 centre = collider.worldCenter();
  if (collider.OverlapPoint(centre)) return centre;
  const Rect bounds = collider.worldBounds();
  // 32 by 32 samples, each at the middle of its cell and so never on the edge of the bounds. With
  // bounds 64 wide the samples lie at 1, 3, 5 and so on up to 63 from the left.
  constexpr int kSteps = 32;
  Vector2 best = centre;
  // Negative means that no sample has hit the shape yet, since a squared distance cannot be below
  // zero.
  float bestDistance = -1;
  for (int i = 0; i < kSteps; ++i)
    for (int j = 0; j < kSteps; ++j) {
      const Vector2 p{bounds.x + bounds.width * (static_cast<float>(i) + 0.5f) / kSteps,
                      bounds.y + bounds.height * (static_cast<float>(j) + 0.5f) / kSteps};
      if (!collider.OverlapPoint(p)) continue;
      // Squared distances order the samples just as real distances would, without a square root.
      const float d = (p - centre).sqrMagnitude();
      if (bestDistance < 0 || d < bestDistance) {
        best = p;
        bestDistance = d;
      }
    }
  // Still the centre when none of the samples lies inside the shape.
  return best;
}

}  // namespace

Driver::Result Driver::TapPoint(const GameObject* obj, Vector2& topLeft) const {
  // Checks run from the object outwards: active, then something to tap, then on screen. topLeft is
  // written only once a position is known, but that includes a position that then fails the screen
  // test.
  if (!obj->activeInHierarchy())
    return Result::Fail("an object active in hierarchy",
                        fmt::format("{} is inactive", obj->path()));
  Vector2 bottomLeft;
  // The UI rectangle takes precedence, so an object with both a rectangle and a collider is tapped
  // at the rectangle's centre and needs no camera.
  if (std::optional<Rect> rect = UIScreenRect(obj)) {
    bottomLeft = rect->center();
  } else if (const Collider2D* collider = obj->GetComponent<Collider2D>()) {
    Camera* camera = Camera::main();
    if (!camera) return Result::Fail("a main camera to see the collider", "no main camera");
    Vector3 screen = camera->WorldToScreenPoint(InsidePoint(*collider));
    bottomLeft = {screen.x, screen.y};
  } else {
    return Result::Fail("a UI rectangle or a collider", fmt::format("{} has neither", obj->path()));
  }
  // Both branches give a bottom-left position; this turns it into the top-left form that
  // OnScreen's callers report and TapAt expects.
  topLeft = {bottomLeft.x, static_cast<float>(screenHeight() - 1) - bottomLeft.y};
  if (!OnScreen(topLeft))
    return Result::Fail(fmt::format("a point on the {}x{} screen", screenWidth(), screenHeight()),
                        fmt::format("{} at {}", obj->path(), point(topLeft)));
  return Result::Ok();
}

Driver::Result Driver::Tap(std::string_view path) {
  GameObject* obj = Find(path);
  // Looked up before the quit test, so a wrong path is reported as such even when the game has
  // already quit.
  if (!obj) return Result::Fail(fmt::format("an object at {}", path), "none");
  if (quitRequested()) return GameQuit();
  Vector2 p;
  if (Result r = TapPoint(obj, p); !r) return r;
  return TapAt(p);
}

Driver::Result Driver::ZoomAt(std::string_view path) {
  GameObject* obj = Find(path);
  if (!obj) return Result::Fail(fmt::format("an object at {}", path), "none");
  if (quitRequested()) return GameQuit();
  if (UIScreenRect(obj) || !obj->GetComponent<Collider2D>())
    return Result::Fail("a world object with a collider",
                        fmt::format("{} has {}", obj->path(),
                                    UIScreenRect(obj) ? "a UI rectangle" : "no collider"));
  Vector2 p;
  if (Result r = TapPoint(obj, p); !r) return r;
  const float before = Camera::main()->orthographicSize;
  if (Result r = TapAt(p); !r) return r;
  // The tap may have ended the scene, and the camera with it: ask for the main one again.
  const Camera* after = Camera::main();
  if (!after || after->orthographicSize >= before)
    return Result::Fail(
        fmt::format("the view zoomed in on {} (a camera size under {:g})", path, before),
        after ? fmt::format("size {:g}", after->orthographicSize) : std::string("no main camera"));
  return Result::Ok();
}

Driver::Result Driver::TapAt(Vector2 topLeft) {
  if (quitRequested()) return GameQuit();
  if (!OnScreen(topLeft))
    return Result::Fail(fmt::format("a point on the {}x{} screen", screenWidth(), screenHeight()),
                        point(topLeft));
  const Vector2 p = ToInput(topLeft);
  InputState& input = m_engine.input();
  input.PointerDown(m_finger, p);
  Step();
  input.PointerUp(m_finger, p);
  Step();
  Step();
  return Result::Ok();
}

Driver::Result Driver::Swipe(Vector2 from, Vector2 to, double seconds) {
  if (quitRequested()) return GameQuit();
  for (Vector2 p : {from, to})
    if (!OnScreen(p))
      return Result::Fail(fmt::format("a point on the {}x{} screen", screenWidth(), screenHeight()),
                          point(p));
  InputState& input = m_engine.input();
  input.PointerDown(m_finger, ToInput(from));
  if (!Step()) return Result::Ok();
  const double start = m_engine.unscaledTime();
  for (;;) {
    // Where the finger is in the frame about to run, judged by the last frame's length.
    double t = 1.0;
    if (seconds > 0) t = (m_engine.unscaledTime() + m_engine.unscaledDeltaTime() - start) / seconds;
    if (t > 1.0 - 1e-6) t = 1.0;
    input.PointerMove(m_finger, ToInput(Vector2::Lerp(from, to, static_cast<float>(t))));
    if (!Step() || t == 1.0) break;
  }
  input.PointerUp(m_finger, ToInput(to));
  Step();
  Step();
  return Result::Ok();
}

Driver::Result Driver::Pinch(bool out, std::optional<Vector2> centreTopLeft) {
  if (quitRequested()) return GameQuit();
  const Vector2 centre = centreTopLeft.value_or(
      Vector2{static_cast<float>(screenWidth()) / 2, static_cast<float>(screenHeight()) / 2});
  if (!OnScreen(centre))
    return Result::Fail(fmt::format("a point on the {}x{} screen", screenWidth(), screenHeight()),
                        point(centre));
  // Fingers side by side; stacked when the centre lies on the bottom row, where two
  // fingers side by side would lie on one ray from the input origin.
  const Vector2 c = ToInput(centre);
  const Vector2 axis = std::fabs(c.y) < 1 ? Vector2{0, 1} : Vector2{1, 0};
  const float wide = static_cast<float>(std::min(screenWidth(), screenHeight())) * 0.35f;
  const float narrow = wide * 0.25f;
  const float from = out ? narrow : wide, to = out ? wide : narrow;

  InputState& input = m_engine.input();
  input.PointerDown(m_finger, c - axis * from);
  input.PointerDown(m_finger + 1, c + axis * from);
  if (!Step()) return Result::Ok();
  for (int i = 1; i <= kPinchFrames; ++i) {
    const float half = Mathf::Lerp(from, to, static_cast<float>(i) / kPinchFrames);
    input.PointerMove(m_finger, c - axis * half);
    input.PointerMove(m_finger + 1, c + axis * half);
    if (!Step()) return Result::Ok();
  }
  input.PointerUp(m_finger, c - axis * to);
  input.PointerUp(m_finger + 1, c + axis * to);
  Step();
  Step();
  return Result::Ok();
}

Driver::Result Driver::Back() {
  if (quitRequested()) return GameQuit();
  // A frame runs between press and release, so the game gets to see the key held down.
  m_engine.input().KeyDown(Key::Escape);
  Step();
  m_engine.input().KeyUp(Key::Escape);
  Step();
  return Result::Ok();
}

Driver::Result Driver::Resize(int width, int height) {
  if (quitRequested()) return GameQuit();
  const auto size = [this] { return fmt::format("{}x{}", screenWidth(), screenHeight()); };
  const std::string wanted = fmt::format("a {}x{} screen", width, height);
  if (!Platform::instance().resizeScreen(width, height))
    return Result::Fail(wanted, fmt::format("a {} screen that cannot be resized", size()));
  // The window manager may take a few frames to answer, and may refuse the size.
  for (int i = 0; i < kResizeFrames; ++i) {
    if (!Step()) return GameQuit();
    if (screenWidth() == width && screenHeight() == height) {
      Step();
      return Result::Ok();
    }
  }
  return Result::Fail(wanted, fmt::format("{} after {} frames", size(), kResizeFrames));
}

Driver::Result Driver::Frames(int n) {
  if (quitRequested()) return GameQuit();
  // Zero or a negative count runs nothing and succeeds. A quit partway ends the loop early, and
  // that is still a success.
  for (int i = 0; i < n; ++i)
    if (!Step()) break;
  return Result::Ok();
}

Driver::Result Driver::Wait(double seconds) {
  if (quitRequested()) return GameQuit();
  // Measured in unscaled time, so a game that slows or pauses its own clock does not stretch the
  // wait. A quit during the wait ends it with success, unlike the condition waits built on
  // RunUntil.
  const double end = m_engine.unscaledTime() + seconds;
  // The slack keeps summed fixed frame times (0.1 × 3 is not 0.3) from adding a frame.
  while (m_engine.unscaledTime() + 1e-9 < end && Step()) {
  }
  return Result::Ok();
}

Driver::Result Driver::RunUntil(const std::function<bool()>& done, double timeoutSeconds,
                                const std::string& expected,
                                const std::function<std::string()>& found) {
  const double end = m_engine.unscaledTime() + timeoutSeconds;
  // The condition is tested before the deadline and before the quit check. One that already holds
  // costs no frame, even with a zero timeout, and one that comes true in the very frame that
  // reaches the deadline or asks to quit still succeeds.
  while (!done()) {
    if (m_engine.unscaledTime() + 1e-9 >= end)
      return Result::Fail(expected, fmt::format("{} after {:g} s", found(), timeoutSeconds));
    if (!Step()) return GameQuit();
  }
  return Result::Ok();
}

Driver::Result Driver::WaitScene(const std::string& name, double timeoutSeconds) {
  // With no active scene the name is empty, so the wait goes on until a scene of the wanted name
  // is active.
  auto current = [this] {
    Scene* s = m_engine.scenes().active();
    return s ? s->name() : std::string();
  };
  return RunUntil([&] { return current() == name; }, timeoutSeconds, fmt::format("scene {}", name),
                  [&] { return fmt::format("scene {}", current()); });
}

Driver::Result Driver::WaitActive(std::string_view path, double timeoutSeconds) {
  auto state = [&] {
    // Looked up afresh on each check, because frames run in between and the object may be created
    // or destroyed in them. A missing object is therefore something to wait for, not an immediate
    // failure.
    const GameObject* obj = Find(path);
    return !obj                       ? std::string("no such object")
           : obj->activeInHierarchy() ? std::string("active")
                                      : std::string("inactive");
  };
  return RunUntil([&] { return state() == "active"; }, timeoutSeconds,
                  fmt::format("{} active", path), state);
}

Driver::Result Driver::WaitUntil(const std::string& probe, const std::string& value,
                                 double timeoutSeconds) {
  auto it = m_probes.find(probe);
  // An unknown probe fails at once, without running a frame, and lists the names that are
  // registered.
  if (it == m_probes.end())
    return Result::Fail(fmt::format("a probe named {}", probe),
                        fmt::format("probes {}", fmt::join(probeNames(), ", ")));
  // A reference into the map stays valid when other probes are registered while the wait runs
  // frames, since std::map does not move its elements.
  const auto& fn = it->second;
  return RunUntil([&] { return fn() == value; }, timeoutSeconds,
                  fmt::format("{} \"{}\"", probe, value),
                  [&] { return fmt::format("\"{}\"", fn()); });
}

std::string Driver::TextOf(const GameObject* obj) const {
  // The object's own Text wins even when its string is empty; children are consulted only when it
  // has no Text component.
  if (const Text* own = obj->GetComponent<Text>()) return own->text();
  if (const Text* below = obj->GetComponentInChildren<Text>()) return below->text();
  return {};
}

Driver::Result Driver::Dump(std::string_view path, std::string& out) const {
  // Output is appended, so whatever the caller already has in `out` stays in front. Scene roots
  // are indented one level under their scene line, while a single object starts at the margin.
  if (path.empty()) {
    if (Scene* active = m_engine.scenes().active()) dumpScene(*active, out);
    dumpScene(m_engine.scenes().persistent(), out);
    return Result::Ok();
  }
  const GameObject* obj = Find(path);
  if (!obj) return Result::Fail(fmt::format("an object at {}", path), "none");
  dumpObject(*obj, 0, out);
  return Result::Ok();
}

std::filesystem::path Driver::ScreenshotPath(const std::string& pngPath) const {
  const std::filesystem::path path(pngPath);
  return path.is_relative() && !m_screenshotDir.empty() ? m_screenshotDir / path : path;
}

Driver::Result Driver::Screenshot(const std::string& pngPath, bool colliders) {
  // A frame must exist before it can be written.
  if (m_engine.frameCount() == 0) Step();
  RenderDevice* device = m_engine.backend() ? m_engine.backend()->renderDevice() : nullptr;
  if (!device) return Result::Fail("a device that draws frames", "none");
  RenderSystem* render = RenderSystem::instance();
  if (colliders && !render) return Result::Fail("a render system to draw the colliders", "none");
  // The same frame drawn again with the overlay, then once more without it, so that the
  // game runs no frame for the picture and the next picture is the plain frame again.
  // With the overlay already on every frame, the frame as it stands is the picture.
  ColliderOverlay overlay;
  const bool redraw = colliders && std::ranges::none_of(render->passes(), [](const DrawPass* pass) {
                        return dynamic_cast<const ColliderOverlay*>(pass) != nullptr;
                      });
  if (redraw) {
    render->AddPass(&overlay);
    render->Render();
  }
  const std::string path = ScreenshotPath(pngPath).string();
  const bool saved = device->SaveScreenshot(path);
  if (redraw) {
    render->RemovePass(&overlay);
    render->Render();
  }
  if (!saved)
    return Result::Fail(fmt::format("a PNG written to {}", path), "the device could not write it");
  return Result::Ok();
}

void Driver::RegisterProbe(std::string name, std::function<std::string()> probe) {
  // Registering a name again replaces the earlier probe.
  m_probes[std::move(name)] = std::move(probe);
}

std::optional<std::string> Driver::Probe(std::string_view name) const {
  auto it = m_probes.find(name);
  // Nothing means no such probe, which keeps it apart from a probe that answers with an empty
  // string.
  if (it == m_probes.end()) return std::nullopt;
  return it->second();
}

std::vector<std::string> Driver::probeNames() const {
  std::vector<std::string> names;
  // The map is ordered by key, so the names come out sorted whatever the order of registration.
  for (const auto& [name, fn] : m_probes) names.push_back(name);
  return names;
}

bool Driver::Step() {
  // Tested before the frame, not after: the frame in which the game asks to quit still returns
  // true, and the next call is the first to return false.
  if (m_engine.QuitRequested()) return false;
  m_engine.Step();
  return true;
}

Driver::Result Driver::GameQuit() const {
  // The one failure shared by actions begun after a quit and by condition waits that a quit cuts
  // short, so scripts read the same words for both.
  return Result::Fail("the game still running", "it was asked to quit");
}

}  // namespace engine
