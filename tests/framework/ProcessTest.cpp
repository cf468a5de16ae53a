/*
 * Runs the whole life of the process through RunEntryPoint on the headless platform: the callback
 * before the window, the window, the callback after it, the frame loop and the shutdown. The game
 * callbacks log their names and steer the run by their results. A failure before the window exists
 * ends the run without the shutdown callback, a failure after it still runs it. The last test
 * covers the switch between the system cursor and a sprite.
 */
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "framework/Cursor.h"
#include "framework/PhaseList.h"

namespace {
using platform::headless::Window;

struct ProcessTest : FrameworkTest {
  std::vector<std::string> ran;
  int frames = 0;
  // The frame callback returns 0 at its third call, which is why a normal run counts three frames.
  GameCallbacks Callbacks(int afterWindowResult = 1) {
    return {[this] {
              ran.push_back("before");
              return 1;
            },
            [this, afterWindowResult] {
              ran.push_back("after");
              return afterWindowResult;
            },
            [this] {
              ++frames;
              return frames < 3 ? 1 : 0;
            },
            [this] {
              ran.push_back("shutdown");
              return 1;
            }};
  }
};
}  // namespace

TEST_F(ProcessTest, WithoutADescriptionNothingRuns) {
  EXPECT_EQ(RunEntryPoint("", nullptr), ProcessExit::NoDescription);
  EXPECT_EQ(platform::headless::Desktop().boxes,
            std::vector<std::string>{"Fatal Error: Problem with process description."});
}

TEST_F(ProcessTest, AFrameCallbackReturningZeroEndsTheLoopAndShutdownRunsOnce) {
  RegisterGame(Callbacks());
  EXPECT_EQ(RunEntryPoint("x", nullptr), ProcessExit::Finished);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(ran, (std::vector<std::string>{"before", "after", "shutdown"}));
  EXPECT_TRUE(Framework().windowDestroyed);
  EXPECT_FALSE(Window().Exists());
  EXPECT_EQ(Description().commandLine, "x");
}

TEST_F(ProcessTest, ClosingTheWindowEndsTheLoopAndShutdownRunsOnce) {
  GameCallbacks c = Callbacks();
  c.frameStep = [this] {
    // The callback itself keeps returning 1, so only the close message can end the loop. It is
    // handled before a third frame starts.
    if (++frames == 2) Window().PostMessage({platform::WM_CLOSE, 0, 0});
    return 1;
  };
  RegisterGame(c);
  EXPECT_EQ(RunEntryPoint("", nullptr), ProcessExit::Finished);
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(ran, (std::vector<std::string>{"before", "after", "shutdown"}));
}

TEST_F(ProcessTest, FailuresBeforeAndAfterTheWindow) {
  GameCallbacks c = Callbacks(0);
  RegisterGame(c);
  EXPECT_EQ(RunEntryPoint("", nullptr), ProcessExit::StartFailed);
  EXPECT_EQ(ran, (std::vector<std::string>{"before", "after", "shutdown"}));
  EXPECT_EQ(frames, 0);

  // The fixture resets only around the test, so each further run needs its own reset. The log
  // belongs to the test and is cleared by hand.
  ResetAll();
  ran.clear();
  RegisterGame(Callbacks());
  // The second argument decides whether this process may go on; false ends the run after the first
  // callback and before a window is made.
  EXPECT_EQ(RunEntryPoint("", [] { return false; }), ProcessExit::OtherInstance);
  EXPECT_EQ(ran, std::vector<std::string>{"before"});
  EXPECT_FALSE(Window().Exists());

  ResetAll();
  ran.clear();
  RegisterGame(Callbacks());
  Window().SetCreateFails(true);
  EXPECT_EQ(RunEntryPoint("", nullptr), ProcessExit::NoWindow);
  EXPECT_EQ(platform::headless::Desktop().boxes, std::vector<std::string>{"Error: Internal-init process failed"});
  EXPECT_EQ(ran, std::vector<std::string>{"before"});
}

TEST_F(ProcessTest, TheLoopWaitsForTheNextTickInsteadOfSpinning) {
  GameCallbacks c = Callbacks();
  std::vector<uint32_t> frameTimes;
  c.initAfterWindow = [] {
    SetTicksPerSecond(80);
    return 1;
  };
  c.frameStep = [&] {
    frameTimes.push_back(platform::headless::Clock().Milliseconds());
    Tick();
    // The frame that sees tick 5 ends the run, so six frames are recorded.
    return GetTicks() < 5 ? 1 : 0;
  };
  RegisterGame(c);
  RunEntryPoint("", nullptr);
  // One frame sets the clock's start, then one frame per tick, 13 and 12 ms apart (12.5).
  EXPECT_EQ(frameTimes, (std::vector<uint32_t>{1000, 1013, 1025, 1038, 1050, 1063}));
}

namespace {
struct FakeCursor : CursorTarget {
  int layer = 0;
  bool visible = true;
  int x = -1, y = -1;
  void SetLayer(int l) override { layer = l; }
  void SetVisible(bool v) override { visible = v; }
  void SetPosition(int px, int py) override {
    x = px;
    y = py;
  }
};
}  // namespace

TEST_F(ProcessTest, TheCursorRuleSwapsSystemCursorAndSprite) {
  FakeCursor sprite;
  // 3 and 4 are the hot spot inside the picture. The sprite stays hidden until the first update.
  InstallCursor(&sprite, 3, 4);
  EXPECT_EQ(sprite.layer, kCursorLayer);
  EXPECT_FALSE(sprite.visible);
  EXPECT_TRUE(Window().SystemCursorShown());
  UpdateCursor(true);
  EXPECT_TRUE(sprite.visible);
  EXPECT_FALSE(Window().SystemCursorShown());
  SetInputMode(kInputMouse);
  intptr_t r = 0;
  InputHook({platform::WM_MOUSEMOVE, 0, platform::MakePointParam(100, 50)}, r);
  MoveCursor();
  // The sprite is placed so that its hot spot is at the mouse: 100 - 3 = 97 and 50 - 4 = 46.
  EXPECT_EQ(sprite.x, 97);
  EXPECT_EQ(sprite.y, 46);
  UpdateCursor(false);  // over the window frame
  EXPECT_FALSE(sprite.visible);
  EXPECT_TRUE(Window().SystemCursorShown());
  // The sprite is a local of this test, so it is taken out before it goes away.
  UninstallCursor();
}
