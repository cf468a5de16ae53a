// Input for the program, one command a line, and dumps of its state on standard output.
//
// Timed lines, "TICK COMMAND ARGS", run after the given tick:
//   move X Y | down X Y | up X Y | click X Y | dblclick X Y | rdown X Y | rup X Y | rclick X Y
//   key VK | keydown VK | keyup VK | char CODE | text WORD | scan CODE 0|1
//   activate 0|1 | close | dump NAME | dump field|state json | screenshot FILE | quit
// Untimed lines (no leading tick) run once the line before has finished:
//   ticks N | move X Y | click X Y [right] | cell R C [right] | key NAME | text STRING
//   wait-input | dump field|state [text] | dump NAME | screenshot FILE | quit
//   and the timed verbs not named here (down, up, rclick, keydown, char, scan, ...).
// Untimed "dump field" and "dump state" print one JSON line each ("dump field text": the text
// dump); timed dumps print the text dumps ("dump field json": the JSON line). A script whose
// lines are all timed runs in tick order.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace app {

struct ScriptCommand {
  bool timed = false;
  int32_t tick = 0;
  std::string verb;
  std::vector<std::string> args;
  int line = 0;
};

class HeadlessScript {
 public:
  // The longest line accepted.
  static constexpr size_t kMaxLine = 4096;
  // The most ticks a wait-input waits.
  static constexpr int32_t kWaitInputLimit = 20000;

  // Parses the whole text; false with a message naming the line on the first bad line.
  bool Parse(const std::string& text, std::string& error);
  // Where more lines come from once the parsed ones have run (standard input); the source
  // returns false at the end of its input, which finishes the script.
  void SetLineSource(std::function<bool(std::string& line)> source);
  // Where output goes before the script blocks on its line source (so that a reader sees
  // each dump before it answers).
  void SetOutputSink(std::function<void(const std::string&)> sink);
  // The folder the program was started from: relative screenshot names mean it (the program
  // itself works inside its data folder).
  void SetStartFolder(const std::string& folder) { startFolder_ = folder; }

  // Runs everything due after tick; output goes to out.
  void RunDue(int32_t tick, std::string& out);
  bool Finished() const;
  // A command that could not be run (a cell outside the field, a wait-input that never
  // ended, a bad line from the line source): the message names the line.
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  const std::vector<ScriptCommand>& Commands() const { return commands_; }

 private:
  bool ParseLine(const std::string& raw, int lineNo, std::string& error);
  bool ReadMoreLines(std::string& out);
  // Runs c; false while it is still waiting.
  bool Run(const ScriptCommand& c, int32_t tick, std::string& out);
  void Fail(const ScriptCommand& c, const std::string& message);

  std::vector<ScriptCommand> commands_;
  size_t next_ = 0;
  int lines_ = 0;
  bool sourceDone_ = true;
  std::function<bool(std::string&)> source_;
  std::function<void(const std::string&)> sink_;
  std::string error_;
  std::string startFolder_;
  // The running untimed command's wait: the tick it started at, -1 when none.
  int32_t waitStart_ = -1;
};

}  // namespace app
