// Reading automation scripts and running them through the driver.
#include "engine/automation/ScriptRunner.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>

#include "engine/automation/Driver.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

constexpr double kDefaultSwipeSeconds = 0.2;
constexpr double kDefaultWaitSeconds = 10;
// Past what any display shows; a software frame that size would not fit in memory.
constexpr int kMaxScreenPixels = 16384;

// Argument kinds, one letter each: w a word (path, name, file), t a text, s seconds
// (a number >= 0), n a count (an integer >= 0), c a coordinate, d in|out, p a screen
// size in pixels (an integer >= 1), o the word "colliders" (the hotspot overlay). Kinds
// after '|' are optional and come all together or not at all.
struct CommandForm {
  // The key a script line's first word is matched against, by exact and case-sensitive comparison.
  std::string_view name;
  std::string_view args;
  // Quoted in argument errors, so a tester sees the correct form next to what went wrong.
  std::string_view usage;
  double defaultNumber = 0;  // for an omitted optional number
};

// A new command needs both a row here and a branch in `Execute`: with the row alone it would
// parse, match no branch and count as a success that did nothing. The array size has to follow the
// number of rows, since spare elements would be forms with an empty name.
constexpr std::array<CommandForm, 22> kCommands{{
    {"wait", "s", "wait S"},
    {"frames", "n", "frames N"},
    {"finger", "n", "finger N"},
    {"tap", "w", "tap PATH"},
    {"tap-at", "cc", "tap-at X Y"},
    {"zoom-at", "w", "zoom-at PATH"},
    {"swipe", "cccc|s", "swipe X1 Y1 X2 Y2 [S]", kDefaultSwipeSeconds},
    {"pinch", "d|cc", "pinch in|out [X Y]"},
    {"back", "", "back"},
    {"resize", "pp", "resize W H"},
    {"wait-scene", "w|s", "wait-scene NAME [S]", kDefaultWaitSeconds},
    {"wait-active", "w|s", "wait-active PATH [S]", kDefaultWaitSeconds},
    {"expect-scene", "w", "expect-scene NAME"},
    {"expect-active", "w", "expect-active PATH"},
    {"expect-inactive", "w", "expect-inactive PATH"},
    {"show", "w", "show PATH"},
    {"expect-text", "wt", "expect-text PATH \"TEXT\""},
    {"expect", "wt", "expect PROBE \"VALUE\""},
    {"wait-until", "wt|s", "wait-until PROBE \"VALUE\" [S]", kDefaultWaitSeconds},
    {"screenshot", "w|o", "screenshot FILE [colliders]"},
    {"dump", "|w", "dump [PATH]"},
    {"quit", "", "quit"},
}};

// The result points into the constant table, so it stays valid for the whole run; null means the
// name is unknown.
const CommandForm* findForm(std::string_view name) {
  for (const CommandForm& s : kCommands)
    if (s.name == name) return &s;
  return nullptr;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<double> number(std::string_view word) {
  double v = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  // The whole word has to be consumed, so "5s" is refused rather than read as 5. `from_chars` also
  // accepts "inf" and "nan", which the finiteness check turns away before they reach a wait or a
  // coordinate.
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

// Checks one argument against its kind; fills `expected` when it does not fit.
bool takeArgument(char kind, const std::string& word, ScriptCommand& cmd, std::string& expected) {
  switch (kind) {
    case 'w':
    case 't':
      cmd.words.push_back(word);
      return true;
    case 'd':
      if (word != "in" && word != "out") {
        expected = "in or out";
        return false;
      }
      cmd.words.push_back(word);
      return true;
    case 'o':
      if (word != "colliders") {
        expected = "colliders";
        return false;
      }
      cmd.words.push_back(word);
      return true;
    default:
      break;
  }
  // The remaining kinds are all numeric. A coordinate gets no check beyond this one, so negative
  // and fractional positions are accepted here.
  std::optional<double> v = number(word);
  if (!v) {
    expected = "a number";
    return false;
  }
  if (kind == 's' && *v < 0) {
    expected = "seconds, 0 or more";
    return false;
  }
  // The upper bound keeps the later cast to int in `Execute` within range; 2.5 fails because it
  // differs from its floor.
  if (kind == 'n' && (*v < 0 || *v != std::floor(*v) || *v > 1e9)) {
    expected = "a whole number of frames, 0 or more";
    return false;
  }
  if (kind == 'p' && (*v < 1 || *v != std::floor(*v) || *v > kMaxScreenPixels)) {
    expected = fmt::format("a whole number of pixels, 1 to {}", kMaxScreenPixels);
    return false;
  }
  cmd.numbers.push_back(*v);
  return true;
}

std::string inQuotes(std::string_view s) { return fmt::format("\"{}\"", s); }

}  // namespace

// For example: script a.txt:3: tap-at 5: expected 2 arguments (tap-at X Y) / found 1.
std::string ScriptError::message(std::string_view file) const {
  return fmt::format("script {}:{}: {}: expected {} / found {}", file, line, source, expected,
                     found);
}

// Splits the line into words first, then checks them against the command's form. A line with no
// words returns with neither command nor error set, which callers treat as nothing to do.
ScriptLine ParseScriptLine(std::string_view line, int lineNumber) {
  ScriptLine out;
  std::vector<std::string> words;
  // `sourceEnd` follows the end of the last word read, so the source quoted in messages leaves out
  // a trailing comment.
  size_t i = 0, sourceEnd = 0;
  auto fail = [&](std::string expected, std::string found) {
    out.error = ScriptError{lineNumber, std::string(trimmed(line.substr(0, sourceEnd))),
                            std::move(expected), std::move(found)};
    return out;
  };
  while (i < line.size()) {
    if (isSpace(line[i])) {
      ++i;
      continue;
    }
    if (line[i] == '#') break;  // a comment starts only where a word would
    std::string word;
    if (line[i] == '"') {
      bool closed = false;
      for (++i; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          word += line[++i];
        } else if (line[i] == '"') {
          closed = true;
          ++i;
          break;
        } else {
          word += line[i];
        }
      }
      sourceEnd = i;
      // This has to come before the check for a following space: an unclosed quote has run to the
      // end of the line, where that check would find nothing wrong.
      if (!closed) return fail("a closing \"", "the end of the line");
      if (i < line.size() && !isSpace(line[i]))
        return fail("a space after the closing \"", inQuotes(line.substr(i, 1)));
    } else {
      while (i < line.size() && !isSpace(line[i])) word += line[i++];
      sourceEnd = i;
    }
    // A quoted empty argument is pushed too, so "" counts towards the number of arguments.
    words.push_back(std::move(word));
  }
  if (words.empty()) return out;

  const CommandForm* form = findForm(words.front());
  if (!form) return fail("a script command", inQuotes(words.front()));
  const std::string_view kinds = form->args;
  // Without a bar `find` gives npos, and `substr(0, npos)` then takes the whole string as
  // required. For "|w" the required part is empty.
  const size_t bar = kinds.find('|');
  const std::string_view required = kinds.substr(0, bar);
  const std::string_view optional =
      bar == std::string_view::npos ? std::string_view{} : kinds.substr(bar + 1);
  const size_t given = words.size() - 1;
  // Optional arguments come as a block: pinch, "d|cc", takes 1 or 3 arguments, and 2 is an error.
  if (given != required.size() && given != required.size() + optional.size()) {
    std::string counts = optional.empty() ? fmt::format("{}", required.size())
                                          : fmt::format("{} or {}", required.size(),
                                                        required.size() + optional.size());
    return fail(fmt::format("{} argument{} ({})", counts,
                            required.size() + optional.size() == 1 ? "" : "s", form->usage),
                fmt::format("{}", given));
  }

  ScriptCommand cmd;
  cmd.name = form->name;
  cmd.line = lineNumber;
  cmd.source = std::string(trimmed(line.substr(0, sourceEnd)));
  // With the bar left out, kind k describes word k + 1, word 0 being the command itself.
  const std::string all = std::string(required) + std::string(optional);
  for (size_t k = 0; k < given; ++k) {
    std::string expected;
    if (!takeArgument(all[k], words[k + 1], cmd, expected))
      return fail(fmt::format("{} for argument {} ({})", expected, k + 1, form->usage),
                  inQuotes(words[k + 1]));
  }
  // Omitted optional seconds take the command's default; an omitted pinch centre and dump
  // path stay absent.
  if (given == required.size() && optional == "s") cmd.numbers.push_back(form->defaultNumber);
  out.command = std::move(cmd);
  return out;
}

// Goes through every line even after an error, so one run reports all the mistakes in a script.
Script ParseScript(std::string_view text) {
  Script script;
  int lineNumber = 0;
  // The second condition lets an empty text through once, as a single blank line. A final newline
  // adds no extra line: "back\nquit\n" is parsed as two.
  while (!text.empty() || lineNumber == 0) {
    const size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    ScriptLine parsed = ParseScriptLine(line, ++lineNumber);
    if (parsed.error) script.errors.push_back(std::move(*parsed.error));
    if (parsed.command) script.commands.push_back(std::move(*parsed.command));
  }
  return script;
}

ScriptRunner::ScriptRunner(Driver& driver, std::ostream& out, std::ostream& err)
    : m_driver(driver), m_out(out), m_err(err) {}

int ScriptRunner::RunFile(const std::filesystem::path& file) {
  // Binary mode leaves the bytes unchanged; the \r of a Windows line ending is dropped later as
  // white space.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    m_err << fmt::format("script {}: cannot be read\n", file.string());
    return kFailed;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return RunText(text.str(), file.string());
}

int ScriptRunner::RunText(std::string_view text, std::string_view fileName) {
  return Run(ParseScript(text), fileName);
}

int ScriptRunner::Run(const Script& script, std::string_view fileName) {
  // A single bad line keeps every command from running, including those before it.
  if (!script.errors.empty()) {
    for (const ScriptError& e : script.errors) m_err << e.message(fileName) << '\n';
    return kFailed;
  }
  for (const ScriptCommand& cmd : script.commands) {
    ScriptError error;
    bool quit = false;
    if (!Execute(cmd, error, quit)) {
      m_err << error.message(fileName) << '\n';
      m_err.flush();
      return kFailed;
    }
    // Ends the run as a success; the commands after `quit` have been parsed but are not run.
    if (quit) break;
  }
  return kFinished;
}

// Indexes `words` and `numbers` without checking their sizes, relying on the parser having matched
// them to the command's form and filled in default seconds. A `Script` built by hand and passed to
// `Run` has to keep the same shape.
bool ScriptRunner::Execute(const ScriptCommand& cmd, ScriptError& error, bool& quit) {
  using Result = Driver::Result;
  const std::string& name = cmd.name;
  const auto& w = cmd.words;
  const auto& n = cmd.numbers;
  // Reads a point from two neighbouring numbers: in a swipe, at(0) is the start, at(2) the end and
  // n[4] the duration.
  auto at = [&](size_t i) {
    return Vector2{static_cast<float>(n[i]), static_cast<float>(n[i + 1])};
  };
  auto object = [&](const std::string& path) -> GameObject* { return m_driver.Find(path); };
  auto activeState = [&](const GameObject* obj) {
    return !obj                       ? std::string("no such object")
           : obj->activeInHierarchy() ? std::string("active")
                                      : std::string("inactive");
  };

  Result r;
  // Tested before the quit request below, so a script may still close with `quit` after the game
  // itself has asked to stop.
  if (name == "quit") {
    quit = true;
  } else if (m_driver.quitRequested()) {
    // Applies to every other command, the expectations included.
    r = Result::Fail("the game still running", "it was asked to quit");
  } else if (name == "wait") {
    r = m_driver.Wait(n[0]);
  } else if (name == "frames") {
    r = m_driver.Frames(static_cast<int>(n[0]));
  } else if (name == "finger") {
    m_driver.UseFinger(static_cast<int>(n[0]));
  } else if (name == "tap") {
    r = m_driver.Tap(w[0]);
  } else if (name == "tap-at") {
    r = m_driver.TapAt(at(0));
  } else if (name == "zoom-at") {
    r = m_driver.ZoomAt(w[0]);
  } else if (name == "swipe") {
    r = m_driver.Swipe(at(0), at(2), n[4]);
  } else if (name == "pinch") {
    r = m_driver.Pinch(w[0] == "out", n.empty() ? std::nullopt : std::optional<Vector2>(at(0)));
  } else if (name == "back") {
    r = m_driver.Back();
  } else if (name == "resize") {
    r = m_driver.Resize(static_cast<int>(n[0]), static_cast<int>(n[1]));
  } else if (name == "wait-scene") {
    r = m_driver.WaitScene(w[0], n[0]);
  } else if (name == "wait-active") {
    r = m_driver.WaitActive(w[0], n[0]);
  } else if (name == "wait-until") {
    r = m_driver.WaitUntil(w[0], w[1], n[0]);
  } else if (name == "expect-scene") {
    Scene* active = m_driver.engine().scenes().active();
    const std::string current = active ? active->name() : "no scene";
    if (current != w[0])
      r = Result::Fail(fmt::format("scene {}", w[0]), fmt::format("scene {}", current));
  } else if (name == "expect-active" || name == "expect-inactive") {
    // A missing object fails both forms: `expect-inactive` wants an object that exists and is
    // inactive.
    const bool want = name == "expect-active";
    const GameObject* obj = object(w[0]);
    if (!obj || obj->activeInHierarchy() != want)
      r = Result::Fail(fmt::format("{} {}", w[0], want ? "active" : "inactive"), activeState(obj));
  } else if (name == "show") {
    // A tester's shortcut to a panel that play would reach only after many steps.
    if (GameObject* obj = object(w[0]))
      obj->SetActive(true);
    else
      r = Result::Fail(fmt::format("an object at {}", w[0]), "none");
  } else if (name == "expect-text") {
    const GameObject* obj = object(w[0]);
    if (!obj) {
      r = Result::Fail(fmt::format("an object at {}", w[0]), "none");
    } else if (std::string text = m_driver.TextOf(obj); text.find(w[1]) == std::string::npos) {
      // A substring is enough here, so "Start" matches a label reading "Start game"; `expect`
      // below compares the whole value.
      r = Result::Fail(fmt::format("text containing {}", inQuotes(w[1])), inQuotes(text));
    }
  } else if (name == "expect") {
    if (std::optional<std::string> v = m_driver.Probe(w[0]); !v) {
      r = Result::Fail(fmt::format("a probe named {}", w[0]),
                       fmt::format("probes {}", fmt::join(m_driver.probeNames(), ", ")));
    } else if (*v != w[1]) {
      r = Result::Fail(inQuotes(w[1]), inQuotes(*v));
    }
  } else if (name == "screenshot") {
    // The parser lets only "colliders" through as a second word, so its presence alone decides.
    r = m_driver.Screenshot(w[0], w.size() > 1);
  } else if (name == "dump") {
    std::string text;
    r = m_driver.Dump(w.empty() ? std::string_view{} : std::string_view(w[0]), text);
    // Written before the result is looked at, and flushed so that the tree is out ahead of any
    // failure a later command reports.
    m_out << text;
    m_out.flush();
  }
  // A default `Result` is a success, which is what branches that leave `r` alone, such as `finger`
  // and `quit`, rely on.
  if (r) return true;
  error = ScriptError{cmd.line, cmd.source, r.expected, r.found};
  return false;
}

}  // namespace engine
