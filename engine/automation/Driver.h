// The automation driver: plays the game from outside as a player would, through touches
// and the back key fed into the engine's input, and reads back what a tester needs
// (objects by path, texts, the tree, the game's own probes). The script runner, the room
// walkthroughs and the binary's --script mode all go through it.
//
// Positions given to the driver are screen pixels with the origin at the top-left, as in
// a screenshot; the engine's input wants the bottom-left origin, so the driver converts.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Driver {
 public:
  // What an action or a wait came to: on failure, what was expected and what was found,
  // in words a tester reads in a failed script's line.
  struct Result {
    bool ok = true;
    std::string expected;
    std::string found;
    static Result Ok() { return {}; }
    static Result Fail(std::string expected, std::string found) {
      return {false, std::move(expected), std::move(found)};
    }
    explicit operator bool() const { return ok; }
  };

  explicit Driver(Engine& engine);

  Engine& engine() const { return m_engine; }

  // The first object whose path from a scene root matches, trying every same-named
  // sibling in order; the active scene is searched before the persistent one.
  GameObject* Find(std::string_view path) const;

  int screenWidth() const;
  int screenHeight() const;
  // A top-left pixel position as the engine's input reads it (origin bottom-left).
  Vector2 ToInput(Vector2 topLeft) const;
  bool OnScreen(Vector2 topLeft) const;

  // Where a tap on the object lands, top-left origin: the centre of its UI rectangle,
  // else the centre of its collider seen through the main camera.
  Result TapPoint(const GameObject* obj, Vector2& topLeft) const;

  // Taps press in one frame, release in the next and then let one more frame run, so the
  // game sees the touch begin and end in separate frames and can react to the release.
  // The pointer taps, swipes and pinches use: 0 is the mouse (the default), a touch
  // screen numbers its fingers from 1. A pinch's second finger is the next id.
  void UseFinger(int id) { m_finger = id < 0 ? 0 : id; }
  int finger() const { return m_finger; }

  Result Tap(std::string_view path);
  Result TapAt(Vector2 topLeft);
  // A tap on a world object's spot in the overview, where a tap zooms the view in on the
  // point tapped: lands where `Tap` would, and fails unless the main camera came out of it
  // zoomed in (a view already zoomed takes the tap as a touch on the object instead).
  Result ZoomAt(std::string_view path);
  // One finger from one point to the other, moving every frame for `seconds` of
  // unscaled time.
  Result Swipe(Vector2 fromTopLeft, Vector2 toTopLeft, double seconds);
  // Two fingers closing (in) or spreading (out) around a point over a few frames; each
  // frame changes their squared distance by far more than a game's pinch threshold.
  Result Pinch(bool out, std::optional<Vector2> centreTopLeft = std::nullopt);
  Result Back();
  // Resizes the window (or the offscreen frame) through the platform, as a player's drag of
  // its border would, then runs frames until the screen has that size and one more, so that
  // the game has seen the new shape when the next command runs.
  Result Resize(int width, int height);

  Result Frames(int n);
  Result Wait(double seconds);
  Result WaitScene(const std::string& name, double timeoutSeconds);
  Result WaitActive(std::string_view path, double timeoutSeconds);
  Result WaitUntil(const std::string& probe, const std::string& value, double timeoutSeconds);

  // The text of the object's UI Text, else of the first Text shown below it (as a
  // tester reads a label on a button); empty when there is none.
  std::string TextOf(const GameObject* obj) const;
  // The tree below the object at `path` (every scene's tree when the path is empty): one
  // line per object, indented by depth, with its active state and component types.
  Result Dump(std::string_view path, std::string& out) const;
  // Writes the current frame; with `colliders`, that one picture has the hotspot overlay
  // drawn over it. A relative path lands in the screenshot folder when one is set.
  Result Screenshot(const std::string& pngPath, bool colliders = false);
  void screenshotDir(std::filesystem::path dir) { m_screenshotDir = std::move(dir); }
  std::filesystem::path ScreenshotPath(const std::string& pngPath) const;

  void RegisterProbe(std::string name, std::function<std::string()> probe);
  std::optional<std::string> Probe(std::string_view name) const;
  std::vector<std::string> probeNames() const;

  // Runs one frame; false, running none, once the game has been asked to quit. Actions
  // fail only when the game had quit before they began: a tap that makes the game quit
  // has done its job. Waits for a condition fail when the game quits before it holds.
  bool Step();
  bool quitRequested() const { return m_engine.QuitRequested(); }

 private:
  // Runs frames until `done` answers true, failing after `timeoutSeconds` of unscaled
  // time with `expected` and what `found` then reports.
  Result RunUntil(const std::function<bool()>& done, double timeoutSeconds,
                  const std::string& expected, const std::function<std::string()>& found);
  Result GameQuit() const;

  Engine& m_engine;
  std::map<std::string, std::function<std::string()>, std::less<>> m_probes;
  int m_finger = 0;
  std::filesystem::path m_screenshotDir;
};

}  // namespace engine
