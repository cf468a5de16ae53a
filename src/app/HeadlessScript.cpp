// Parsing and running the timed input script.
#include "app/HeadlessScript.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

#include "framework/InputHook.h"
#include "framework/Process.h"
#include "framework/StateDumps.h"
#include "platform/Platform.h"
#include "platform/headless/Headless.h"
#include "render/QDraw.h"

namespace app {

namespace {
using platform::WindowMessage;

// Verb -> number of arguments.
const std::map<std::string, size_t>& Arity() {
  static const std::map<std::string, size_t> arity = {
      {"move", 2},  {"down", 2},    {"up", 2},       {"click", 2},    {"dblclick", 2},
      {"rdown", 2}, {"rup", 2},     {"rclick", 2},   {"key", 1},      {"keydown", 1},
      {"keyup", 1}, {"char", 1},    {"text", 1},     {"scan", 2},     {"activate", 1},
      {"close", 0}, {"dump", 1},    {"screenshot", 1}, {"quit", 0}};
  return arity;
}

int ToInt(const std::string& s) {
  int v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

bool IsInt(const std::string& s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}

void Post(uint32_t msg, uintptr_t wparam, intptr_t lparam) {
  platform::MainWindow().PostMessage(WindowMessage{msg, wparam, lparam});
}

uintptr_t Buttons(bool left, bool right) {
  return (left ? platform::MK_LBUTTON : 0) | (right ? platform::MK_RBUTTON : 0);
}
}  // namespace

bool HeadlessScript::Parse(const std::string& text, std::string& error) {
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    if (const size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::string tick;
    if (!(words >> tick)) continue;
    ScriptCommand c;
    c.line = lineNo;
    if (!IsInt(tick) || ToInt(tick) < 0 || !(words >> c.verb)) {
      error = "script line " + std::to_string(lineNo) + ": expected TICK COMMAND";
      return false;
    }
    c.tick = ToInt(tick);
    for (std::string w; words >> w;) c.args.push_back(w);
    auto a = Arity().find(c.verb);
    if (a == Arity().end() || a->second != c.args.size()) {
      error = "script line " + std::to_string(lineNo) + ": unknown command or wrong arguments: " + c.verb;
      return false;
    }
    commands_.push_back(std::move(c));
  }
  std::stable_sort(commands_.begin(), commands_.end(),
                   [](const ScriptCommand& a, const ScriptCommand& b) { return a.tick < b.tick; });
  return true;
}

void HeadlessScript::RunDue(int32_t tick, std::string& out) {
  while (next_ < commands_.size() && commands_[next_].tick <= tick) Run(commands_[next_++], out);
}

void HeadlessScript::Run(const ScriptCommand& c, std::string& out) {
  using namespace platform;
  const auto& a = c.args;
  const bool l = Mouse().leftDown, r = Mouse().rightDown;
  auto point = [&] { return MakePointParam(ToInt(a[0]), ToInt(a[1])); };
  if (c.verb == "move") {
    Post(WM_MOUSEMOVE, Buttons(l, r), point());
  } else if (c.verb == "down" || c.verb == "click" || c.verb == "dblclick") {
    Post(WM_MOUSEMOVE, Buttons(l, r), point());
    Post(WM_LBUTTONDOWN, Buttons(true, r), point());
    if (c.verb != "down") Post(WM_LBUTTONUP, Buttons(false, r), point());
    if (c.verb == "dblclick") {
      Post(WM_LBUTTONDBLCLK, Buttons(true, r), point());
      Post(WM_LBUTTONUP, Buttons(false, r), point());
    }
  } else if (c.verb == "up") {
    Post(WM_MOUSEMOVE, Buttons(l, r), point());
    Post(WM_LBUTTONUP, Buttons(false, r), point());
  } else if (c.verb == "rdown" || c.verb == "rclick") {
    Post(WM_MOUSEMOVE, Buttons(l, r), point());
    Post(WM_RBUTTONDOWN, Buttons(l, true), point());
    if (c.verb == "rclick") Post(WM_RBUTTONUP, Buttons(l, false), point());
  } else if (c.verb == "rup") {
    Post(WM_MOUSEMOVE, Buttons(l, r), point());
    Post(WM_RBUTTONUP, Buttons(l, false), point());
  } else if (c.verb == "key" || c.verb == "keydown") {
    Post(WM_KEYDOWN, static_cast<uintptr_t>(ToInt(a[0])), 0);
    if (c.verb == "key") Post(WM_KEYUP, static_cast<uintptr_t>(ToInt(a[0])), 0);
  } else if (c.verb == "keyup") {
    Post(WM_KEYUP, static_cast<uintptr_t>(ToInt(a[0])), 0);
  } else if (c.verb == "char") {
    Post(WM_CHAR, static_cast<uintptr_t>(ToInt(a[0]) & 0xFF), 0);
  } else if (c.verb == "text") {
    for (unsigned char ch : a[0]) Post(WM_CHAR, ch, 0);
  } else if (c.verb == "scan") {
    headless::Keyboard().SetKey(ToInt(a[0]), ToInt(a[1]) != 0);
  } else if (c.verb == "activate") {
    Post(WM_ACTIVATE, MakeActivateParam(ToInt(a[0]) != 0, false), 0);
  } else if (c.verb == "close") {
    Post(WM_CLOSE, 0, 0);
  } else if (c.verb == "dump") {
    out += "== dump " + a[0] + " at tick " + std::to_string(GetTicks()) + " ==\n" + DumpState(a[0]);
    if (!out.empty() && out.back() != '\n') out += '\n';
  } else if (c.verb == "screenshot") {
    if (!SaveScreenshot(a[0])) out += "screenshot " + a[0] + ": could not be written\n";
  } else if (c.verb == "quit") {
    RequestQuit();
  }
}

}  // namespace app
