// Timed input for the program, one command a line: "TICK COMMAND ARGS". After each tick the
// commands due run: mouse and key input become window messages, "dump NAME" prints a state
// dump to standard output. Used by tests and for replaying bug reports.
//
//   move X Y | down X Y | up X Y | click X Y | dblclick X Y | rdown X Y | rup X Y | rclick X Y
//   key VK | keydown VK | keyup VK | char CODE | text WORD | scan CODE 0|1
//   activate 0|1 | close | dump NAME | screenshot FILE | quit
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace app {

struct ScriptCommand {
  int32_t tick = 0;
  std::string verb;
  std::vector<std::string> args;
  int line = 0;
};

class HeadlessScript {
 public:
  // Parses the text; false with a message naming the line on the first bad line.
  bool Parse(const std::string& text, std::string& error);
  // Runs every command due at or before tick; output goes to out.
  void RunDue(int32_t tick, std::string& out);
  bool Finished() const { return next_ >= commands_.size(); }
  const std::vector<ScriptCommand>& Commands() const { return commands_; }

 private:
  void Run(const ScriptCommand& c, std::string& out);
  std::vector<ScriptCommand> commands_;
  size_t next_ = 0;
};

}  // namespace app
