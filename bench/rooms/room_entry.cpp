// Each room's entry to its first room frame, cold and warm, in a game that is already
// running: a process warms up on the stage select (fonts, renderer, the room frame's own
// pictures), then enters each room in turn as a first visit and times building the scene,
// its first frame (which rasterises whatever the room shows first) and the worst of the
// frames after it. The cold pass starts with an empty raster cache; the warm pass is a new
// process on the cache the cold pass left, so only the disk cache is warm. Every frame is
// drawn and presented, offscreen with the software renderer, or with --windowed in a window
// with the renderer the game picks. Rooms are entered with the scene manager, not through
// the loading screen. Medians over N passes.
//
//   bench_room_entry [--runs N] [--windowed] [--screen WxH] [Room_001 Room_002 ...]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "GameRig.h"
#include "engine/backend/sdl/SdlRenderDevice.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFramesAfter = 30;

struct Entry {
  // Building the scene; the frame that first draws the room; the worst frame after it; and
  // from the entry to that first room frame, through the frames that keep the last screen
  // on the window while the room's pictures are made.
  double build = 0, first = 0, worstAfter = 0, shown = 0;
};

double msSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// One pass in a child process; its figures come back through `out`, one line per room.
void pass(const bench::GameRigOptions& o, const std::vector<std::string>& rooms, FILE* out) {
  bench::GameRig rig(o);
  if (!rig.EnterFresh("StageSelectScene", o.dataDir)) _exit(1);
  for (int i = 0; i < 20; ++i) rig.engine->Step();
  for (const std::string& room : rooms) {
    auto t = std::chrono::steady_clock::now();
    if (!rig.EnterFresh(room, o.dataDir)) {
      std::fprintf(stderr, "%s: %s\n", room.c_str(), rig.scenes().lastError().c_str());
      _exit(1);
    }
    Entry e;
    e.build = msSince(t);
    const auto entered = std::chrono::steady_clock::now();
    auto* device = static_cast<engine::SdlRenderDevice*>(rig.backend.renderDevice());
    // Frames come at most every millisecond while the room's pictures are made (the game
    // paces them at the display's rate), for five seconds at most.
    for (int frame = 0;; ++frame) {
      t = std::chrono::steady_clock::now();
      const bool holding = frame == 0 || device->holding();
      rig.engine->Step();
      const double ms = msSince(t);
      if (!device->holding() || msSince(entered) > 5000) {
        e.first = ms;
        break;
      }
      if (holding) e.worstAfter = std::max(e.worstAfter, ms);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    e.shown = msSince(entered);
    for (int i = 0; i < kFramesAfter; ++i) {
      t = std::chrono::steady_clock::now();
      rig.engine->Step();
      e.worstAfter = std::max(e.worstAfter, msSince(t));
    }
    std::fprintf(out, "%s %f %f %f %f\n", room.c_str(), e.build, e.first, e.worstAfter, e.shown);
  }
  std::fflush(out);
}

bool runPass(const bench::GameRigOptions& o, const std::vector<std::string>& rooms,
             std::map<std::string, std::vector<Entry>>& into) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    FILE* out = fdopen(fds[1], "w");
    pass(o, rooms, out);
    _exit(0);
  }
  close(fds[1]);
  FILE* in = fdopen(fds[0], "r");
  char name[64];
  Entry e;
  while (std::fscanf(in, "%63s %lf %lf %lf %lf", name, &e.build, &e.first, &e.worstAfter,
                     &e.shown) == 5)
    into[name].push_back(e);
  std::fclose(in);
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(const std::vector<Entry>& v, double Entry::*field) {
  std::vector<double> x;
  for (const Entry& e : v) x.push_back(e.*field);
  std::sort(x.begin(), x.end());
  return x.empty()      ? 0
         : x.size() % 2 ? x[x.size() / 2]
                        : (x[x.size() / 2 - 1] + x[x.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 3;
  bench::GameRigOptions o;
  o.drawEveryFrame = true;
  o.width = 1920;
  o.height = 1080;
  std::vector<std::string> rooms;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--windowed") {
      o.windowed = true;
    } else if (a == "--screen" && i + 1 < argc &&
               std::sscanf(argv[i + 1], "%dx%d", &o.width, &o.height) == 2) {
      ++i;
    } else if (a.rfind("Room_", 0) == 0) {
      rooms.push_back(a);
    } else {
      std::fprintf(stderr, "usage: %s [--runs N] [--windowed] [--screen WxH] [Room_NNN ...]\n",
                   argv[0]);
      return 2;
    }
  }
  if (rooms.empty()) rooms = bench::AllRooms();
  const fs::path work =
      fs::temp_directory_path() / ("zelloran-bench-rooms-" + std::to_string(getpid()));
  o.dataDir = work / "data";
  o.cacheDir = work / "cache";

  std::map<std::string, std::vector<Entry>> cold, warm;
  for (int i = 0; i < runs; ++i) {
    fs::remove_all(work);
    fs::create_directories(o.dataDir);
    if (!runPass(o, rooms, cold) || !runPass(o, rooms, warm)) {
      std::fprintf(stderr, "a pass failed\n");
      fs::remove_all(work);
      return 1;
    }
  }
  fs::remove_all(work);

  std::printf(
      "room entry to its first room frame in a running game, %dx%d, %s, %d runs "
      "(medians, ms; 'first' is the frame that first draws the room, 'after' the worst of the "
      "frames before it and of the %d after it, 'shown' from the entry to that first room "
      "frame)\n",
      o.width, o.height, o.windowed ? "windowed" : "offscreen software renderer", runs,
      kFramesAfter);
  std::printf("  %-9s %8s %8s %8s %8s | %8s %8s %8s %8s\n", "room", "cold bld", "first", "after",
              "shown", "warm bld", "first", "after", "shown");
  double worst = 0;
  for (const std::string& room : rooms) {
    const double wf = median(warm[room], &Entry::first);
    worst = std::max(worst, std::max(wf, median(warm[room], &Entry::worstAfter)));
    std::printf("  %-9s %8.1f %8.1f %8.1f %8.1f | %8.1f %8.1f %8.1f %8.1f\n", room.c_str(),
                median(cold[room], &Entry::build), median(cold[room], &Entry::first),
                median(cold[room], &Entry::worstAfter), median(cold[room], &Entry::shown),
                median(warm[room], &Entry::build), wf, median(warm[room], &Entry::worstAfter),
                median(warm[room], &Entry::shown));
  }
  std::printf("  worst warm frame on entry %.1f ms (goal: no frame over 16 ms)\n", worst);
  return 0;
}
