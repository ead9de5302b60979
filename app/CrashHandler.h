// What a crash leaves behind: on SIGSEGV, SIGBUS, SIGFPE, SIGILL or SIGABRT a short
// backtrace goes into the run's log file, one line on standard error says where it is, and
// the signal is raised again so that the run still ends as that crash (and dumps core
// where the desktop keeps cores).
#pragma once

#include "app/RunLog.h"

namespace zelloran {

// The log must stay open for the rest of the run; without one the backtrace goes to
// standard error.
void InstallCrashHandler(const RunLogFile& log);

// With ZELLORAN_CRASH_FOR_TEST set the run crashes here, for the test of the handler.
void CrashWhenAskedForTest();

}  // namespace zelloran
