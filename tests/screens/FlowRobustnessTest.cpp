// Every screen of the flow with its real classes: Escape, the full-screen switch and losing
// the focus leave it where it was, with at most one of each screen and one pause screen, and
// the pause screen's end resumes exactly what it paused.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "screens/AbstractScreen.h"
#include "screens/AskScreen.h"
#include "screens/AskScreen2.h"
#include "screens/ComixScreen.h"
#include "screens/FlowFixture.h"
#include "screens/InGameMenu.h"
#include "screens/MainMenu.h"
#include "screens/OptionsMenu.h"
#include "screens/TitleScreenv2.h"
#include "screens/Top10Table.h"
#include "screens/UserName.h"

namespace {

// Counts actors of type T or derived from it. Actors already killed but not yet swept are left
// out, so a screen that was just replaced does not count as a second one.
template <typename T>
int CountLive() {
  int n = 0;
  ForEachActor([&n](Actor* a) { n += !a->IsDead() && dynamic_cast<T*>(a) != nullptr; });
  return n;
}

class FlowRobustnessTest : public flowtest::FlowTest {
 protected:
  // The order matters: the base class installs the fake makers and Begin creates the dispatcher
  // without a state, so no fake screen has been built when the reset takes them away. States
  // entered later then build the real screens.
  void SetUp() override {
    FlowTest::SetUp();
    Begin();
    ResetFlowScreens();
  }
  // No screen is there twice.
  void ExpectSingleScreens() {
    EXPECT_LE(CountLive<MainMenu>(), 1);
    EXPECT_LE(CountLive<COptionsMenu>(), 1);
    EXPECT_LE(CountLive<Top10Table>(), 1);
    EXPECT_LE(CountLive<UserName>(), 1);
    EXPECT_LE(CountLive<AskScreen>(), 1);
    EXPECT_LE(CountLive<AskScreen2>(), 1);
    EXPECT_LE(CountLive<CComixScreen>(), 1);
    EXPECT_LE(CountLive<InGameMenu>(), 1);
    EXPECT_LE(CountLive<PauseScreen>(), 1);
    EXPECT_LE(CountLive<TitleScreenv2>(), 1);
  }
  // Keeps the first live veil it meets and gives null when there is none, as for a state that
  // cannot pause.
  PauseScreen* Veil() {
    PauseScreen* veil = nullptr;
    ForEachActor([&veil](Actor* a) {
      if (!a->IsDead() && !veil) veil = dynamic_cast<PauseScreen*>(a);
    });
    return veil;
  }
};

TEST_F(FlowRobustnessTest, EscapeFullScreenAndFocusLossLeaveEveryScreenWhereItWas) {
  const char* screens[] = {"DS_Logo_First", "DS_Title", "DS_Menu",  "DS_Profile", "DS_Top10",
                           "DS_Ask",        "DS_Advanced", "DS_Comix", "DS_Game"};
  for (const char* name : screens) {
    SCOPED_TRACE(name);
    Config().player.gameSession = std::string(name) == "DS_Ask" ? 1 : 0;
    CDispatcherState& state = StateNamed(name);
    dispatcher->SetState(state);
    // Five ticks must be too few for a timed screen to move on by itself, or the name check below
    // fails.
    Ticks(std::string(name) == "DS_Game" ? 600 : 5);
    ASSERT_EQ(dispatcher->CurrentName(), name);

    dispatcher->OnKey(kKeyEscapePressed);
    // The second Escape follows without a tick between, so it meets whatever the first one has
    // just changed.
    dispatcher->OnKey(kKeyEscapePressed);
    ToggleFullscreenSetting();
    Tick();
    // Switching twice puts the setting back, with a tick in between so that each change is lived
    // through.
    ToggleFullscreenSetting();
    Ticks(3);
    EXPECT_EQ(dispatcher->CurrentName(), name);
    ExpectSingleScreens();

    Framework().appActive = false;
    Ticks(30);
    Framework().appActive = true;
    Framework().idle = false;
    // The focus returns for two ticks without a click, so the veil still stands when it is lost
    // again. The second absence must reuse it, which is why one veil is expected and not two.
    Ticks(2);
    Framework().appActive = false;
    Ticks(30);
    EXPECT_EQ(CountLive<PauseScreen>(), state.CanPause() ? 1 : 0);
    EXPECT_EQ(dispatcher->CurrentName(), name);
    ExpectSingleScreens();
    Framework().appActive = true;
    Framework().idle = false;
    if (PauseScreen* veil = Veil()) {
      veil->OnMouse(16, 0);
      // The first click starts the fade-out and the second ends it at once. The veil is removed on
      // a later tick, so the pointer still holds for the second call.
      veil->OnMouse(16, 0);
    }
    Ticks(15);
    EXPECT_FALSE(dispatcher->Paused());
    EXPECT_FALSE(dispatcher->PauseShown());
    EXPECT_EQ(CountLive<PauseScreen>(), 0);
    EXPECT_EQ(dispatcher->CurrentName(), name);
    ExpectSingleScreens();
    if (std::string(name) == "DS_Game") {
      // Escape opened the menu panel: it still holds the game.
      EXPECT_EQ(CountLive<InGameMenu>(), 1);
      // The dispatcher's own pause is over by now, so this one can only be the panel's.
      EXPECT_TRUE(Game::Paused());
    }
  }
}

TEST_F(FlowRobustnessTest, ClicksDuringTheMainMenusFadesChooseOnce) {
  // With no session running, the play button leads to DS_Advanced, the state expected at the end.
  Config().player.gameSession = 0;
  dispatcher->SetState(dispatcher->MenuState());
  MainMenu* menu = dispatcher->MenuState().Menu();
  ASSERT_NE(menu, nullptr);
  // During the fade-in the buttons do not exist yet.
  EXPECT_EQ(menu->MenuButtonAt(0), nullptr);
  Ticks(12);
  ASSERT_NE(menu->MenuButtonAt(0), nullptr);
  menu->OnNotify(0, 0, 4, 0);
  // Only the first of the three messages may count. The exit in the middle would otherwise request
  // a quit, and the repeated play would choose twice.
  menu->OnNotify(5, 0, 4, 0);
  menu->OnNotify(0, 0, 4, 0);
  EXPECT_EQ(menu->ChosenCode(), kCodePlay);
  EXPECT_EQ(menu->MenuButtonAt(0), nullptr) << "the buttons go as the fade-out starts";
  // The state changes only when the menu's fade-out has ended. The menu is gone by then, so its
  // pointer is not used below.
  Ticks(12);
  EXPECT_EQ(dispatcher->CurrentName(), "DS_Advanced");
  EXPECT_FALSE(Framework().quitRequested) << "the exit clicked during the fade went nowhere";
  EXPECT_EQ(CountLive<MainMenu>(), 0);
}

TEST_F(FlowRobustnessTest, ThePlayersButtonLeavesAtOnceAndTheTitlesEndBuildsTheMenuUnderIt) {
  dispatcher->SetState(dispatcher->TitleState());
  TitleScreenv2* title = dispatcher->TitleState().Title();
  ASSERT_NE(title, nullptr);
  // The limit of 600 ticks turns a title that never reaches its waiting phase into a failed
  // assertion instead of an endless loop.
  for (int i = 0; i < 600 && title->CurrentPhase() != TitleScreenv2::kWaiting; ++i) Tick();
  ASSERT_EQ(title->CurrentPhase(), TitleScreenv2::kWaiting);
  dispatcher->OnKey(256 + 32);
  EXPECT_EQ(dispatcher->CurrentName(), "DS_Menu") << "a key ends the waiting title";
  EXPECT_FALSE(title->IsDead()) << "the title fades out over the menu";
  MainMenu* menu = dispatcher->MenuState().Menu();
  ASSERT_NE(menu, nullptr);
  Ticks(12);
  ASSERT_NE(menu->PlayerButton(), nullptr);
  // No tick runs between this message and the check, so the change of state happens inside the
  // call, unlike the play button's.
  menu->OnNotify(6, 0, 4, 0);
  EXPECT_EQ(dispatcher->CurrentName(), "DS_Profile") << "without the fade";
  EXPECT_EQ(CountLive<UserName>(), 1);
  // The title outlives two changes of state and must still finish its fade and go by itself.
  Ticks(100);
  EXPECT_EQ(CountLive<TitleScreenv2>(), 0);
}

}  // namespace
