#include "X11IconProbe.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <stdexcept>

namespace sdltest {

std::optional<X11Icon> ReadX11Icon(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info)) throw std::runtime_error(SDL_GetError());
  if (info.subsystem != SDL_SYSWM_X11) throw std::runtime_error("the window is not on X11");
  // The library SDL's X11 driver itself loads: the tests link against nothing SDL does not.
  void* lib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (!lib) throw std::runtime_error(dlerror());
  const auto internAtom = reinterpret_cast<decltype(&XInternAtom)>(dlsym(lib, "XInternAtom"));
  const auto getProperty =
      reinterpret_cast<decltype(&XGetWindowProperty)>(dlsym(lib, "XGetWindowProperty"));
  const auto xfree = reinterpret_cast<decltype(&XFree)>(dlsym(lib, "XFree"));
  if (!internAtom || !getProperty || !xfree) {
    dlclose(lib);
    throw std::runtime_error("libX11 lacks XGetWindowProperty");
  }
  // On SDL's own connection, so the reply comes after every request SDL made before it.
  Display* display = info.info.x11.display;
  const Atom property = internAtom(display, "_NET_WM_ICON", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::optional<X11Icon> icon;
  if (getProperty(display, info.info.x11.window, property, 0, 1 << 22, False, AnyPropertyType,
                  &type, &format, &count, &after, &data) == Success &&
      data && format == 32 && count >= 2) {
    // Width, height, then the pixels; 32-bit items arrive as longs.
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    X11Icon read;
    read.width = static_cast<int>(items[0]);
    read.height = static_cast<int>(items[1]);
    for (unsigned long i = 2; i < count; ++i)
      read.argb.push_back(static_cast<std::uint32_t>(items[i]));
    icon = std::move(read);
  }
  if (data) xfree(data);
  dlclose(lib);
  return icon;
}

}  // namespace sdltest
