// Runs a program that prints "phase NAME NANOSECONDS" lines (monotonic clock) on standard
// error when ZELLORAN_PHASE_TIMES is set, and puts its phases on the time line of the exec:
// both processes read the same clock, so a phase's time is its distance from the fork.
// The run can be ended at its first presented frame with SIGTERM, which SDL turns into a
// quit event, so the program also shows what its shut-down costs.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct PhaseRun {
  int status = -1;
  double endMs = 0;  // exec to the end of the process
  long peakKiB = 0;
  std::vector<std::pair<std::string, double>> phases;  // in order, ms after exec
  std::string log;                                     // the rest of standard error

  double at(const std::string& name) const {
    for (const auto& [n, ms] : phases)
      if (n == name) return ms;
    return -1;
  }
};

inline long long nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// `env` entries are "NAME=VALUE", added to the child's environment.
inline PhaseRun RunWithPhases(const std::vector<std::string>& argv,
                              const std::vector<std::string>& env, bool stopAtFirstFrame) {
  PhaseRun r;
  int fds[2];
  if (pipe(fds) != 0) return r;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // Whatever the parent has buffered would otherwise be written twice, once by the child.
  std::fflush(stdout);
  std::fflush(stderr);
  const long long start = nowNs();
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    setenv("ZELLORAN_PHASE_TIMES", "1", 1);
    if (std::freopen("/dev/null", "w", stdout) == nullptr) _exit(127);
    dup2(fds[1], STDERR_FILENO);
    execv(args[0], args.data());
    _exit(127);
  }
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return r;
  }
  FILE* in = fdopen(fds[0], "r");
  char line[4096];
  while (in && std::fgets(line, sizeof line, in)) {
    char name[256];
    long long ns = 0;
    if (std::sscanf(line, "phase %255s %lld", name, &ns) == 2) {
      r.phases.emplace_back(name, static_cast<double>(ns - start) / 1e6);
      if (stopAtFirstFrame && std::string(name) == "first-frame") kill(pid, SIGTERM);
    } else {
      r.log += line;
    }
  }
  if (in) std::fclose(in);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) < 0) return r;
  r.endMs = static_cast<double>(nowNs() - start) / 1e6;
  r.peakKiB = usage.ru_maxrss;
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return r;
}

template <typename T>
T Median(std::vector<T> v) {
  if (v.empty()) return T{};
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The renderer a game run reported in its log ("... with renderer NAME, ..."), or "".
inline std::string RendererOf(const std::string& log) {
  const std::string key = "with renderer ";
  const size_t at = log.find(key);
  if (at == std::string::npos) return "";
  const size_t from = at + key.size();
  return log.substr(from, log.find_first_of(", \n", from) - from);
}

}  // namespace bench
