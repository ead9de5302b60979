// Peak memory of the thirteen room walkthroughs played one after another in one process,
// set up as the room tests run the zelloran binary (`--headless --screen 1280x720
// --fixed-dt 0.02 --system-language ChineseTraditional --scene Room_0NN --script
// Room_0NN.script`). Between rooms the save folder and the save store start over, as each
// walkthrough expects a first visit; the scenes, rasters and textures of the rooms before
// stay wherever the engine keeps them, which is what the peak shows. With --windowed every
// frame is drawn and presented (in a window, or offscreen when there is no display).
//
//   bench_walkthroughs [--windowed] [Room_001 Room_002 ...]
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameRig.h"
#include "engine/automation/ScriptRunner.h"

namespace fs = std::filesystem;

namespace {

// "VmRSS" (now) or "VmHWM" (peak) of this process, in MiB.
double statusMiB(const std::string& key) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  bench::GameRigOptions o;
  std::vector<std::string> rooms;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--windowed") {
      o.windowed = true;
    } else if (a.rfind("Room_", 0) == 0) {
      rooms.push_back(a);
    } else {
      std::fprintf(stderr, "usage: %s [--windowed] [Room_NNN ...]\n", argv[0]);
      return 2;
    }
  }
  if (rooms.empty()) rooms = bench::AllRooms();
  const fs::path work =
      fs::temp_directory_path() / ("zelloran-bench-walkthroughs-" + std::to_string(getpid()));
  o.dataDir = work / "data";
  o.cacheDir = work / "cache";
  o.screenshotDir = work / "shots";
  fs::create_directories(o.dataDir);
  fs::create_directories(o.screenshotDir);

  int failures = 0;
  {
    bench::GameRig rig(o);
    std::printf("thirteen walkthroughs in one process, 1280x720, %s\n",
                o.windowed ? "every frame drawn and presented" : "headless");
    std::printf("  %-9s %7s %12s %12s\n", "room", "script", "RSS MiB", "peak MiB");
    for (const std::string& room : rooms) {
      int status = 1;
      if (rig.EnterFresh(room, o.dataDir)) {
        std::ostringstream out, err;
        engine::ScriptRunner runner(*rig.driver, out, err);
        status = runner.RunFile(fs::path(BENCH_ROOM_SCRIPTS) / (room + ".script"));
        if (status != 0) std::fprintf(stderr, "%s: %s", room.c_str(), err.str().c_str());
      } else {
        std::fprintf(stderr, "%s: %s\n", room.c_str(), rig.scenes().lastError().c_str());
      }
      failures += status != 0;
      std::printf("  %-9s %7s %12.1f %12.1f\n", room.c_str(), status == 0 ? "ok" : "FAILED",
                  statusMiB("VmRSS"), statusMiB("VmHWM"));
      std::fflush(stdout);
    }
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("  peak RSS of the process %.1f MiB (goal <= 200 MiB); %d walkthrough(s) failed\n",
              static_cast<double>(usage.ru_maxrss) / 1024.0, failures);
  fs::remove_all(work);
  return failures == 0 ? 0 : 1;
}
