// The automation script reader (the binary's --script mode and the room walkthroughs):
// every line becomes a command, nothing, or an error naming the line.
//
// Input: a script file. Besides not crashing, a parsed command's own source line must read
// back as the same command, and every error must belong to a line of the file.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/automation/ScriptRunner.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const engine::Script script = engine::ParseScript(text);
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;

  if (static_cast<int>(script.commands.size() + script.errors.size()) > lines)
    zelloran::fuzz::Fail("more commands and errors than lines");
  int previous = 0;
  for (const engine::ScriptCommand& cmd : script.commands) {
    if (cmd.line <= previous || cmd.line > lines) zelloran::fuzz::Fail("command line out of order");
    previous = cmd.line;
    const engine::ScriptLine again = engine::ParseScriptLine(cmd.source, cmd.line);
    if (!again.command || again.error) zelloran::fuzz::Fail("a command's source does not parse");
    if (again.command->name != cmd.name || again.command->words != cmd.words ||
        again.command->numbers != cmd.numbers || again.command->source != cmd.source)
      zelloran::fuzz::Fail("a command's source reads as another command");
  }
  for (const engine::ScriptError& error : script.errors) {
    if (error.line < 1 || error.line > lines) zelloran::fuzz::Fail("error line out of range");
    if (error.message("fuzz.script").empty()) zelloran::fuzz::Fail("empty error message");
  }
  return 0;
}
