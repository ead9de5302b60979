// Automation scripts: one command a line, "#" starting a comment, arguments separated by
// spaces, an argument with spaces in double quotes (\" and \\ inside quotes stand for a
// quote and a backslash). The whole script is read before anything runs, so a typo on
// the last line does not waste a long run. A failing line is reported as
//
//   script FILE:LINE: COMMAND: expected … / found …
//
// and the run ends with status 1; a script that reaches its end or `quit` ends with 0.
// Nothing in a script is ever executed as a shell command: `screenshot FILE` only writes
// a PNG where it is told.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Driver;

struct ScriptCommand {
  std::string name;  // "tap-at"
  int line = 0;
  std::string source;              // the line as written, without its comment
  std::vector<std::string> words;  // paths, names, texts and in|out, in order
  std::vector<double> numbers;     // numeric arguments; omitted optional ones at defaults
};

struct ScriptError {
  int line = 0;
  std::string source;
  std::string expected;
  std::string found;
  std::string message(std::string_view file) const;
};

// One parsed line: a command, nothing (blank or comment), or an error.
struct ScriptLine {
  std::optional<ScriptCommand> command;
  std::optional<ScriptError> error;
};

ScriptLine ParseScriptLine(std::string_view line, int lineNumber);

struct Script {
  std::vector<ScriptCommand> commands;
  std::vector<ScriptError> errors;
};

Script ParseScript(std::string_view text);

class ScriptRunner {
 public:
  // Dumps go to `out`, failures to `err`.
  ScriptRunner(Driver& driver, std::ostream& out, std::ostream& err);

  // Exit statuses of a run.
  static constexpr int kFinished = 0;
  static constexpr int kFailed = 1;

  int RunFile(const std::filesystem::path& file);
  int RunText(std::string_view text, std::string_view fileName);
  int Run(const Script& script, std::string_view fileName);

 private:
  // Runs one command; false with `error` filled when it failed; `quit` set by quit.
  bool Execute(const ScriptCommand& cmd, ScriptError& error, bool& quit);

  Driver& m_driver;
  std::ostream& m_out;
  std::ostream& m_err;
};

}  // namespace engine
