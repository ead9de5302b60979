/*
 * Formats a finished message for up to two outputs: the copy file if set, then either the sink or
 * standard error. The settings are plain globals without locking, and the on/off switches are not
 * consulted when writing.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <ctime>

namespace engine {
namespace {
bool g_enabled = true;
bool g_infoEnabled = true;
Log::Sink g_sink;
std::FILE* g_copy = nullptr;

const char* tagOf(LogLevel level) {
  return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}
}  // namespace

void Log::enabled(bool on) { g_enabled = on; }
bool Log::enabled() { return g_enabled; }
void Log::infoEnabled(bool on) { g_infoEnabled = on; }
bool Log::infoEnabled() { return g_infoEnabled; }
void Log::setSink(Sink sink) { g_sink = std::move(sink); }
void Log::copyTo(std::FILE* file) { g_copy = file; }
std::FILE* Log::copyFile() { return g_copy; }

void Log::write(LogLevel level, std::string_view text) {
  if (g_copy) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char stamp[16] = "";
    // If the local time can't be had, the stamp stays empty and the line is still written.
    if (localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%H:%M:%S", &local);
    // The explicit length is needed because a string_view need not end in a null.
    std::fprintf(g_copy, "%s %s%.*s\n", stamp, tagOf(level), static_cast<int>(text.size()),
                 text.data());
    std::fflush(g_copy);
  }
  if (g_sink) {
    // The sink gets the bare text, with the level in place of a tag.
    g_sink(level, text);
    return;
  }
  std::fprintf(stderr, "%s%.*s\n", tagOf(level), static_cast<int>(text.size()), text.data());
}

}  // namespace engine
