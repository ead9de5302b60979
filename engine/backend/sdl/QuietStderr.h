// Standard error into the run's log file (else nowhere) for the life of the object, for
// the calls into libraries that report on standard error themselves: alsa-lib for each
// sound card SDL probes and does not find, libwayland for a desktop that is not there.
// What the game makes of the failure it then says itself, in one line.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "engine/core/Log.h"

namespace engine {

class QuietStderr {
 public:
  QuietStderr() {
    std::FILE* log = Log::copyFile();
    const int target = log ? ::dup(::fileno(log)) : ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    std::fflush(stderr);
    m_saved = target >= 0 ? ::dup(STDERR_FILENO) : -1;
    if (m_saved >= 0) ::dup2(target, STDERR_FILENO);
    if (target >= 0) ::close(target);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;
  ~QuietStderr() {
    if (m_saved < 0) return;
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
  }

 private:
  int m_saved = -1;
};

}  // namespace engine
