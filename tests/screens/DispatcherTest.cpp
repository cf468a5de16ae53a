// The Dispatcher with a recording screen state: state changes, routing, the pause when the
// window loses the focus, Escape, the forced quit at shutdown and the "screen" dump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/HitRegions.h"
#include "framework/Keyboard.h"
#include "framework/StateDumps.h"
#include "scene/Pictures.h"
#include "screens/Dispatcher.h"
#include "screens/HudFixture.h"

namespace {

// Each call is kept as text in the order it came, so a test can compare a whole sequence or count
// one entry. The constructor's flag is what CanPause answers, which lets one class play both kinds
// of screen.
class RecordingState : public CDispatcherState {
 public:
  RecordingState(Dispatcher& d, bool canPause) : CDispatcherState(d), canPause_(canPause) {}
  void Enter() override { calls.push_back("enter"); }
  void Leave() override { calls.push_back("leave"); }
  // Only the child and the first value are recorded; the last two values are dropped, so no test
  // here can tell them apart.
  void OnNotify(int32_t childId, int32_t v1, int32_t, int32_t) override {
    calls.push_back("notify " + std::to_string(childId) + " " + std::to_string(v1));
  }
  void Pause() override { calls.push_back("pause"); }
  void Resume() override { calls.push_back("resume"); }
  bool CanPause() const override { return canPause_; }
  const char* Name() const override { return "DS_Recording"; }
  int Count(const std::string& call) const {
    int n = 0;
    // The comparison gives a bool, which adds 1 for a match and 0 otherwise.
    for (const std::string& c : calls) n += c == call;
    return n;
  }
  std::vector<std::string> calls;

 private:
  bool canPause_ = true;
};

class DispatcherTest : public hudtest::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    Picture("_pause", 400, 200);
    dispatcher = new Dispatcher();
  }
  // Counts sprites that show the veil's picture, so the tests check what is on the screen and not
  // just the dispatcher's own flags.
  int Veils() { return static_cast<int>(SpritesShowing(Pic("_pause")).size()); }
  void ClickVeil() {
    RunButtonPass(400, 300, kEventLeftUp);
    DeliverInputEvents();
  }
  Dispatcher* dispatcher = nullptr;
};

TEST_F(DispatcherTest, SettingAStateLeavesTheOldOneAndEntersEvenTheSameAgain) {
  RecordingState a(*dispatcher, true);
  RecordingState b(*dispatcher, true);
  EXPECT_EQ(dispatcher->CurrentName(), "none");
  dispatcher->SetState(a);
  dispatcher->SetState(b);
  // Setting the current state again is a full change: b gets a leave and a second enter, while a
  // hears nothing more.
  dispatcher->SetState(b);
  EXPECT_EQ(a.calls, (std::vector<std::string>{"enter", "leave"}));
  EXPECT_EQ(b.calls, (std::vector<std::string>{"enter", "leave", "enter"}));
  dispatcher->OnNotify(9, 1014, 0, 0);
  // The code from kChildPause stops at the dispatcher, so the last entry in b is still the one
  // from child 9.
  dispatcher->OnNotify(kChildPause, 555, 0, 0);
  EXPECT_EQ(b.calls.back(), "notify 9 1014") << "the veil's other codes go nowhere";
}

TEST_F(DispatcherTest, LosingTheFocusPausesOnceAndIdlesOnlyWhenTheVeilIsUp) {
  RecordingState game(*dispatcher, true);
  dispatcher->SetState(game);
  Tick(5);
  EXPECT_EQ(game.Count("pause"), 0) << "nothing while the window is active";

  Framework().appActive = false;
  // One tick without the focus is enough to pause the state and create the veil, although the veil
  // has not begun to fade in.
  Tick();
  EXPECT_EQ(game.Count("pause"), 1);
  EXPECT_TRUE(dispatcher->Paused());
  EXPECT_EQ(Veils(), 1);
  // The veil joins the loop after this tick and fades in over the next 20.
  Tick(19);
  EXPECT_FALSE(dispatcher->PauseShown());
  Tick();
  EXPECT_TRUE(dispatcher->PauseShown());
  EXPECT_FALSE(Framework().idle) << "ticks go on until the veil has fully appeared";
  // Idling follows one tick after the veil is fully up: 1 + 19 + 1 + 1, the 22nd tick without the
  // focus. Idling earlier would stop the ticks that the fade-in lives on.
  Tick();
  EXPECT_TRUE(Framework().idle);

  // Back, then away again while the veil still stands: no second veil, no second pause.
  Framework().appActive = true;
  // The dispatcher sets idle, and the test clears it by hand together with the return of the
  // focus.
  Framework().idle = false;
  Tick(3);
  Framework().appActive = false;
  Tick(3);
  EXPECT_EQ(Veils(), 1);
  EXPECT_EQ(game.Count("pause"), 1);

  Framework().appActive = true;
  Framework().idle = false;
  ClickVeil();
  // The click only starts the fade-out. The state is resumed when that has ended, and the sprite
  // needs the further ticks below to go.
  Tick(10);
  EXPECT_EQ(game.Count("resume"), 1);
  EXPECT_FALSE(dispatcher->Paused());
  EXPECT_FALSE(dispatcher->PauseShown());
  Tick(2);
  EXPECT_EQ(Veils(), 0);
}

TEST_F(DispatcherTest, ScreensThatCannotPauseGoOnTicking) {
  RecordingState logo(*dispatcher, false);
  dispatcher->SetState(logo);
  Framework().appActive = false;
  // Thirty ticks are more than the 22 after which a screen that can pause would have gone idle.
  Tick(30);
  EXPECT_EQ(logo.Count("pause"), 0);
  EXPECT_EQ(Veils(), 0);
  EXPECT_FALSE(Framework().idle);
  EXPECT_FALSE(dispatcher->QuitScreen().CanPause());
  EXPECT_TRUE(dispatcher->GameScreen().CanPause());
}

TEST_F(DispatcherTest, EscapeIsHandledAndOtherKeysAreNot) {
  RecordingState menu(*dispatcher, true);
  dispatcher->SetState(menu);
  MergeNewborn();
  EXPECT_EQ(KeyboardHandler(), dispatcher);
  // The result 1 marks the key as taken even though the state is told nothing.
  EXPECT_EQ(dispatcher->OnKey(kKeyEscapePressed), 1);
  EXPECT_EQ(dispatcher->OnKey(256 + 13), 0);
  EXPECT_EQ(dispatcher->OnKey(512 + 27), 0) << "Escape released";
  EXPECT_EQ(menu.calls, (std::vector<std::string>{"enter"})) << "and Escape does nothing";
  // Kill and Sweep are separate steps, and after the sweep the fixture's dispatcher pointer must
  // not be used again.
  dispatcher->Kill();
  Sweep();
  EXPECT_EQ(KeyboardHandler(), nullptr) << "the handler is released with the dispatcher";
}

TEST_F(DispatcherTest, ForcedQuitLeavesTheScreenOnceAndAsksTheLoopToEnd) {
  RecordingState game(*dispatcher, true);
  dispatcher->SetState(game);
  EXPECT_EQ(DumpState("screen"), "screen DS_Recording\n");
  dispatcher->ForceQuit();
  // The second call finds the quit state already current, so the recorded leave must stay at one.
  dispatcher->ForceQuit();
  EXPECT_EQ(game.Count("leave"), 1);
  EXPECT_EQ(dispatcher->Current(), &dispatcher->QuitScreen());
  EXPECT_TRUE(Framework().quitRequested);
  EXPECT_EQ(DumpState("screen"), "screen DS_Quit\n");
}

TEST_F(DispatcherTest, DumpNamesThePause) {
  RecordingState game(*dispatcher, true);
  dispatcher->SetState(game);
  Framework().appActive = false;
  Tick();
  EXPECT_EQ(DumpState("screen"), "screen DS_Recording paused\n");
  // With the tick above this makes 21, the tick on which the veil has fully appeared and the dump
  // adds "(shown)".
  Tick(20);
  EXPECT_EQ(DumpState("screen"), "screen DS_Recording paused (shown)\n");
}

}  // namespace
