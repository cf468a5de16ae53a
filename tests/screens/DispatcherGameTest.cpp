// The game screen state with the real Game: it starts in the game, pauses it while the veil
// is up (and only what it paused itself), passes the game's messages to the menu bar, shows
// tips without one, saves the progress when the program is closed mid-game, and goes to the
// top ten when the game has ended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/FileSelection.h"
#include "framework/Files.h"
#include "framework/HitRegions.h"
#include "framework/Keyboard.h"
#include "framework/Settings.h"
#include "game/GameFixture.h"
#include "game/hud/Timers.h"
#include "overlays/ToolTip.h"
#include "screens/AbstractScreen.h"
#include "screens/Dispatcher.h"

namespace {

// A stand-in for the in-game menu bar that records what the game screen asks of it.
class RecordingBar : public Actor, public GameMenuBar {
 public:
  Actor* BarActor() override { return this; }
  void Lock() override { calls.push_back("lock"); }
  void Unlock() override { calls.push_back("unlock"); }
  void Escape() override { calls.push_back("escape"); }
  void OpenPanel() override { calls.push_back("open"); }
  void ClosePanel() override { calls.push_back("close"); }
  void ShowTip(int32_t tip) override { calls.push_back("tip " + std::to_string(tip)); }
  void Destroy() override { Kill(); }
  std::vector<std::string> calls;
};

class DispatcherGameTest : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    savedActive_ = Framework().appActive;
    Framework().appActive = true;
    Framework().idle = false;
    Framework().quitRequested = false;
  }
  void TearDown() override {
    SetGameMenuBarFactory(nullptr);
    GameTest::TearDown();
    ResetKeyboardRouting();
    Framework().appActive = savedActive_;
    Framework().idle = false;
    Framework().quitRequested = false;
  }
  // A level with a level clock, its game started by the dispatcher's first state.
  void StartInDispatcher() {
    Start(3, "timer=30");
    DestroyGame();
    Settle();
    Config().player.gameSession = 0;
    dispatcher = CreateDispatcher(FlowStart::Game);
    Settle();
  }
  PauseScreen* Veil() {
    for (Sprite* s = ChainBottom(); s; s = s->Upper()) {
      if (auto* veil = dynamic_cast<PauseScreen*>(s->Binding().listener)) return veil;
    }
    return nullptr;
  }
  // Loses the focus until the veil is up, comes back and clicks the veil away.
  void PauseAndComeBack() {
    Framework().appActive = false;
    Ticks(30);
    ASSERT_TRUE(dispatcher->PauseShown());
    Framework().appActive = true;
    Framework().idle = false;
    PauseScreen* veil = Veil();
    ASSERT_NE(veil, nullptr);
    veil->OnMouse(kEventLeftUp, 0);
    Ticks(15);
    ASSERT_FALSE(dispatcher->Paused());
  }
  Dispatcher* dispatcher = nullptr;

 private:
  bool savedActive_ = false;
};

TEST_F(DispatcherGameTest, GameScreenIsTheFirstStateAndPausesTheLevelClock) {
  StartInDispatcher();
  EXPECT_EQ(dispatcher->CurrentName(), "DS_Game");
  EXPECT_EQ(game().Parent(), dispatcher);
  EXPECT_EQ(game().Id(), kChildGame);
  ASSERT_EQ(State(), "GS_Selecting");

  Framework().appActive = false;
  Tick();
  EXPECT_TRUE(Game::Paused());
  EXPECT_TRUE(dispatcher->GameScreen().PausedByDispatcher());
  const int32_t remaining = game().LevelClock().Remaining();
  Ticks(25);
  EXPECT_EQ(game().LevelClock().Remaining(), remaining) << "the clock stands while paused";
  EXPECT_TRUE(Framework().idle);

  Framework().appActive = true;
  Framework().idle = false;
  PauseAndComeBack();
  EXPECT_FALSE(Game::Paused());
  const int32_t resumed = game().LevelClock().Remaining();
  EXPECT_LT(resumed, remaining) << "the clock runs again once the veil has gone";
  Ticks(10);
  EXPECT_EQ(game().LevelClock().Remaining(), resumed - 10);
}

TEST_F(DispatcherGameTest, AGameAlreadyPausedStaysPausedAfterTheVeil) {
  StartInDispatcher();
  game().Pause();  // as the in-game menu does
  ASSERT_TRUE(Game::Paused());
  PauseAndComeBack();
  EXPECT_FALSE(dispatcher->GameScreen().PausedByDispatcher());
  EXPECT_TRUE(Game::Paused());
}

TEST_F(DispatcherGameTest, MenuBarHearsLocksEscapeAndTheMenuCodes) {
  RecordingBar* bar = nullptr;
  SetGameMenuBarFactory([&bar] { return bar = new RecordingBar(); });
  StartInDispatcher();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Parent(), dispatcher);
  EXPECT_EQ(bar->Id(), kChildMenuBar);
  ASSERT_GE(bar->calls.size(), 2u);
  EXPECT_EQ(bar->calls.front(), "lock");
  EXPECT_EQ(bar->calls.back(), "unlock");

  bar->calls.clear();
  RouteKey(kKeyEscapePressed);
  bar->Notify(kCodeOpenMenu, 0, 0);
  EXPECT_TRUE(Game::Paused());
  bar->Notify(kCodeContinue, 0, 0);
  EXPECT_FALSE(Game::Paused());
  dispatcher->OnNotify(kChildGame, kCodeShowTip, 4, 0);
  EXPECT_TRUE(Game::Paused());
  bar->Notify(kCodeTipClosed, 0, 0);
  EXPECT_FALSE(Game::Paused());
  EXPECT_EQ(bar->calls,
            (std::vector<std::string>{"escape", "open", "close", "tip 4", "unlock"}));
}

// Without a bar the game screen shows the tip itself; a tip section without lines closes on
// its first tick and the game goes on.
TEST_F(DispatcherGameTest, TipWithoutAMenuBarPausesUntilItCloses) {
  StartInDispatcher();
  dispatcher->OnNotify(kChildGame, kCodeShowTip, 77, 0);
  ASSERT_NE(dispatcher->GameScreen().Tip(), nullptr);
  EXPECT_EQ(dispatcher->GameScreen().Tip()->TipNumber(), 77);
  EXPECT_TRUE(Game::Paused());
  Ticks(2);
  EXPECT_EQ(dispatcher->GameScreen().Tip(), nullptr);
  EXPECT_FALSE(Game::Paused());
}

TEST_F(DispatcherGameTest, ClosingDuringAGameSavesTheProgressAndTheLastPlayer) {
  StartInDispatcher();
  Config().player.money = 77;
  ForceDispatcherQuit();
  EXPECT_TRUE(Framework().quitRequested);
  EXPECT_FALSE(GameExists());
  EXPECT_EQ(dispatcher->CurrentName(), "DS_Quit");
  FileSelection users(Config().usersFile, false);
  ASSERT_TRUE(users.Ok());
  EXPECT_EQ(ReadInt(FormatText("User%d", Config().currentPlayer), "Money", -1), 77);
  EXPECT_EQ(ReadInt("User", "LastActiveUser", -1), Config().currentPlayer);
}

TEST_F(DispatcherGameTest, AnEndedGameGoesToTheTopTen) {
  StartInDispatcher();
  game().EndGame();
  Settle();
  EXPECT_EQ(dispatcher->CurrentName(), "DS_Top10");
  EXPECT_FALSE(GameExists());
  EXPECT_NE(dispatcher->Top10State().Table(), nullptr);
}

}  // namespace
