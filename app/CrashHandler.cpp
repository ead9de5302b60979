#include "app/CrashHandler.h"

#include <execinfo.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace zelloran {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kMaxFrames = 64;

// Everything the handler touches is ready before a signal can come: a handler may only
// call async-signal-safe functions, which rules out formatting, allocation and opening.
int g_logFd = -1;
char g_where[1024];
std::size_t g_whereLength = 0;
// A stack overflow leaves no stack to run the handler on.
alignas(16) char g_altStack[64 * 1024];

void writeAll(int fd, const char* text, std::size_t length) {
  while (length > 0) {
    const ssize_t n = ::write(fd, text, length);
    if (n <= 0) return;
    text += n;
    length -= static_cast<std::size_t>(n);
  }
}

void writeText(int fd, const char* text) { writeAll(fd, text, std::strlen(text)); }

const char* signalName(int sig) {
  switch (sig) {
    case SIGSEGV:
      return "SIGSEGV";
    case SIGBUS:
      return "SIGBUS";
    case SIGFPE:
      return "SIGFPE";
    case SIGILL:
      return "SIGILL";
    case SIGABRT:
      return "SIGABRT";
    default:
      return "a signal";
  }
}

void onCrash(int sig) {
  const int fd = g_logFd >= 0 ? g_logFd : STDERR_FILENO;
  writeText(fd, "crash: ");
  writeText(fd, signalName(sig));
  writeText(fd, "; backtrace:\n");
  void* frames[kMaxFrames];
  const int count = ::backtrace(frames, kMaxFrames);
  ::backtrace_symbols_fd(frames, count, fd);
  if (g_logFd >= 0) {
    writeText(STDERR_FILENO, "zelloran: crashed (");
    writeText(STDERR_FILENO, signalName(sig));
    writeAll(STDERR_FILENO, g_where, g_whereLength);
  }
  // SA_RESETHAND has put the default action back: the run ends as the crash it was.
  ::raise(sig);
}

}  // namespace

void InstallCrashHandler(const RunLogFile& log) {
  if (log.file) {
    g_logFd = ::fileno(log.file);
    const std::string where = "); backtrace in " + log.path.string() + "\n";
    g_whereLength = std::min(where.size(), sizeof g_where);
    std::memcpy(g_where, where.data(), g_whereLength);
  }
  // The first backtrace loads the unwinder, which must not happen inside the handler.
  void* frame[1];
  ::backtrace(frame, 1);

  stack_t stack{};
  stack.ss_sp = g_altStack;
  stack.ss_size = sizeof g_altStack;
  ::sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = onCrash;
  action.sa_flags = SA_RESETHAND | SA_ONSTACK | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (int sig : kSignals) ::sigaction(sig, &action, nullptr);
}

void CrashWhenAskedForTest() {
  const char* crash = std::getenv("ZELLORAN_CRASH_FOR_TEST");
  if (crash && *crash) ::raise(SIGSEGV);
}

}  // namespace zelloran
