// Start-up and shut-down of SDL and its add-on libraries, the event pump and presenting.
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/backend/sdl/QuietStderr.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/backend/sdl/SdlRenderDevice.h"
#include "engine/backend/sdl/SdlWindowIcon.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Starts SDL, owns the window and renderer, and joins them to the engine's platform, render, sound
// and input objects. The constructor sets hints, opens video, then builds the window, the renderer
// and the objects that use them; the destructor takes down what depends on the renderer and window
// before those two. PollEvents turns SDL's queue into input and notes a quit request, and Present
// shows the finished frame. All of them share the state in Impl.
[[noreturn]] void fail(const std::string& what) {
  // The error text is copied before SDL_Quit, since shutting down may change or clear it.
  const std::string message = what + ": " + SDL_GetError();
  SDL_Quit();
  throw std::runtime_error(message);
}

void initVideo(bool offscreen) {
  if (!offscreen) {
    int status;
    {
      // Probing for a desktop that is not there, libwayland complains on standard error.
      QuietStderr quiet;
      status = SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    if (status != 0) {
      const std::string why = SDL_GetError();
      SDL_Quit();
      throw NoDisplayError(why);
    }
    // These show nothing: unless SDL_VIDEODRIVER asked for one of them (as the benchmarks
    // of the windowed start do), SDL fell back on it and the game would play to nobody.
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
      SDL_Quit();
      throw NoDisplayError("SDL found only its " + driver + " driver");
    }
    return;
  }
  // Overrides SDL_VIDEODRIVER from the environment: an offscreen run must never open a
  // window on someone's desktop.
  for (const char* driver : {"offscreen", "dummy"}) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    Log::info("video driver {} unavailable: {}", driver, SDL_GetError());
  }
  fail("no offscreen video driver");
}

// The OpenGL implementation behind the current context ("" when there is none).
std::string glRenderer() {
  using GetString = const unsigned char* (*)(unsigned);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* name = get ? get(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

bool softwareRasteriser(const std::string& gl) {
  for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
    if (gl.find(cpu) != std::string::npos) return true;
  return false;
}

// Mesa and NVIDIA's driver reach a GPU through these device nodes. Without any, OpenGL on
// Linux can only run on the CPU, and starting it to ask costs more than the rest of start-up.
bool noGpuDevice() {
#ifdef __linux__
  std::error_code ec;
  if (std::filesystem::exists("/dev/nvidia0", ec)) return false;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
    if (e.path().filename().string().rfind("renderD", 0) == 0) return false;
  return true;
#else
  return false;
#endif
}

SDL_Renderer* makeRenderer(SDL_Window* window, const SdlBackendOptions& o) {
  const RendererChoice choice = o.renderer;
  const bool probe = choice == RendererChoice::Auto && !o.offscreen && !noGpuDevice();
  if (choice == RendererChoice::Accelerated || probe) {
    const bool vsync = o.vsync && !o.offscreen;
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) {
      SDL_RendererInfo info{};
      SDL_GetRendererInfo(r, &info);
      const std::string name = info.name ? info.name : "";
      const std::string gl = name.rfind("opengl", 0) == 0 ? glRenderer() : "";
      if (choice == RendererChoice::Accelerated || !softwareRasteriser(gl)) return r;
      Log::info("OpenGL here is {}, on the CPU: drawing with the software renderer", gl);
      SDL_DestroyRenderer(r);
    } else {
      Log::warn("no accelerated renderer ({}): drawing in software", SDL_GetError());
    }
  }
  // The window's pixels go straight to the display: SDL would otherwise present them as
  // a texture through the same OpenGL the software renderer is there to avoid.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

struct SdlBackend::Impl {
  SdlBackendOptions options;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlPlatform> platform;
  std::unique_ptr<SdlRenderDevice> render;
  std::unique_ptr<SdlAudioDevice> audio;
  std::unique_ptr<SdlInput> input;
  Uint64 start = 0;
  bool quit = false;
  Uint32 wakeEvent = 0;  // posted from other threads to end a wait
  int refreshRate = 0;   // of the window's display; 0 when unknown
  uint64_t framesPresented = 0;

  void ReadRefreshRate() {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    refreshRate =
        display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
  }
};

SdlBackend::SdlBackend(const SdlBackendOptions& options) : m(std::make_unique<Impl>()) {
  m->options = options;
  const bool offscreen = options.offscreen;
  if (offscreen) {
    // Nothing is shown, so frames need no GL context: starting one costs more than the
    // game's own start-up.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
  }
  // The mouse is touch 0 and fingers are fingers: no event may count twice.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // SDL blocks the screen saver by default; the game asks for that itself where it wants.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (!options.appId.empty()) {
    // SDL 2 reads these from the environment only, when it makes the window.
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.appId.c_str(), 0);
    setenv("SDL_VIDEO_X11_WMCLASS", options.appId.c_str(), 0);
  }
  initVideo(offscreen);
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
    Log::warn("PNG support missing: {}", IMG_GetError());

  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  m->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
  if (!m->window) fail("cannot open a window");
  SetWindowIconFrom(m->window, options.iconPath);
  m->renderer = makeRenderer(m->window, options);
  if (!m->renderer) {
    SDL_DestroyWindow(m->window);
    fail("cannot create a renderer");
  }
  SDL_SetRenderDrawBlendMode(m->renderer, SDL_BLENDMODE_BLEND);

  SdlPlatform::Options po;
  po.dataDir = options.dataDir;
  po.cacheDir = options.cacheDir;
  po.language = options.systemLanguageOverride;
  po.openerAvailable = !offscreen;
  m->platform = std::make_unique<SdlPlatform>(po);
  m->platform->window(m->window);
  const std::filesystem::path cache = m->platform->cachePath();
  m->render =
      std::make_unique<SdlRenderDevice>(m->renderer, cache.empty() ? cache : cache / "rasters");
  m->render->drawOnlyForScreenshots(options.drawOnlyForScreenshots);
  // Nobody hears an offscreen run, and opening even the dummy output (and closing it at
  // exit) costs more than most scripted runs take.
  if (!offscreen) m->audio = std::make_unique<SdlAudioDevice>();
  m->input = std::make_unique<SdlInput>(m->window, m->renderer);
  m->start = SDL_GetPerformanceCounter();
  m->wakeEvent = SDL_RegisterEvents(1);
  m->ReadRefreshRate();

  SDL_RendererInfo info{};
  SDL_GetRendererInfo(m->renderer, &info);
  Log::info("video {} with renderer {}, {}x{} pixels", videoDriver(), info.name ? info.name : "?",
            m->render->width(), m->render->height());
}

SdlBackend::~SdlBackend() {
  // Textures belong to the renderer: the device that holds them goes first.
  m->audio.reset();
  m->render.reset();
  // Cleared while the window still exists, so the platform is not left with a pointer to a
  // destroyed one.
  m->platform->window(nullptr);
  SDL_DestroyRenderer(m->renderer);
  SDL_DestroyWindow(m->window);
  IMG_Quit();
  SDL_Quit();
}

// Seconds since construction. Both values become double before dividing, which keeps the fraction:
// 1,500,000 ticks at 1,000,000 a second give 1.5.
double SdlBackend::RealTime() {
  return static_cast<double>(SDL_GetPerformanceCounter() - m->start) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlBackend::PollEvents(InputState& input) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      m->quit = true;
      continue;
    }
    if (e.type == SDL_WINDOWEVENT) {
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          m->render->OutputResized();
          break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          m->ReadRefreshRate();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
          // Frames are presented only when they change; what the window lost is drawn again.
          m->render->Invalidate();
          break;
        default:
          break;
      }
    }
    if (m->input->Handle(e, input)) ToggleFullscreen();
  }
  m->input->EndOfEvents(input);
}

// The request can come from SDL or from the platform; the SDL flag is never cleared once set.
bool SdlBackend::QuitRequested() { return m->quit || m->platform->quitRequested(); }

Platform& SdlBackend::platform() { return *m->platform; }
RenderDevice* SdlBackend::renderDevice() { return m->render.get(); }
AudioDevice* SdlBackend::audioDevice() { return m->audio.get(); }

void SdlBackend::Present() {
  if (m->options.drawOnlyForScreenshots) return;
  if (!m->render->FrameToShow()) return;
  m->render->BeforePresent();
  SDL_RenderPresent(m->renderer);
  m->render->Presented();
  ++m->framesPresented;
}

uint64_t SdlBackend::framesPresented() const { return m->framesPresented; }

void SdlBackend::WaitForEvents(double seconds) {
  if (seconds <= 0) return;
  // Rounded up: waking a little early would find the timer not yet due and wait again.
  const double ms = std::ceil(seconds * 1000.0);
  SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(ms, 1000.0)));
}

void SdlBackend::Wake() {
  if (m->wakeEvent == static_cast<Uint32>(-1)) return;
  SDL_Event e{};
  e.type = m->wakeEvent;
  SDL_PushEvent(&e);
}

double SdlBackend::RefreshRate() { return m->refreshRate; }

bool SdlBackend::Hidden() {
  // An offscreen window is never shown: its runs are paced as a visible window's would be.
  if (m->options.offscreen) return false;
  const Uint32 flags = SDL_GetWindowFlags(m->window);
  return (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0 ||
         (flags & SDL_WINDOW_INPUT_FOCUS) == 0;
}

bool SdlBackend::WantsFrame() { return m->render->WantsRedraw(); }

bool SdlBackend::fullscreen() const {
  // The desktop flag includes the bit for ordinary full screen, so a nonzero result covers both
  // modes.
  return (SDL_GetWindowFlags(m->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlBackend::ToggleFullscreen() {
  // The current mode is read from the window rather than from a stored flag, so a failed switch
  // leaves nothing out of step.
  if (SDL_SetWindowFullscreen(m->window, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    Log::warn("cannot change full screen: {}", SDL_GetError());
  // Some drivers change size without an event; ask the renderer rather than wait for one.
  m->render->OutputResized();
}

std::string SdlBackend::rendererName() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(m->renderer, &info) == 0 && info.name ? info.name : "";
}

std::string SdlBackend::videoDriver() const {
  // SDL returns null when no video driver is running, which becomes an empty string here.
  const char* d = SDL_GetCurrentVideoDriver();
  return d ? d : "";
}

}  // namespace engine
