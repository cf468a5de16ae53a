// The dispatcher's transitions: a table of state x notification -> next state, and the
// screens each state opens on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/FlowFixture.h"
#include "screens/MainMenu.h"
#include "screens/Top10Table.h"

namespace {

using flowtest::FlowTest;

// One row of the table: the state to enter, the child id and three values of the notification, the
// configuration to set first, and the name expected afterwards. The configuration belongs to the
// row because it can decide the outcome. Child 3 takes DS_Title to DS_Profile with 0 players and
// to DS_Menu with 1; value 1014 from child 9 takes DS_Menu to DS_Ask with gameSession 1 and to
// DS_Advanced with 0.
struct Transition {
  const char* from;
  int32_t child, v1, v2, v3;
  int32_t gameSession;
  int32_t players;
  int32_t showHelp;
  const char* to;
};

// Child ids: 0 screen, 1 menu bar, 2 game, 3 title, 5 credits, 6 map, 7 logo, 9 main menu,
// 10 options, 12 comic.
const Transition kTable[] = {
    {"DS_Logo_First", 7, 0, 0, 0, 0, 1, 1, "DS_Logo_Second"},
    {"DS_Logo_First", 9, 1014, 0, 0, 0, 1, 1, "DS_Logo_First"},
    {"DS_Logo_Second", 7, 0, 0, 0, 0, 1, 1, "DS_Title"},
    {"DS_Logo_Third", 7, 0, 0, 0, 0, 1, 1, "DS_Title"},
    {"DS_Title", 3, 0, 0, 0, 0, 0, 1, "DS_Profile"},
    {"DS_Title", 3, 0, 0, 0, 0, 1, 1, "DS_Menu"},
    {"DS_Menu", 9, 1004, 0, 0, 0, 1, 1, "DS_Help"},
    {"DS_Menu", 9, 1006, 0, 0, 0, 1, 1, "DS_Menu"},
    {"DS_Menu", 9, 1007, 0, 0, 0, 1, 1, "DS_Quit"},
    {"DS_Menu", 9, 1014, 0, 0, 1, 1, 1, "DS_Ask"},
    {"DS_Menu", 9, 1014, 0, 0, 0, 1, 1, "DS_Advanced"},
    {"DS_Menu", 9, 1015, 0, 0, 0, 1, 1, "DS_Menu"},
    {"DS_Menu", 9, 1016, 0, 0, 0, 1, 1, "DS_Menu"},
    {"DS_Menu", 9, 1017, 0, 0, 0, 1, 1, "DS_Top10"},
    {"DS_Menu", 9, 1025, 0, 0, 0, 1, 1, "DS_Profile"},
    {"DS_Menu", 9, 4242, 0, 0, 0, 1, 1, "DS_Menu"},
    {"DS_Menu", 0, 1014, 0, 0, 0, 1, 1, "DS_Menu"},
    {"DS_Game", 1, 1007, 0, 0, 0, 1, 1, "DS_Quit"},
    {"DS_Game", 1, 1018, 0, 0, 0, 1, 1, "DS_Menu"},
    {"DS_Game", 2, 1018, 0, 0, 0, 1, 1, "DS_Top10"},
    {"DS_Game", 1, 1004, 0, 0, 0, 1, 1, "DS_Game"},
    {"DS_Game", 1, 1006, 0, 0, 0, 1, 1, "DS_Game"},
    {"DS_Comix", 12, 0, 0, 0, 0, 1, 1, "DS_Help"},
    {"DS_Comix", 12, 0, 0, 0, 0, 1, 0, "DS_Game"},
    {"DS_Comix", 0, 0, 0, 0, 0, 1, 1, "DS_Comix"},
    {"DS_Profile", 0, 0, 0, 0, 0, 1, 1, "DS_Menu"},
    {"DS_Top10", 0, 0, 0, 0, 0, 1, 1, "DS_Menu"},
    {"DS_Ask", 0, 1, 0, 0, 1, 1, 1, "DS_Game"},
    {"DS_Ask", 0, 2, 0, 0, 1, 1, 1, "DS_Advanced"},
    {"DS_Ask", 0, 3, 0, 0, 1, 1, 1, "DS_Menu"},
    {"DS_Ask", 0, 7, 0, 0, 1, 1, 1, "DS_Ask"},
    {"DS_Ask", 9, 1, 0, 0, 1, 1, 1, "DS_Ask"},
    {"DS_Advanced", 0, 1, 0, 0, 0, 1, 1, "DS_Comix"},
    {"DS_Quit", 9, 1014, 0, 0, 0, 1, 1, "DS_Quit"},
};

// All rows run on one dispatcher, so each enters its state by name and does not depend on where
// the row before it ended. A row whose two names are equal checks that the notification does not
// leave the state: 1014 leaves DS_Menu when child 9 sends it, but not when child 0 does.
TEST_F(FlowTest, EachStateAndNotificationLeadsToItsNextState) {
  Begin();
  for (const Transition& t : kTable) {
    // The trace leaves out the configuration, so both DS_Title rows print the same text; the
    // expected name in the failure tells them apart.
    SCOPED_TRACE(std::string(t.from) + " child " + std::to_string(t.child) + " value " +
                 std::to_string(t.v1));
    // Set before SetState, so that entering the state and answering the notification both see the
    // row's values.
    Config().playerCount = t.players;
    Config().player.showHelp = t.showHelp;
    Config().player.gameSession = t.gameSession;
    dispatcher->SetState(StateNamed(t.from));
    Tick();
    dispatcher->OnNotify(t.child, t.v1, t.v2, t.v3);
    Tick();
    EXPECT_EQ(dispatcher->CurrentName(), t.to);
    // The flag belongs to the shared framework and would otherwise carry a quit asked for in one
    // row into the next.
    Framework().quitRequested = false;
  }
}

// Follows the help screen by both routes. Opened from the menu it has context 0 and returns to
// DS_Menu; opened after the comic it has context 1 and goes on to DS_Game.
TEST_F(FlowTest, HelpGoesBackByItsModeAndPassesTheCreditsOnToTheMenu) {
  Begin();
  dispatcher->SetState(dispatcher->MenuState());
  dispatcher->OnNotify(kChildMainMenu, kCodeHelp, 0, 0);
  ASSERT_EQ(dispatcher->CurrentName(), "DS_Help");
  EXPECT_EQ(CountMade("help 0"), 1) << "help from the menu opens context 0";
  // The credits code travels in the third value, whereas the main menu's own choices arrive in the
  // first. The state changes to DS_Menu, which then opens the credits and not its menu.
  dispatcher->OnNotify(kChildScreen, 0, 0, kCodeCredits);
  Tick();
  EXPECT_EQ(dispatcher->CurrentName(), "DS_Menu");
  EXPECT_EQ(CountMade("credits 1000"), 1);
  EXPECT_EQ(dispatcher->MenuState().Menu(), nullptr) << "the credits stand in the menu's place";
  dispatcher->OnNotify(kChildCredits, 0, 0, 0);
  // The answer is repeated before any tick, and the menu must still come back with the dispatcher
  // as its parent.
  dispatcher->OnNotify(kChildCredits, 0, 0, 0);
  Tick();
  ASSERT_NE(dispatcher->MenuState().Menu(), nullptr);
  EXPECT_EQ(dispatcher->MenuState().Menu()->Parent(), dispatcher);

  // Before a new game, with help on: context 1, then the game.
  Config().player.showHelp = 1;
  dispatcher->SetState(dispatcher->ComixState());
  EXPECT_EQ(Config().player.gameSession, 0) << "the comic begins a new game";
  dispatcher->OnNotify(kChildComix, 0, 0, 0);
  EXPECT_EQ(CountMade("help 1"), 1);
  dispatcher->OnNotify(kChildScreen, 0, 0, 0);
  EXPECT_EQ(dispatcher->CurrentName(), "DS_Game");

  // With help off the screen is not even made.
  const size_t before = made.size();
  Config().player.showHelp = 0;
  dispatcher->SetState(dispatcher->ComixState());
  dispatcher->OnNotify(kChildComix, 0, 0, 0);
  EXPECT_EQ(dispatcher->CurrentName(), "DS_Game");
  // Comparing the total, not the count of one help text, catches a help screen made with any
  // context: it would give before + 2.
  EXPECT_EQ(made.size(), before + 1) << "only the comic";
}

// Each record in the list of made screens holds the screen's name and arguments, so the counts
// check both. The answers are sent from the fake screens themselves, which tests the link to the
// dispatcher as well as the state's reaction.
TEST_F(FlowTest, ScreensAreMadeWithTheirArgumentsAndOnlyTheFirstAnswerCounts) {
  Begin(0);
  dispatcher->SetState(dispatcher->LogoFirst());
  EXPECT_EQ(CountMade("logo _logo1 50"), 1);
  flowtest::FakeScreen* logo = Live("logo _logo1");
  ASSERT_NE(logo, nullptr);
  logo->Notify(0, 0, 0);
  // By the table this same answer takes DS_Logo_Second to DS_Title, so a second answer that got
  // through would show up below as the wrong name.
  logo->Notify(0, 0, 0);
  EXPECT_EQ(dispatcher->CurrentName(), "DS_Logo_Second") << "two answers move on once";
  EXPECT_EQ(CountMade("logo _logo2 50"), 1);

  // Nobody has played yet: the players' screen opens on entering a name.
  dispatcher->SetState(dispatcher->ProfileState());
  EXPECT_EQ(CountMade("players 1"), 1);
  Config().playerCount = 1;
  dispatcher->SetState(dispatcher->MenuState());
  dispatcher->OnNotify(kChildMainMenu, kCodePlayer, 0, 0);
  EXPECT_EQ(CountMade("players 0"), 1) << "from the menu it opens on the list";

  Config().player.gameSession = 1;
  dispatcher->SetState(dispatcher->AskState());
  flowtest::FakeScreen* ask = Live("ask");
  ASSERT_NE(ask, nullptr);
  ask->Notify(2, 0, 0);
  // DS_Advanced also listens to child 0, and value 1 takes it to DS_Comix. A late answer from the
  // question that was let through would therefore skip the new-game options.
  ask->Notify(1, 0, 0);
  EXPECT_EQ(dispatcher->CurrentName(), "DS_Advanced") << "the second answer goes nowhere";
  EXPECT_EQ(CountMade("advanced 0"), 1);
}

// DS_Menu stays the current state throughout; what changes is which screen it holds. Opening the
// options drops the main menu, and closing them makes it again.
TEST_F(FlowTest, OptionsAndTheMapStandInTheMenuUntilTheyClose) {
  Begin();
  dispatcher->SetState(dispatcher->MenuState());
  DS_Menu& menu = dispatcher->MenuState();
  dispatcher->OnNotify(kChildMainMenu, kCodeOptions, 0, 0);
  ASSERT_NE(menu.Options(), nullptr);
  EXPECT_EQ(menu.Menu(), nullptr);
  dispatcher->OnNotify(kChildOptions, 999, 0, 0);
  EXPECT_NE(menu.Options(), nullptr) << "only 1013 closes the options";
  dispatcher->OnNotify(kChildOptions, kCodeOptionsClosed, 0, 0);
  // The second close arrives when the options are already gone and must be harmless.
  dispatcher->OnNotify(kChildOptions, kCodeOptionsClosed, 0, 0);
  EXPECT_EQ(menu.Options(), nullptr);
  ASSERT_NE(menu.Menu(), nullptr);
  MainMenu* first = menu.Menu();
  dispatcher->OnNotify(kChildMap, 0, 0, 0);
  EXPECT_EQ(menu.Menu(), first) << "a stray map answer makes no second menu";

  dispatcher->OnNotify(kChildMainMenu, kCodeMap, 0, 0);
  EXPECT_EQ(CountMade("map 0"), 1);
  dispatcher->OnNotify(kChildMap, 0, 0, 0);
  EXPECT_NE(menu.Menu(), nullptr);
}

TEST_F(FlowTest, TheTopTenTableIsKilledWhenItsStateIsLeft) {
  Begin();
  dispatcher->SetState(dispatcher->Top10State());
  Top10Table* table = dispatcher->Top10State().Table();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Parent(), dispatcher);
  dispatcher->OnNotify(kChildScreen, 0, 0, 0);
  // Read before any tick, because a killed actor is deleted when the registry is swept and the
  // pointer would then be stale.
  EXPECT_TRUE(table->IsDead());
  EXPECT_EQ(dispatcher->CurrentName(), "DS_Menu");
}

}  // namespace
