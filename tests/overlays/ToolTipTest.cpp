// The tip bubble and its tiled frame: layout from a tip section, fading, closing by button
// or right click, the single report, tips without lines or without a button.
#include <gtest/gtest.h>

#include "config/GameConfig.h"
#include "framework/Actor.h"
#include "framework/HitRegions.h"
#include "framework/Settings.h"
#include "overlays/ToolTip.h"
#include "overlays/NoticeBoard.h"
#include "config/PlayerNotices.h"
#include "scene/Pictures.h"
#include "screens/HudFixture.h"
#include "overlays/TiledFrame.h"

namespace {

using hudtest::Listener;

// Builds tips from a small settings file and follows them through layout, fading, closing and
// removal. Make gives each tip the listener as parent with id 7, so its reports can be counted. A
// click takes two steps, RunButtonPass and then DeliverInputEvents, while Tick moves the fades on.
// The last test puts the same bubbles behind a notice board that shows queued notices in turn.
class ToolTipTest : public hudtest::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    Picture("frame", 75, 75);  // nine tiles of 25 x 25
    Picture("transparent", 32, 32);
    Picture("menu/Buttons_u_resume", 300, 40);  // three frames of 100 x 40
    Picture("avatars/avatar_p", 60, 80);
    dir.Write("vm_game.ini",
              "[Tip5]\nx=400\ny=300\nw=8\nh=4\navatar=1\nnobutton=0\nfonttype=0\n"
              "tl0=First line\ntl1=Second line\ntl1colors=10 20 30\n"
              "[Tip6]\nx=200\ny=100\nw=2\nh=2\nnobutton=1\ntl0=Stay\n"
              "[Tip7]\nx=200\ny=100\nw=2\nh=2\ntl0=\n");
    // Has to come before a tip is made, since the constructor already lays the tip out from its
    // section.
    SetSettingsFile(dir.File("vm_game.ini"), false);
    listener = new Listener();
  }
  ToolTip* Make(int32_t tip) {
    auto* t = new ToolTip(1000, tip);
    t->SetParent(listener, 7);
    return t;
  }
  Listener* listener = nullptr;
};

TEST_F(ToolTipTest, FrameHasItsCornersEdgesAndFill) {
  // Rows come before columns here: 3 columns put the right corners at 100 + 75 + 25 = 200, and 2
  // rows put the bottom ones at 50 + 50 + 25 = 125.
  TiledFrame frame(100, 50, 2, 3);
  // 4 corners, 2 x 2 side pieces, 2 x 3 top and bottom pieces.
  ASSERT_EQ(frame.Pieces().size(), 14u);
  EXPECT_EQ(frame.Pieces()[1]->X(), 100.0f + 100.0f) << "top right at x + 25 * columns + 25";
  EXPECT_EQ(frame.Pieces()[2]->Y(), 50.0f + 75.0f) << "bottom left at y + 25 * rows + 25";
  EXPECT_EQ(frame.Pieces()[1]->Frame(), 2);
  EXPECT_EQ(frame.Fill().X(), 114.0f);
  // The 32 pixel picture is stretched to 97 pixels, from 114 to 211, which leaves 14 pixels to the
  // frame's edge on both sides.
  EXPECT_FLOAT_EQ(frame.Fill().ScaleX(), (75.0f + 22.0f) / 32.0f);
  EXPECT_FLOAT_EQ(frame.Fill().ScaleY(), (50.0f + 26.0f) / 32.0f);
  frame.SetLayer(700);
  frame.MoveBy(5, -5);
  frame.SetAlpha(90);
  for (const auto& piece : frame.Pieces()) {
    EXPECT_EQ(piece->Layer(), 701);
    EXPECT_EQ(piece->Alpha(), 90);
  }
  EXPECT_EQ(frame.Pieces()[0]->X(), 105.0f);
  EXPECT_EQ(frame.Pieces()[0]->Y(), 45.0f);
  // Four tiles and the two corners, 6 x 25.
  EXPECT_EQ(TiledFrame::SizeFor(4), 150);
}

TEST_F(ToolTipTest, LayoutFollowsTheTipSection) {
  ToolTip* tip = Make(5);
  // Frame 8 x 4 cells: 250 x 150 around (400, 300).
  EXPECT_EQ(tip->Left(), 275);
  EXPECT_EQ(tip->Top(), 225);
  ASSERT_NE(tip->Portrait(), nullptr);
  EXPECT_EQ(tip->Portrait()->X(), 275.0f + 29.0f);
  EXPECT_EQ(tip->PortraitWidth(), 60);
  ASSERT_EQ(tip->LineCount(), 2);
  EXPECT_EQ(tip->Line(0).X(), 275.0f + 60.0f + 40.0f) << "indented by the portrait";
  EXPECT_EQ(tip->Line(1).Y(), 225.0f + 28.0f + 25.0f);
  EXPECT_EQ(tip->Line(1).Red(), 10);
  EXPECT_EQ(tip->Line(1).Blue(), 30);
  // Two layers above the 1000 that Make passes in.
  EXPECT_EQ(tip->Line(0).Layer(), 1002);
  EXPECT_TRUE(tip->HasButton());
  EXPECT_EQ(tip->AlphaValue(), 0);
}

TEST_F(ToolTipTest, FadesInThenCloseButtonFadesItOutWithOneReport) {
  ToolTip* tip = Make(5);
  Tick(40);
  EXPECT_EQ(tip->State(), ToolTip::kShown);
  EXPECT_EQ(tip->AlphaValue(), 255);
  // The button is centred on x 400 with its bottom 5 pixels above the frame's bottom (375).
  RunButtonPass(400, 350, kEventLeftUp);
  DeliverInputEvents();
  EXPECT_EQ(tip->State(), ToolTip::kFadingOut);
  // The report waits for the end of the fade: nothing after 25 ticks, then one on the 26th.
  Tick(25);
  EXPECT_TRUE(listener->heard.empty());
  Tick(1);
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(listener->heard[0], (std::array<int32_t, 4>{7, 0, 0, 0}));
  Tick(5);
  EXPECT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(LiveActors(), 1);
}

TEST_F(ToolTipTest, RightClickOnTheFrameClosesAndASecondCloseReportsAtOnce) {
  ToolTip* tip = Make(5);
  Tick(5);
  // Inside the frame, which spans 275 to 525 by 225 to 375, but clear of the button at 350 to 450
  // by 330 to 370.
  RunButtonPass(300, 240, kEventRightUp);
  DeliverInputEvents();
  EXPECT_EQ(tip->State(), ToolTip::kFadingOut);
  // Closing again during the fade reports within the call itself, with no tick needed.
  tip->Close();
  ASSERT_EQ(listener->heard.size(), 1u);
  // Longer than the 26 ticks a fade out takes, so a second report would be seen.
  Tick(30);
  EXPECT_EQ(listener->heard.size(), 1u);
}

TEST_F(ToolTipTest, TipWithoutLinesClosesOnItsFirstTick) {
  Make(7);
  Tick();
  EXPECT_EQ(listener->heard.size(), 1u);
}

TEST_F(ToolTipTest, TipWithoutAButtonStaysUntilItsOwnerRemovesIt) {
  ToolTip* tip = Make(6);
  EXPECT_FALSE(tip->HasButton());
  const size_t regions = RegionsInOrder().size();
  Tick(40);
  // Both clicks land on the tip's centre, yet with no region there they reach nothing.
  RunButtonPass(200, 100, kEventRightUp);
  RunButtonPass(200, 100, kEventLeftUp);
  DeliverInputEvents();
  Tick(100);
  EXPECT_EQ(tip->State(), ToolTip::kShown);
  EXPECT_TRUE(listener->heard.empty());
  EXPECT_EQ(regions, 0u) << "neither button nor frame region";
}

TEST_F(ToolTipTest, LevelTipUsesTheLevelsLines) {
  // These lines live in the shared level configuration and must be set before the tip is
  // constructed.
  Config().level.tipstrings = {"Level tip", "More"};
  Config().level.tipavatar = 0;
  auto* tip = new ToolTip(520);
  ASSERT_EQ(tip->LineCount(), 2);
  EXPECT_EQ(tip->Line(0).Red(), 255);
  EXPECT_EQ(tip->Line(0).Green(), 39);
  EXPECT_EQ(tip->Line(1).Green(), 255);
  // 20 x 4 cells around (400, 300).
  EXPECT_EQ(tip->Left(), 400 - 275);
  EXPECT_EQ(tip->Top(), 300 - 75);
  EXPECT_TRUE(tip->HasButton());
  EXPECT_EQ(tip->Portrait(), nullptr);
}

}  // namespace

// Player notices show one at a time in a bubble above the screens; the short line goes by itself.
TEST_F(ToolTipTest, NoticesShowOneAfterAnotherAndTheShortLineEndsByItself) {
  // The result is dropped: the call is there to clear out notices left waiting from before.
  TakePlayerNotices();
  PostPlayerNotice({"Title", "first"});
  PostPlayerNotice({"Title", "first"});  // already waiting: shown once
  PostPlayerNotice({"Other"});
  auto* board = new NoticeBoard();
  Tick();
  ASSERT_TRUE(board->Showing());
  ASSERT_EQ(board->Current()->LineCount(), 2);
  EXPECT_EQ(board->Current()->Line(1).Text(), "first");
  EXPECT_EQ(board->Current()->Line(0).Red(), 255);
  EXPECT_GT(board->Current()->Line(0).Layer(), 1000);
  board->Current()->Close();
  // The first Close starts the fade and the second cuts it short, so the next notice can come
  // without waiting the fade out.
  board->Current()->Close();
  Tick(2);
  ASSERT_TRUE(board->Showing());
  // Had the duplicate been queued, "Title" would show again here.
  EXPECT_EQ(board->Current()->Line(0).Text(), "Other");
  board->Current()->Close();
  board->Current()->Close();
  Tick(2);
  EXPECT_FALSE(board->Showing());

  auto* line = new ShortNotice("Screenshot saved");
  Tick(ShortNotice::kShownTicks - 1);
  // An assertion, because the label is read through this pointer next.
  ASSERT_TRUE(IsLiveActor(line));
  EXPECT_EQ(line->Label().Text(), "Screenshot saved");
  Tick();
  EXPECT_FALSE(IsLiveActor(line)) << "gone once its time is up";
  // The board outlives its last notice, so the test has to end it.
  board->Kill();
}
