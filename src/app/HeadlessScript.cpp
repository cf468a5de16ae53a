// Parsing and running the input script.
#include "app/HeadlessScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <sstream>

#include "app/GameProcess.h"
#include "app/ScriptGame.h"
#include "app/ScriptInput.h"
#include "bonuslevel/ShootingGame.h"
#include "framework/Process.h"
#include "framework/StateDumps.h"
#include "render/QDraw.h"

namespace app {

namespace {
// Negative so that it can't clash with a real upper limit; ParseLine tests for it before it
// compares counts.
constexpr int kAnyCount = -1;  // "text STRING": the rest of the line, one word or more

struct Arity {
  int least = 0;
  int most = 0;
};

// Timed verbs and their arguments.
const std::map<std::string, Arity>& TimedVerbs() {
  // Built on the first call and then kept, so the iterator ParseLine holds into the table stays
  // valid.
  static const std::map<std::string, Arity> verbs = {
      {"move", {2, 2}},   {"down", {2, 2}},    {"up", {2, 2}},         {"click", {2, 2}},
      {"dblclick", {2, 2}}, {"rdown", {2, 2}}, {"rup", {2, 2}},        {"rclick", {2, 2}},
      {"key", {1, 1}},    {"keydown", {1, 1}}, {"keyup", {1, 1}},      {"char", {1, 1}},
      {"text", {1, 1}},   {"scan", {2, 2}},    {"activate", {1, 1}},   {"close", {0, 0}},
      {"dump", {1, 2}},   {"screenshot", {1, 1}}, {"quit", {0, 0}}};
  return verbs;
}

// Untimed verbs: the timed ones, some with a meaning of their own, and the waits.
const std::map<std::string, Arity>& UntimedVerbs() {
  // Starts from a copy of the timed table, so a verb added there is accepted untimed too. The
  // entries set below then widen or add to it.
  static const std::map<std::string, Arity> verbs = [] {
    std::map<std::string, Arity> v = TimedVerbs();
    v["ticks"] = {1, 1};
    v["click"] = {2, 3};
    v["cell"] = {2, 3};
    v["text"] = {1, kAnyCount};
    v["wait-input"] = {0, 0};
    return v;
  }();
  return verbs;
}

// from_chars stops at the first character that doesn't fit, so the end check turns down "12x", and
// ec turns down numbers too large for an int. "-5" passes, "+5" does not.
bool IsInt(const std::string& s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// Gives 0 for a word that is no number, so callers here use it only on words IsInt has accepted.
int ToInt(const std::string& s) {
  int v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

std::string LineText(int line) { return "script line " + std::to_string(line) + ": "; }

// The argument checks the arity table cannot express; empty when the command is sound.
std::string CheckArguments(const ScriptCommand& c) {
  // The indexing below relies on ParseLine having checked the argument count first.
  const auto& a = c.args;
  static const char* const kPointVerbs[] = {"move", "down", "up", "click", "dblclick",
                                            "rdown", "rup", "rclick", "cell"};
  for (const char* verb : kPointVerbs) {
    if (c.verb != verb) continue;
    if (!IsInt(a[0]) || !IsInt(a[1])) return c.verb + ": expected two numbers";
    if (a.size() == 3 && a[2] != "right") return c.verb + ": the third word may only be \"right\"";
  }
  if (c.verb == "ticks" && (!IsInt(a[0]) || ToInt(a[0]) < 0)) return "ticks: expected a count of ticks";
  if (c.verb == "dump" && a.size() == 2 && a[1] != "text" && a[1] != "json")
    return "dump: the second word may only be \"text\" or \"json\"";
  // An untimed one-word dump of another name is not refused here; Run gives it the text form.
  if (c.verb == "dump" && a.size() == 2 && a[1] == "json" && a[0] != "field" && a[0] != "state" &&
      a[0] != "targets")
    return "dump: only field, state and targets have a JSON form";
  // Only the untimed key takes names. A timed one goes to PostTimedInput with its argument
  // unchecked here.
  if (c.verb == "key" && !c.timed && !KnownKeyName(a[0]))
    return "key: unknown key " + a[0] +
           " (escape, enter, left, right, delete, backspace, f12 or one character)";
  return {};
}

// A line that is not text (control bytes, as in binary input) or too long is refused.
std::string CheckLineText(const std::string& raw) {
  if (raw.size() > HeadlessScript::kMaxLine)
    return "longer than " + std::to_string(HeadlessScript::kMaxLine) + " characters";
  // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, don't turn negative and count as
  // control bytes. '\r' is let through for lines that end in CR LF.
  for (unsigned char ch : raw) {
    if ((ch < 0x20 && ch != '\t' && ch != '\r') || ch == 0x7F) return "not a line of text";
  }
  return {};
}
}  // namespace

// Adds at most one command. A blank or comment line succeeds without adding any, so callers can't
// take true to mean that a command arrived.
bool HeadlessScript::ParseLine(const std::string& rawLine, int lineNo, std::string& error) {
  std::string raw = rawLine;
  if (std::string bad = CheckLineText(raw); !bad.empty()) {
    error = LineText(lineNo) + bad;
    return false;
  }
  // The cut comes before the words are split, so a '#' inside an argument ends it as well: "text
  // a#b" becomes "text a".
  if (const size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
  std::istringstream words(raw);
  std::string first;
  if (!(words >> first)) return true;
  ScriptCommand c;
  c.line = lineNo;
  // A leading '-' counts as a tick, so "-5 quit" is reported as a bad tick and not as an unknown
  // command.
  c.timed = !first.empty() && (std::isdigit(static_cast<unsigned char>(first[0])) || first[0] == '-');
  if (c.timed) {
    if (!IsInt(first) || ToInt(first) < 0 || !(words >> c.verb)) {
      error = LineText(lineNo) + "expected TICK COMMAND";
      return false;
    }
    c.tick = ToInt(first);
  } else {
    c.verb = first;
  }
  const auto& verbs = c.timed ? TimedVerbs() : UntimedVerbs();
  const auto a = verbs.find(c.verb);
  if (a == verbs.end()) {
    error = LineText(lineNo) + "unknown command: " + c.verb;
    return false;
  }
  // Inner spaces are kept and the ends trimmed: "text  hi  there " gives "hi  there". With nothing
  // but blanks, both erases clear the string, no argument is added, and the count check below
  // reports it missing.
  if (a->second.most == kAnyCount) {
    std::string rest;
    std::getline(words, rest);
    rest.erase(0, rest.find_first_not_of(" \t"));
    rest.erase(rest.find_last_not_of(" \t\r") + 1);
    if (!rest.empty()) c.args.push_back(rest);
  } else {
    for (std::string w; words >> w;) c.args.push_back(w);
  }
  const int count = static_cast<int>(c.args.size());
  if (count < a->second.least || (a->second.most != kAnyCount && count > a->second.most)) {
    error = LineText(lineNo) + c.verb + ": " + (count < a->second.least ? "missing argument" : "too many arguments");
    return false;
  }
  if (std::string bad = CheckArguments(c); !bad.empty()) {
    error = LineText(lineNo) + bad;
    return false;
  }
  // Reached only after every check, so Run can index the arguments without testing their number.
  commands_.push_back(std::move(c));
  return true;
}

bool HeadlessScript::Parse(const std::string& text, std::string& error) {
  std::istringstream in(text);
  for (std::string raw; std::getline(in, raw);) {
    if (!ParseLine(raw, ++lines_, error)) return false;
  }
  // A script of timed lines alone runs in tick order, whatever order the lines are in.
  if (std::all_of(commands_.begin(), commands_.end(), [](const ScriptCommand& c) { return c.timed; })) {
    // RunDue stops at the first timed command that isn't due, so an earlier tick further down
    // would run late without this. The stable sort keeps lines of the same tick in their written
    // order.
    std::stable_sort(commands_.begin(), commands_.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.tick < b.tick; });
  }
  return true;
}

void HeadlessScript::SetLineSource(std::function<bool(std::string&)> source) {
  source_ = std::move(source);
  // Tests the member, since the parameter has been moved from. An empty source leaves the script
  // with only its parsed lines.
  sourceDone_ = !source_;
}

void HeadlessScript::SetOutputSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }

bool HeadlessScript::Finished() const { return next_ >= commands_.size() && sourceDone_; }

// Reads until one command has been added, skipping blank and comment lines, and returns false at
// the end of input or on a bad line. The line count carries on from Parse, so messages number both
// alike.
bool HeadlessScript::ReadMoreLines(std::string& out) {
  if (sink_ && !out.empty()) {
    sink_(out);
    out.clear();
  }
  const size_t before = commands_.size();
  std::string line;
  while (commands_.size() == before && !sourceDone_) {
    if (!source_(line)) {
      sourceDone_ = true;
      break;
    }
    std::string error;
    if (!ParseLine(line, ++lines_, error)) {
      error_ = error;
      sourceDone_ = true;
      return false;
    }
  }
  return commands_.size() > before;
}

// Runs as many commands as it can in one call, and leaves the first unfinished one for the next
// call.
void HeadlessScript::RunDue(int32_t tick, std::string& out) {
  while (!Failed()) {
    if (next_ >= commands_.size() && !ReadMoreLines(out)) return;
    // Taken after ReadMoreLines, which can grow the vector and move its elements.
    const ScriptCommand& c = commands_[next_];
    if (c.timed && c.tick > tick) return;
    if (!Run(c, tick, out)) return;
    // Cleared only when a command finishes, so each wait counts from its own first tick.
    waitStart_ = -1;
    ++next_;
  }
}

void HeadlessScript::Fail(const ScriptCommand& c, const std::string& message) {
  error_ = LineText(c.line) + message;
}

bool HeadlessScript::Run(const ScriptCommand& c, int32_t tick, std::string& out) {
  const auto& a = c.args;
  if (c.verb == "ticks") {
    if (waitStart_ < 0) waitStart_ = tick;
    // "ticks 3" first run at tick 10 waits through 10, 11 and 12 and finishes at 13, where the
    // next command runs in the same call. "ticks 0" finishes at once.
    return tick - waitStart_ >= ToInt(a[0]);
  }
  if (c.verb == "wait-input") {
    // The input sent before it is taken at the next tick at the earliest.
    if (waitStart_ < 0) {
      waitStart_ = tick;
      return false;
    }
    if (PlayerIsAsked()) return true;
    // Tested after PlayerIsAsked, so an answer on the last tick still counts. Returning true after
    // Fail ends the command, and RunDue's loop then stops on Failed().
    if (tick - waitStart_ >= kWaitInputLimit) {
      Fail(c, "wait-input: the game did not take the player's input within " +
                  std::to_string(kWaitInputLimit) + " ticks (" + StateJson() + ")");
      return true;
    }
    return false;
  }
  if (c.verb == "dump") {
    // Untimed lines dump JSON unless told "text"; timed lines text unless told "json".
    const bool json = a.size() == 2 ? a[1] == "json" : !c.timed;
    if (json && a[0] == "field") {
      out += FieldJson() + "\n";
    } else if (json && a[0] == "state") {
      out += StateJson() + "\n";
    } else if (json && a[0] == "targets") {
      out += TargetsJson() + "\n";
    } else {
      out += "== dump " + a[0] + " at tick " + std::to_string(GetTicks()) + " ==\n" + DumpState(a[0]);
      // The heading makes out non-empty, so back() is valid even when the dump itself is empty.
      if (out.back() != '\n') out += '\n';
    }
    return true;
  }
  if (c.verb == "cell") {
    int32_t x = 0, y = 0;
    std::string error;
    if (!CellCentre(ToInt(a[0]), ToInt(a[1]), x, y, error)) {
      Fail(c, "cell: " + error);
      return true;
    }
    PostClick(x, y, a.size() == 3);
    return true;
  }
  if (c.verb == "click" && !c.timed) {
    PostClick(ToInt(a[0]), ToInt(a[1]), a.size() == 3);
    return true;
  }
  if (c.verb == "key" && !c.timed) {
    PostNamedKey(a[0]);
    return true;
  }
  if (c.verb == "text" && !c.timed) {
    PostText(a[0]);
    return true;
  }
  if (c.verb == "screenshot") {
    const bool relative = !a[0].empty() && a[0][0] != '/' && !startFolder_.empty();
    const std::string path = relative ? startFolder_ + "/" + a[0] : a[0];
    // A failed write is only reported in the output; the script goes on, unlike after Fail.
    if (!SaveCurrentScreenshot(path)) out += "screenshot " + a[0] + ": could not be written\n";
    return true;
  }
  if (c.verb == "quit") {
    RequestQuit();
    return true;
  }
  // Takes the verbs not handled above, which include the timed click, key and text as well as
  // untimed ones such as move and down.
  PostTimedInput(c.verb, a);
  return true;
}

}  // namespace app
