// The kill test: runs save_writer, kills it with SIGKILL at moments drawn from a seeded
// generator while it writes the save as fast as it can, and reads the save back after
// every kill. Whatever the moment, the save must
//   - load as it is: never unreadable, never kept aside as damaged, nothing to repair;
//   - hold the last write the store reported done, or the one that was under way;
//   - be the save of one whole step of the run (the writer's check tells which step).
// The moments only decide where the kills land; nothing checked depends on timing.
//
//   kill_driver WRITER WORK_DIR [--kills N] [--seed S] [--steps-per-game M]
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A writer left waiting this long has hung; only a guard against a test that never ends.
constexpr int kHangMillis = 120'000;

struct Child {
  pid_t pid = -1;
  int out = -1;  // the read end of its standard output
};

// Starts `args` with its standard output on a pipe and its standard error appended to `log`.
Child Start(const std::vector<std::string>& args, const fs::path& log) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    std::perror("pipe");
    std::exit(2);
  }
  const pid_t pid = ::fork();
  if (pid < 0) {
    std::perror("fork");
    std::exit(2);
  }
  if (pid == 0) {
    ::dup2(fds[1], STDOUT_FILENO);
    const int err = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (err >= 0) ::dup2(err, STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    _exit(127);
  }
  ::close(fds[1]);
  return {pid, fds[0]};
}

// Reads whole lines from a child's output.
class LineReader {
 public:
  explicit LineReader(int fd) : m_fd(fd) {}
  // The next line; nothing at the end of the output or after `millis` without one.
  std::optional<std::string> Next(int millis = kHangMillis) {
    while (true) {
      if (const size_t nl = m_buffer.find('\n'); nl != std::string::npos) {
        std::string line = m_buffer.substr(0, nl);
        m_buffer.erase(0, nl + 1);
        return line;
      }
      if (m_eof) return std::nullopt;
      pollfd p{m_fd, POLLIN, 0};
      const int ready = ::poll(&p, 1, millis);
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) {
        m_timedOut = true;
        return std::nullopt;
      }
      char chunk[4096];
      const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        m_eof = true;
        continue;
      }
      m_buffer.append(chunk, static_cast<size_t>(n));
    }
  }
  bool timedOut() const { return m_timedOut; }

 private:
  int m_fd;
  std::string m_buffer;
  bool m_eof = false;
  bool m_timedOut = false;
};

struct Report {
  std::string kind;  // "state", "ready", "begin", "done", "end"
  int step = -1;
  std::string state;
};

Report Parse(const std::string& line) {
  Report r;
  std::istringstream in(line);
  in >> r.kind;
  if (r.kind != "end") in >> r.step;
  std::getline(in >> std::ws, r.state);
  return r;
}

int Wait(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// Runs the writer's `init` or `check` to its end: its one "state" line, or nothing.
std::optional<Report> RunToEnd(const std::string& writer, const std::string& mode,
                               const fs::path& dir, const fs::path& log) {
  Child c = Start({writer, mode, dir.string()}, log);
  LineReader lines(c.out);
  std::optional<Report> state;
  while (std::optional<std::string> line = lines.Next()) {
    Report r = Parse(*line);
    if (r.kind == "state") state = r;
  }
  if (lines.timedOut()) ::kill(c.pid, SIGKILL);
  ::close(c.out);
  const int status = Wait(c.pid);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return state;
}

void ShowLog(const fs::path& log) {
  std::FILE* f = std::fopen(log.c_str(), "r");
  if (!f) return;
  std::fprintf(stderr, "---- %s\n", log.c_str());
  char buf[4096];
  size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) std::fwrite(buf, 1, n, stderr);
  std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s WRITER WORK_DIR [--kills N] [--seed S] [--steps-per-game M]\n",
                 argv[0]);
    return 2;
  }
  const std::string writer = argv[1];
  const fs::path work = argv[2];
  int kills = 150;
  unsigned seed = 20240611;
  int stepsPerGame = 52;  // every room cleared once: each clear changes a room
  for (int i = 3; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--kills")
      kills = std::atoi(argv[i + 1]);
    else if (flag == "--seed")
      seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
    else if (flag == "--steps-per-game")
      stepsPerGame = std::atoi(argv[i + 1]);
  }
  std::printf("seed %u, %d kills, %d steps per game\n", seed, kills, stepsPerGame);
  std::mt19937 random(seed);
  // How many writes to let through before the kill, and how long to wait after that one.
  std::uniform_int_distribution<int> writesBefore(0, 20);
  std::uniform_int_distribution<int> extraMicros(0, 3000);

  std::error_code ec;
  fs::remove_all(work, ec);
  fs::create_directories(work);
  const auto started = std::chrono::steady_clock::now();

  int killed = 0, games = 0, midWrite = 0, unfinished = 0, stepsDone = 0;
  auto failed = [&](const std::string& what, const fs::path& log) {
    std::fprintf(stderr, "FAIL after %d kills (game %d): %s\n", killed, games, what.c_str());
    ShowLog(log);
    return 1;
  };

  while (killed < kills) {
    ++games;
    const fs::path dir = work / ("game-" + std::to_string(games));
    const fs::path log = work / ("game-" + std::to_string(games) + ".log");
    fs::create_directories(dir);
    std::optional<Report> known = RunToEnd(writer, "init", dir, log);
    if (!known || known->step != 0) return failed("the new game did not start", log);

    bool gameOver = false;
    while (!gameOver && killed < kills) {
      const int letThrough = writesBefore(random);
      const int wait = extraMicros(random);

      Child c = Start({writer, "write", dir.string(), std::to_string(stepsPerGame)}, log);
      LineReader lines(c.out);
      std::vector<Report> heard;
      int doneSeen = 0;
      bool ended = false;
      // Up to the chosen report, then the kill lands a little later, wherever the writer is.
      while (doneSeen < letThrough || heard.empty()) {
        std::optional<std::string> line = lines.Next();
        if (!line) break;
        heard.push_back(Parse(*line));
        if (heard.back().kind == "done") ++doneSeen;
        if (heard.back().kind == "end") ended = true;
        if (ended) break;
      }
      if (lines.timedOut()) {
        ::kill(c.pid, SIGKILL);
        Wait(c.pid);
        return failed("the writer stopped answering", log);
      }
      if (!ended) {
        std::this_thread::sleep_for(std::chrono::microseconds(wait));
        ::kill(c.pid, SIGKILL);
      }
      // What it reported up to its end is all in the pipe.
      while (std::optional<std::string> line = lines.Next()) heard.push_back(Parse(*line));
      ::close(c.out);
      const int status = Wait(c.pid);
      if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
        ++killed;
      } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return failed("the writer failed on its own (status " + std::to_string(status) + ")", log);
      }

      // What the store said was done, and the write that may have been under way.
      std::optional<Report> lastDone = known;
      int underWay = -1;  // the step begun and not reported done, if any
      for (const Report& r : heard) {
        if (r.kind == "ready" && (r.step != known->step || r.state != known->state))
          return failed("the writer loaded step " + std::to_string(r.step) + " (" + r.state +
                            ") but the save was at step " + std::to_string(known->step) + " (" +
                            known->state + ")",
                        log);
        if (r.kind == "begin") underWay = r.step;
        if (r.kind == "done") {
          lastDone = r;
          underWay = -1;
        }
        if (r.kind == "end") gameOver = true;
      }
      stepsDone += lastDone->step - known->step;

      std::optional<Report> onDisk = RunToEnd(writer, "check", dir, log);
      if (!onDisk) return failed("the save did not read back whole and consistent", log);
      const bool atDone = onDisk->step == lastDone->step && onDisk->state == lastDone->state;
      const bool atUnderWay = underWay >= 0 && onDisk->step == underWay &&
                              underWay == lastDone->step + 1;
      if (!atDone && !atUnderWay) {
        std::string what = "the save holds step " + std::to_string(onDisk->step) + " (" +
                           onDisk->state + ") but the store had reported step " +
                           std::to_string(lastDone->step) + " done (" + lastDone->state + ")";
        if (underWay >= 0) what += " with step " + std::to_string(underWay) + " under way";
        return failed(what, log);
      }
      if (atUnderWay) ++midWrite;
      if (underWay >= 0 && !atUnderWay) ++unfinished;
      known = onDisk;
    }
    fs::remove_all(dir, ec);
    fs::remove(log, ec);
  }

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "%d kills over %d games, %d steps written, %.1f s: %d kills during a write that then "
      "was on disk, %d during a write that was not\n",
      killed, games, stepsDone, seconds, midWrite, unfinished);
  fs::remove_all(work, ec);
  return 0;
}
