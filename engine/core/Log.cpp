#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
bool g_enabled = true;
bool g_infoEnabled = true;
Log::Sink g_sink;
}  // namespace

void Log::enabled(bool on) { g_enabled = on; }
bool Log::enabled() { return g_enabled; }
void Log::infoEnabled(bool on) { g_infoEnabled = on; }
bool Log::infoEnabled() { return g_infoEnabled; }
void Log::setSink(Sink sink) { g_sink = std::move(sink); }

void Log::write(LogLevel level, std::string_view text) {
  if (g_sink) {
    g_sink(level, text);
    return;
  }
  const char* tag = level == LogLevel::Error     ? "error: "
                    : level == LogLevel::Warning ? "warning: "
                                                 : "";
  std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
}

}  // namespace engine
