// Start-up of the game against a bare SDL program with the same renderer, in one run: both
// are started alternately N times in a window (under Xvfb or a desktop; the offscreen video
// driver when there is no display), each is ended by SIGTERM once it has presented its first
// frame, and the report gives the median time of each phase from exec, the time from exec
// to the first presented frame, the shut-down, peak memory and the game-to-bare ratios.
// The bare program loads and draws the pictures of the game's first screen from a cache of
// its own; warm runs keep both caches from a first run, --cold empties both before each run.
//
//   bench_startup [--runs N] [--screen WxH] [--cold] [-- extra arguments for the game]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "PhaseRun.h"

namespace {

namespace fs = std::filesystem;

struct Series {
  std::vector<bench::PhaseRun> runs;
  double median(const std::string& phase) const {
    std::vector<double> v;
    for (const auto& r : runs) v.push_back(r.at(phase));
    return bench::Median(v);
  }
  double medianEnd() const {
    std::vector<double> v;
    for (const auto& r : runs) v.push_back(r.endMs);
    return bench::Median(v);
  }
  double medianPeakMiB() const {
    std::vector<long> v;
    for (const auto& r : runs) v.push_back(r.peakKiB);
    return static_cast<double>(bench::Median(v)) / 1024.0;
  }
};

void printSeries(const char* title, const Series& s) {
  std::printf("  %s\n", title);
  double last = 0;
  for (const auto& [name, ms] : s.runs.front().phases) {
    const double at = s.median(name);
    std::printf("    %-12s at %8.1f ms  (+%7.1f)\n", name.c_str(), at, at - last);
    last = at;
  }
  std::printf("    %-12s at %8.1f ms  (+%7.1f)   peak RSS %.1f MiB\n", "process end", s.medianEnd(),
              s.medianEnd() - last, s.medianPeakMiB());
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 10;
  bool cold = false;
  std::string screen = "1280x720";
  std::vector<std::string> extra;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--screen" && i + 1 < argc) {
      screen = argv[++i];
    } else if (a == "--cold") {
      cold = true;
    } else if (a == "--") {
      extra.assign(argv + i + 1, argv + argc);
      break;
    } else {
      std::fprintf(stderr, "usage: %s [--runs N] [--screen WxH] [--cold] [-- game arguments]\n",
                   argv[0]);
      return 2;
    }
  }

  const fs::path work =
      fs::temp_directory_path() / ("zelloran-bench-startup-" + std::to_string(getpid()));
  const fs::path gameCache = work / "xdg", bareCache = work / "bare-cache";
  auto freshCaches = [&] {
    fs::remove_all(gameCache);
    fs::remove_all(bareCache);
    fs::create_directories(gameCache);
    fs::create_directories(bareCache);
  };
  fs::create_directories(work / "data");
  freshCaches();

  std::vector<std::string> env = {"XDG_CACHE_HOME=" + gameCache.string()};
  const char* display = std::getenv("DISPLAY");
  const bool windowed = display && *display;
  if (!windowed) env.push_back("SDL_VIDEODRIVER=offscreen");

  std::vector<std::string> game = {BENCH_GAME, "--screen", screen, "--data-dir",
                                   (work / "data").string()};
  game.insert(game.end(), extra.begin(), extra.end());

  // The game picks its renderer; the bare program is told to use the same one.
  const bench::PhaseRun probe = bench::RunWithPhases(game, env, true);
  const std::string renderer = bench::RendererOf(probe.log);
  if (probe.status != 0 || probe.at("first-frame") < 0 || renderer.empty()) {
    std::fprintf(stderr, "the game did not present a frame (status %d):\n%s", probe.status,
                 probe.log.c_str());
    fs::remove_all(work);
    return 1;
  }
  const std::vector<std::string> bare = {BENCH_BARE_SDL, screen, BENCH_CONTENT, bareCache.string(),
                                         renderer};
  if (!cold)
    bench::RunWithPhases(bare, env, true);  // fills the bare cache; the probe filled the game's

  Series bareRuns, gameRuns;
  for (int i = 0; i < runs; ++i) {
    for (bool isGame : {false, true}) {
      if (cold) freshCaches();
      bench::PhaseRun r = bench::RunWithPhases(isGame ? game : bare, env, true);
      if (r.status != 0 || r.at("first-frame") < 0) {
        std::fprintf(stderr, "%s exited with %d before a first frame:\n%s",
                     isGame ? "zelloran" : "bare_sdl", r.status, r.log.c_str());
        fs::remove_all(work);
        return 1;
      }
      (isGame ? gameRuns : bareRuns).runs.push_back(std::move(r));
    }
  }
  fs::remove_all(work);

  std::printf("exec to first presented frame, %d runs each, %s, %s, renderer %s, %s caches\n", runs,
              screen.c_str(), windowed ? "windowed" : "offscreen video driver", renderer.c_str(),
              cold ? "cold (emptied before each run)" : "warm");
  printSeries("bare SDL (four pictures from its own raw-pixel cache)", bareRuns);
  printSeries("zelloran", gameRuns);
  const double bf = bareRuns.median("first-frame"), gf = gameRuns.median("first-frame");
  const double bx = bareRuns.medianEnd() - bareRuns.median("quit");
  const double gx = gameRuns.medianEnd() - gameRuns.median("quit");
  // Runs alternate, so the ratio of each pair is free of the machine's drift over the call.
  std::vector<double> pairs;
  for (size_t i = 0; i < gameRuns.runs.size(); ++i)
    pairs.push_back(gameRuns.runs[i].at("first-frame") / bareRuns.runs[i].at("first-frame"));
  std::printf(
      "  first frame: bare %.1f ms, zelloran %.1f ms, ratio of medians %.2fx, median of pair "
      "ratios %.2fx (goal <= 1.5x)\n",
      bf, gf, gf / bf, bench::Median(pairs));
  std::printf("  quit to process end: bare %.1f ms, zelloran %.1f ms\n", bx, gx);
  std::printf("  peak RSS: bare %.1f MiB, zelloran %.1f MiB, ratio %.2fx\n",
              bareRuns.medianPeakMiB(), gameRuns.medianPeakMiB(),
              gameRuns.medianPeakMiB() / bareRuns.medianPeakMiB());
  return 0;
}
