// The default screen services and the switch to installed ones.
#include "game/screens/ScreenServices.h"

namespace zelloran {
namespace {

ScreenServices* g_installed = nullptr;

}  // namespace

ScreenServices& ScreenServices::instance() {
  static ScreenServices defaults;
  return g_installed ? *g_installed : defaults;
}

void ScreenServices::Install(ScreenServices* services) { g_installed = services; }

}  // namespace zelloran
