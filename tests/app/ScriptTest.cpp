// The driver language: timed and untimed lines, their errors, waits and the line source.
#include <gtest/gtest.h>

#include <deque>

#include "app/HeadlessScript.h"
#include "platform/Platform.h"
#include "platform/headless/Headless.h"

namespace {
// Empties the window's queue, so a second call returns only what was posted after the first.
std::vector<platform::WindowMessage> TakeAll() {
  std::vector<platform::WindowMessage> all;
  platform::WindowMessage m;
  while (platform::headless::Window().TakeMessage(m)) all.push_back(m);
  return all;
}
}  // namespace

TEST(HeadlessScript, RefusesBadLinesNamingTheLine) {
  // The message is only a part of the expected error; the prefix with the line number is checked
  // separately.
  struct Bad {
    std::string line;
    std::string message;
  };
  const std::vector<Bad> bad = {
      {"teleport 1 2", "unknown command: teleport"},
      {"click 4", "click: missing argument"},
      {"cell 1 2 left", "cell: the third word may only be \"right\""},
      {"move a b", "move: expected two numbers"},
      {"ticks -4", "ticks: expected a count of ticks"},
      {"ticks", "ticks: missing argument"},
      {"key pageup", "key: unknown key pageup"},
      {"dump field yaml", "dump: the second word may only be \"text\" or \"json\""},
      {"dump score json", "dump: only field, state and targets have a JSON form"},
      {"wait-input 5", "wait-input: too many arguments"},
      {"text", "text: missing argument"},
      {"12x move 1 2", "expected TICK COMMAND"},
      {std::string(5000, 'a'), "longer than 4096 characters"},
      {std::string("dump \x01\x02\xff field"), "not a line of text"},
  };
  for (const Bad& b : bad) {
    app::HeadlessScript s;
    std::string error;
    // The bad line comes third, behind a command and a comment, which shows that comment lines
    // count in the numbering.
    EXPECT_FALSE(s.Parse("ticks 1\n# fine\n" + b.line + "\n", error)) << b.line;
    EXPECT_EQ(error.rfind("script line 3: ", 0), 0u) << error;
    EXPECT_NE(error.find(b.message), std::string::npos) << error;
  }
}

// The wait is reached at tick 1 and lasts three ticks, so ticks 1 to 3 post nothing. At tick 4 a
// single RunDue call runs all the remaining lines, because untimed lines follow each other without
// a tick between them.
TEST(HeadlessScript, UntimedLinesRunOneAfterTheOther) {
  app::HeadlessScript s;
  std::string error;
  ASSERT_TRUE(s.Parse("ticks 3\nclick 10 20 right\nkey enter\ntext two words\nkey q\n", error)) << error;
  platform::headless::Window().Reset();
  std::string out;
  for (int32_t tick = 1; tick <= 3; ++tick) {
    s.RunDue(tick, out);
    EXPECT_TRUE(TakeAll().empty()) << tick;
  }
  s.RunDue(4, out);
  EXPECT_TRUE(s.Finished());
  std::vector<uint32_t> got;
  for (const auto& m : TakeAll()) got.push_back(m.msg);
  using namespace platform;
  // A click first moves the mouse to its place. A key gives down, char and up, while text gives
  // bare characters: "two words" is nine with its space, so 3 + 3 + 9 + 3 makes 18 messages.
  const std::vector<uint32_t> want = {
      WM_MOUSEMOVE, WM_RBUTTONDOWN, WM_RBUTTONUP,                           // click right
      WM_KEYDOWN,   WM_CHAR,        WM_KEYUP,                               // enter
      WM_CHAR,      WM_CHAR,        WM_CHAR, WM_CHAR, WM_CHAR, WM_CHAR, WM_CHAR, WM_CHAR, WM_CHAR,
      WM_KEYDOWN,   WM_CHAR,        WM_KEYUP};                              // q
  EXPECT_EQ(got, want);
}

TEST(HeadlessScript, CommandsThatCannotRunFailWithTheirLine) {
  // No level is played here: a cell has no place, and the game never takes input.
  app::HeadlessScript cell;
  std::string error, out;
  ASSERT_TRUE(cell.Parse("ticks 2\ncell 0 0\n", error));
  // The wait starts at tick 0, so the cell command runs and fails at tick 2. The calls after that
  // must leave its error in place.
  for (int32_t tick = 0; tick < 5; ++tick) cell.RunDue(tick, out);
  EXPECT_TRUE(cell.Failed());
  EXPECT_EQ(cell.Error(), "script line 2: cell: no level is being played");

  app::HeadlessScript wait;
  ASSERT_TRUE(wait.Parse("wait-input\ndump state\n", error));
  int32_t tick = 0;
  // The bound of 30000 only keeps the test from hanging if the wait never gives up.
  for (; tick < 30000 && !wait.Failed(); ++tick) wait.RunDue(tick, out);
  // The call that fails is the one with tick equal to the limit; the loop still increments once
  // before it sees the failure, hence the + 1.
  EXPECT_EQ(tick, app::HeadlessScript::kWaitInputLimit + 1);
  EXPECT_EQ(wait.Error().rfind("script line 1: wait-input: the game did not take", 0), 0u) << wait.Error();
  EXPECT_TRUE(out.empty());
}

TEST(HeadlessScript, ReadsFromItsLineSourceAndWritesBeforeWaitingForMore) {
  std::deque<std::string> lines = {"# the reader's first question", "dump state", "dump nothing text",
                                   "bogus"};
  std::string written;
  size_t readsAfterOutput = 0;
  app::HeadlessScript s;
  s.SetLineSource([&](std::string& line) {
    if (lines.empty()) return false;
    // Counts the reads made once output has arrived: those of "dump nothing text" and "bogus", so
    // two. Output held back until RunDue returned would give 0, and a reader waiting for its
    // answer before sending more would hang.
    if (!written.empty()) ++readsAfterOutput;
    line = lines.front();
    lines.pop_front();
    return true;
  });
  s.SetOutputSink([&](const std::string& out) { written += out; });
  std::string out;
  s.RunDue(1, out);
  // Each dump reached the sink before the next line was read.
  EXPECT_EQ(written.find("{\"dump\":\"state\""), 0u) << written;
  EXPECT_NE(written.find("== dump nothing at tick"), std::string::npos);
  EXPECT_EQ(readsAfterOutput, 2u);
  EXPECT_EQ(s.Error(), "script line 4: unknown command: bogus");
}

TEST(HeadlessScript, EndsWhenItsLineSourceEnds) {
  app::HeadlessScript s;
  int calls = 0;
  // The second call fills in a line as well but returns false, so that line must not be run.
  s.SetLineSource([&](std::string& line) {
    line = "ticks 1";
    return ++calls == 1;
  });
  std::string out;
  // With a source set, a script that has read nothing yet is not finished. The wait read at tick 1
  // ends at tick 2, where the source reports its end; that finishes the script without counting as
  // a failure.
  EXPECT_FALSE(s.Finished());
  s.RunDue(1, out);
  EXPECT_FALSE(s.Finished());
  s.RunDue(2, out);
  EXPECT_TRUE(s.Finished());
  EXPECT_FALSE(s.Failed());
}
