// The in-game menu bar with the real Game: Escape opens and closes the panel (not while it
// slides), a double click chooses once, restart dismisses the Game's tips and messages, and
// the windowed bar has no exit or minimise button.
#include <gtest/gtest.h>

#include "framework/Settings.h"
#include "overlays/Spoilers.h"
#include "overlays/ToolTip.h"
#include "scene/Pictures.h"
#include "screens/FlowFixture.h"
#include "screens/InGameMenu.h"
#include "screens/MenuBar.h"
#include "ui/Button.h"

namespace {

class MenuBarTest : public flowtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    Begin();
    Config().player.gameSession = 0;
    dispatcher->SetState(dispatcher->GameScreen());
    ASSERT_TRUE(RunUntilState("GS_Selecting"));
    Settle();
    bar = dynamic_cast<Menu*>(dispatcher->GameScreen().MenuBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->Unlocked());
  }
  void Escape() { dispatcher->OnKey(kKeyEscapePressed); }
  // Opens the panel and waits until its buttons are there.
  InGameMenu* OpenPanel() {
    Escape();
    Ticks(41);
    return bar->PanelScreen();
  }
  Menu* bar = nullptr;
};

TEST_F(MenuBarTest, InAWindowTheBarHasNoExitOrMinimiseButton) {
  EXPECT_FALSE(bar->ExitButton()->GetSprite()->IsVisible());
  EXPECT_FALSE(bar->ExitButton()->IsEnabled());
  EXPECT_FALSE(bar->MinimiseButton()->IsEnabled());
  EXPECT_TRUE(bar->StoreButton()->GetSprite()->IsVisible());
  EXPECT_TRUE(bar->MenuButtonWidget()->IsEnabled());
}

TEST_F(MenuBarTest, EscapeOpensThePanelAndClosesItOnlyOnceItsButtonsAreThere) {
  Escape();
  InGameMenu* panel = bar->PanelScreen();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Game::Paused());
  EXPECT_FALSE(bar->Unlocked());
  Escape();
  Ticks(10);
  Escape();
  EXPECT_FALSE(panel->Active());
  EXPECT_EQ(panel->Code(), 0) << "Escape while sliding in does nothing";
  Ticks(31);
  ASSERT_TRUE(panel->Active());
  Escape();
  Escape();
  EXPECT_EQ(panel->Code(), kCodeContinue);
  Ticks(41);
  EXPECT_EQ(bar->PanelScreen(), nullptr);
  EXPECT_FALSE(Game::Paused());
  EXPECT_TRUE(bar->Unlocked());
  EXPECT_EQ(dispatcher->CurrentName(), "DS_Game");
}

// Nothing of the play screen (the time bar, the level caption, the decorations) covers the
// panel once it is down.
TEST_F(MenuBarTest, ThePanelIsDrawnOverEverythingOfThePlayScreen) {
  InGameMenu* panel = OpenPanel();
  ASSERT_TRUE(panel && panel->Active());
  Sprite& plate = panel->Panel()->sprite;
  // The board is 206 x 585 where it hangs (the test pictures have no size of their own).
  const SpriteRect r = plate.GetRect();
  const SpriteRect board{r.left, r.top, r.left + 205, r.top + 584};
  std::vector<int32_t> over;
  for (Sprite* s = ChainBottom(); s; s = s->Upper()) {
    // The panel's own button pictures lie on it; screens opened from it come from layer 500.
    if (!s->IsVisible() || s->Layer() <= plate.Layer() || s->Layer() == plate.Layer() + 1 ||
        s->Layer() >= 500)
      continue;
    const SpriteRect o = s->GetRect();
    if (o.right >= board.left && o.left <= board.right && o.bottom >= board.top && o.top <= board.bottom)
      over.push_back(s->Layer());
  }
  EXPECT_TRUE(over.empty()) << "layers over the panel: " << ::testing::PrintToString(over);
}

TEST_F(MenuBarTest, ADoubleClickOnAPanelButtonChoosesOnce) {
  InGameMenu* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  Button* mainMenu = panel->ButtonFor(kCodeMainMenu);
  ASSERT_NE(mainMenu, nullptr);
  mainMenu->Notify(0, 4, 0);
  panel->OnNotify(14, 0, 4, 0);  // the exit button, pressed in the same frame
  EXPECT_EQ(panel->Code(), kCodeMainMenu);
  Ticks(41);
  EXPECT_EQ(dispatcher->CurrentName(), "DS_Menu");
  EXPECT_FALSE(Framework().quitRequested);
}

TEST_F(MenuBarTest, RestartDismissesTheGamesTipsAndMessagesAndLeavesTheBarLocked) {
  ASSERT_TRUE(WriteText("Tip77", "w", "10"));
  ASSERT_TRUE(WriteText("Tip77", "h", "4"));
  ASSERT_TRUE(WriteText("Tip77", "tl0", "A tip that stays until closed"));
  auto* tip = new ToolTip(520, 77);
  tip->SetParent(&game(), 4321);
  auto* praise = new BonusTextSpoiler(PicMessage(5), 400, 300, 300);
  praise->SetParent(&game(), 0);
  praise->Start();
  // A deleted actor's address may be taken by a new one at once, so the registry cannot tell
  // whether these two went; a child of each can: it forgets its parent when that is deleted.
  auto* tipWitness = new Actor;
  tipWitness->SetParent(tip, 1);
  auto* praiseWitness = new Actor;
  praiseWitness->SetParent(praise, 1);
  Tick();
  InGameMenu* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  panel->OnNotify(11, 0, 4, 0);  // restart
  Ticks(41);
  EXPECT_EQ(tipWitness->Parent(), nullptr) << "the tip was not deleted";
  EXPECT_EQ(praiseWitness->Parent(), nullptr) << "the message was not deleted";
  EXPECT_EQ(bar->PanelScreen(), nullptr);
  EXPECT_FALSE(Game::Paused());
  EXPECT_EQ(dispatcher->CurrentName(), "DS_Game");
  ASSERT_TRUE(RunUntilState("GS_Selecting"));
}

TEST_F(MenuBarTest, TheVeilOverAnOpenPanelLeavesTheGamePausedByThePanel) {
  InGameMenu* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  Framework().appActive = false;
  Ticks(25);
  ASSERT_TRUE(dispatcher->PauseShown());
  Escape();
  EXPECT_EQ(panel->Code(), 0) << "nothing moves under the veil";
  Framework().appActive = true;
  Framework().idle = false;
  dispatcher->OnNotify(kChildPause, kCodePauseHidden, 0, 0);
  EXPECT_TRUE(Game::Paused()) << "the panel still holds the game";
  EXPECT_TRUE(panel->Active());
}

TEST_F(MenuBarTest, TheStoreButtonOpensTheStoreAndItsEndResumesTheGame) {
  bar->OnNotify(Menu::kStoreButton, 0, 4, 0);
  EXPECT_TRUE(Game::Paused());
  EXPECT_FALSE(bar->Unlocked());
  Actor* store = dispatcher->GameScreen().Store();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(CountMade("store 500"), 1);
  bar->OnNotify(Menu::kStoreButton, 0, 4, 0);
  EXPECT_EQ(CountMade("store 500"), 1) << "a locked bar opens no second store";
  store->Notify(0, 0, 0);
  EXPECT_FALSE(Game::Paused());
  EXPECT_TRUE(bar->Unlocked());
  EXPECT_EQ(dispatcher->GameScreen().Store(), nullptr);
}

}  // namespace
