// The engine's log: one line per message on standard error (or a sink that tests set) and
// in the run's log file when the application keeps one, and a switch that silences information and
// warnings, as the title screen does for players. Errors always get through.
#pragma once

#include <fmt/format.h>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void enabled(bool on);
  static bool enabled();
  // Informational lines alone on or off; warnings and errors follow `enabled` only. A
  // shipped game runs without the chatter but keeps every trace of a fault.
  static void infoEnabled(bool on);
  static bool infoEnabled();
  // Replaces the output (nullptr restores standard error). Tests capture lines this way.
  static void setSink(Sink sink);
  // Every line also goes to this file, with the time of day, flushed at once so that a
  // crash loses nothing (nullptr: none). The caller keeps the file open while it is set.
  static void copyTo(std::FILE* file);
  static std::FILE* copyFile();

  static void write(LogLevel level, std::string_view text);

  template <typename... A>
  static void info(fmt::format_string<A...> f, A&&... args) {
    if (enabled() && infoEnabled()) write(LogLevel::Info, fmt::format(f, std::forward<A>(args)...));
  }
  template <typename... A>
  static void warn(fmt::format_string<A...> f, A&&... args) {
    if (enabled()) write(LogLevel::Warning, fmt::format(f, std::forward<A>(args)...));
  }
  template <typename... A>
  static void error(fmt::format_string<A...> f, A&&... args) {
    // Errors are never silenced: a player's failed save must leave a trace.
    write(LogLevel::Error, fmt::format(f, std::forward<A>(args)...));
  }
};

}  // namespace engine
