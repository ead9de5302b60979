// What a still screen costs: CPU seconds per wall second of the game showing a room and
// doing nothing, against a bare SDL program that presents once and waits, both in one run.
// Needs a display (run it under xvfb-run for a windowed measurement without one).
//
//   bench_idle [--screen WxH] [--settle S] [--seconds S] [--work DIR] [--game BINARY]
//
// --game measures another build of the game (an older one, to show what a change gained).
//
// The game plays still_room.script on the real clock: it taps Room 10's story away and then
// leaves the room alone. Each program is started, left to settle, then its own CPU time
// (user and system, all threads, from /proc) is read over the measuring window; SIGTERM
// ends it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

double cpuSeconds(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(f, line);
  // The command name may hold spaces; the fields after it are plain numbers.
  const size_t close = line.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream rest(line.substr(close + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

pid_t start(const std::vector<std::string>& args, const std::vector<std::string>& env) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // Its log says nothing the measurement needs.
  if (std::FILE* null = std::fopen("/dev/null", "w")) dup2(fileno(null), STDERR_FILENO);
  execv(argv[0], argv.data());
  std::_Exit(127);
}

struct Figure {
  double cpu = -1, wall = 0;
  double share() const { return cpu / wall; }
};

Figure measure(const std::vector<std::string>& args, const std::vector<std::string>& env,
               double settle, double seconds) {
  const pid_t pid = start(args, env);
  std::this_thread::sleep_for(std::chrono::duration<double>(settle));
  Figure f;
  const double c0 = cpuSeconds(pid);
  const auto t0 = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  const double c1 = cpuSeconds(pid);
  f.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (c0 >= 0 && c1 >= 0) f.cpu = c1 - c0;
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  std::string screen = "1920x1080", binary = BENCH_GAME;
  double settle = 12, seconds = 10;
  std::filesystem::path work = std::filesystem::temp_directory_path() / "zelloran-bench-idle";
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string k = argv[i], v = argv[i + 1];
    if (k == "--screen")
      screen = v;
    else if (k == "--settle")
      settle = std::stod(v);
    else if (k == "--seconds")
      seconds = std::stod(v);
    else if (k == "--work")
      work = v;
    else if (k == "--game")
      binary = v;
    else {
      std::fprintf(stderr, "unknown option %s\n", k.c_str());
      return 2;
    }
  }
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "bench_idle needs a display: run it under xvfb-run\n");
    return 2;
  }
  const std::vector<std::string> env{"XDG_CACHE_HOME=" + (work / "cache").string()};
  const std::vector<std::string> game{binary,
                                      "--screen",
                                      screen,
                                      "--scene",
                                      "Room_010",
                                      "--script",
                                      BENCH_IDLE_SCRIPT,
                                      "--data-dir",
                                      (work / "data").string()};
  // A fresh save for each start, so that the story plays every time.
  const auto freshSave = [&] {
    std::filesystem::remove_all(work / "data");
    std::filesystem::create_directories(work / "data");
  };
  // The first start fills the raster cache; only the measured one counts.
  freshSave();
  measure(game, env, settle, 0.1);
  const Figure bare = measure({BENCH_IDLE_BARE, screen}, env, settle, seconds);
  freshSave();
  const Figure g = measure(game, env, settle, seconds);
  std::printf("idle Room_010 %s over %.1f s wall\n", screen.c_str(), g.wall);
  std::printf("  bare SDL  %7.3f CPU s  %6.2f %% of a core\n", bare.cpu, 100 * bare.share());
  std::printf("  game      %7.3f CPU s  %6.2f %% of a core\n", g.cpu, 100 * g.share());
  std::printf("  game - bare            %6.2f %% of a core\n", 100 * (g.share() - bare.share()));
  return bare.cpu < 0 || g.cpu < 0 ? 1 : 0;
}
