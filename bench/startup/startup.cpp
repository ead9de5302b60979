// Start-up cost of the game against a bare SDL program in the same run: both are started
// alternately N times offscreen; the report gives the median wall time from exec to exit,
// the median peak resident memory of each and the game-to-bare ratios.
//
//   bench_startup [--runs N] [--screen WxH] [-- extra arguments for the game]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Sample {
  double seconds = 0;
  long peakKiB = 0;
  int status = 0;
};

Sample run(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    // The game's own output is not part of what is measured.
    if (std::freopen("/dev/null", "w", stdout) == nullptr) _exit(127);
    execv(args[0], args.data());
    _exit(127);
  }
  Sample s;
  int status = 0;
  rusage usage{};
  if (pid < 0 || wait4(pid, &status, 0, &usage) < 0) {
    s.status = -1;
    return s;
  }
  s.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  s.peakKiB = usage.ru_maxrss;
  s.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return s;
}

template <typename T>
T median(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 20;
  std::string screen = "1280x720";
  std::vector<std::string> extra;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--screen" && i + 1 < argc) {
      screen = argv[++i];
    } else if (a == "--") {
      extra.assign(argv + i + 1, argv + argc);
      break;
    } else {
      std::fprintf(stderr, "usage: %s [--runs N] [--screen WxH] [-- game arguments]\n", argv[0]);
      return 2;
    }
  }

  namespace fs = std::filesystem;
  const fs::path work =
      fs::temp_directory_path() / ("zelloran-bench-startup-" + std::to_string(getpid()));
  fs::create_directories(work / "data");
  const fs::path script = work / "first-frame.script";
  std::ofstream(script) << "frames 1\nquit\n";

  // Both programs draw offscreen and play no sound, so neither waits on a device.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);

  std::vector<std::string> bare = {BENCH_BARE_SDL, screen};
  std::vector<std::string> game = {BENCH_GAME, "--headless",   "--screen",
                                   screen,     "--data-dir",   (work / "data").string(),
                                   "--script", script.string()};
  game.insert(game.end(), extra.begin(), extra.end());

  std::vector<double> bareTimes, gameTimes;
  std::vector<long> bareRss, gameRss;
  run(bare);  // warm the file cache for both before anything is counted
  run(game);
  for (int i = 0; i < runs; ++i) {
    for (bool isGame : {false, true}) {
      Sample s = run(isGame ? game : bare);
      if (s.status != 0) {
        std::fprintf(stderr, "%s exited with %d\n", isGame ? "zelloran" : "bare_sdl", s.status);
        fs::remove_all(work);
        return 1;
      }
      (isGame ? gameTimes : bareTimes).push_back(s.seconds);
      (isGame ? gameRss : bareRss).push_back(s.peakKiB);
    }
  }
  fs::remove_all(work);

  const double bt = median(bareTimes) * 1000, gt = median(gameTimes) * 1000;
  const long br = median(bareRss), gr = median(gameRss);
  std::printf("start-up to first frame, %d runs each, %s offscreen\n", runs, screen.c_str());
  std::printf("  bare SDL   median %8.1f ms   peak RSS %7.1f MiB\n", bt, br / 1024.0);
  std::printf("  zelloran   median %8.1f ms   peak RSS %7.1f MiB\n", gt, gr / 1024.0);
  std::printf("  ratio      time %.2fx (goal <= 1.5x)   memory %.2fx\n", gt / bt,
              static_cast<double>(gr) / static_cast<double>(br));
  return 0;
}
