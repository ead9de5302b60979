// The backend players run: an SDL2 window with its renderer, input, sound and the desktop
// platform. Offscreen, it renders for real into a window nobody sees and opens no sound
// output at all, so scripted runs and screenshots need neither a display nor a sound card.
// This header is all the app sees of SDL.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"

namespace engine {

// Which of SDL's renderers draws the frames.
enum class RendererChoice {
  // The accelerated one on a real GPU; SDL's software renderer offscreen, and where OpenGL
  // turns out to be a software rasteriser (Mesa's llvmpipe or softpipe), which spends
  // several times the CPU of the software renderer on the same copies.
  Auto,
  Software,
  Accelerated,  // even a software rasteriser; software only when none can be made
};

struct SdlBackendOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  // No display and no sound card: the offscreen video driver (else dummy), the software
  // renderer unless one is asked for, no sound output (sources play silently), and
  // addresses are logged instead of opened.
  bool offscreen = false;
  RendererChoice renderer = RendererChoice::Auto;
  // Wait for the display's refresh on present; off for runs on a fixed clock that should
  // go as fast as the machine allows. Offscreen never waits.
  bool vsync = true;
  // Draw a frame only when a screenshot reads it, and present nothing: for offscreen runs
  // that nobody watches, where drawing every frame in software is most of the time spent.
  bool drawOnlyForScreenshots = false;
  // The application's own: the window's title and the folders it may write to. The backend
  // makes up none of them; asking the platform for a data folder that was not given throws.
  std::string title;
  std::filesystem::path dataDir;
  std::filesystem::path cacheDir;  // empty: no rasters are kept between runs
  std::filesystem::path iconPath;  // the window's icon (PNG or SVG); empty: the desktop's default
  // The name the desktop matches the window with its desktop entry by (the Wayland app id
  // and the X11 window class); empty: the binary's name. SDL_VIDEO_WAYLAND_WMCLASS and
  // SDL_VIDEO_X11_WMCLASS in the environment still win.
  std::string appId;
  std::optional<SystemLanguage> systemLanguageOverride;
};

// No display to show a window on: SDL found none, or only its offscreen or dummy driver,
// which would run the game where nobody sees it. what() is SDL's reason.
struct NoDisplayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SdlBackend : public Backend {
 public:
  // Throws std::runtime_error when no window or renderer can be made (for example no
  // display without offscreen).
  explicit SdlBackend(const SdlBackendOptions& options);
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;
  ~SdlBackend() override;

  double RealTime() override;
  void PollEvents(InputState& input) override;
  bool QuitRequested() override;
  Platform& platform() override;
  RenderDevice* renderDevice() override;
  AudioDevice* audioDevice() override;
  void Present() override;
  // How many frames reached the window so far (a frame with nothing new reaches none).
  uint64_t framesPresented() const;
  void WaitForEvents(double seconds) override;
  void Wake() override;
  double RefreshRate() override;
  bool Hidden() override;
  bool WantsFrame() override;

  void ToggleFullscreen();
  bool fullscreen() const;
  // The SDL video driver in use ("x11", "wayland", "offscreen", "dummy" …).
  std::string videoDriver() const;
  // The SDL renderer drawing ("software", "opengl", "opengles2" …).
  std::string rendererName() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m;
};

}  // namespace engine
