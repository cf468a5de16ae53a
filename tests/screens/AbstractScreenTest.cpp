// The fade framework of full-screen pictures and the pause veil built on it.
#include <gtest/gtest.h>

#include "framework/HitRegions.h"
#include "scene/Pictures.h"
#include "screens/AbstractScreen.h"
#include "screens/Dispatcher.h"
#include "screens/HudFixture.h"

namespace {

using hudtest::HudTest;
using hudtest::Listener;

// A logo-like screen: 10 ticks in, 80 shown, 40 out, then a report.
class TimedScreen : public CAbstractScreen {
 public:
  TimedScreen() {
    fadeInLength_ = 10;
    showLength_ = 80;
    fadeOutLength_ = 40;
  }
  // The report comes from the hook that runs when the fade-out has ended, so a listener that has
  // heard something proves the whole fade-out ran.
  void OnFadedOut() override { Notify(0, 0, 0); }
};

// The listener stays alive through each test, so once a screen has been removed LiveActors()
// counts 1, the listener alone.
class ScreenTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    Picture("_pause", 400, 200);
    listener = new Listener();
  }
  Listener* listener = nullptr;
};

TEST_F(ScreenTest, TimedScreenReportsAfterItsThreeStretches) {
  auto* screen = new TimedScreen();
  screen->SetParent(listener, 7);
  Tick(10);
  EXPECT_EQ(screen->State(), CAbstractScreen::kShown);
  EXPECT_EQ(screen->AlphaValue(), 255);
  Tick(80);
  EXPECT_EQ(screen->State(), CAbstractScreen::kFadingOut);
  // This is tick 129 of 10 + 80 + 40 = 130, the last one on which nothing may be heard.
  Tick(39);
  EXPECT_TRUE(listener->heard.empty());
  // Tick 130 reports, but the screen is removed only on the next tick, so its alpha can still be
  // read here and not later.
  Tick(1);
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(screen->AlphaValue(), 0);
  Tick(1);
  EXPECT_EQ(LiveActors(), 1) << "removed on the tick after";
}

TEST_F(ScreenTest, MessageWhileShownStartsTheFadeOut) {
  auto* screen = new TimedScreen();
  screen->SetParent(listener, 7);
  // Ten ticks of fade-in and two shown, so the message cuts off the other 78.
  Tick(12);
  screen->OnNotify(0, 0, 0, 0);
  EXPECT_EQ(screen->State(), CAbstractScreen::kFadingOut);
  Tick(40);
  EXPECT_EQ(listener->heard.size(), 1u);
}

TEST_F(ScreenTest, PauseVeilReportsShownAndHiddenAndCanBeCutShort) {
  auto* veil = new PauseScreen(Pic("_pause"), 9000);
  veil->SetParent(listener, kChildPause);
  EXPECT_EQ(veil->Picture().X(), 200.0f);
  EXPECT_EQ(veil->Picture().Y(), 200.0f);
  Tick(1);
  // A 20-tick fade from 0 would stand near 12 after its first tick.
  EXPECT_EQ(veil->AlphaValue(), 134) << "starts half transparent";
  RunButtonPass(400, 300, kEventLeftUp);
  DeliverInputEvents();
  EXPECT_EQ(veil->State(), CAbstractScreen::kFadingIn) << "a click while fading in does nothing";
  Tick(19);
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(listener->heard[0][1], kCodePauseShown);
  RunButtonPass(400, 300, kEventLeftUp);
  DeliverInputEvents();
  EXPECT_EQ(veil->State(), CAbstractScreen::kFadingOut);
  EXPECT_EQ(listener->heard.size(), 1u) << "nothing when the fade-out starts";
  Tick(3);
  // This click comes three ticks into the fade-out, and its report arrives with the delivery
  // itself, without another tick.
  RunButtonPass(400, 300, kEventLeftUp);
  DeliverInputEvents();
  ASSERT_EQ(listener->heard.size(), 2u) << "a second click ends the fade at once";
  EXPECT_EQ(listener->heard[1][1], kCodePauseHidden);
  // The extra ticks show that a fade cut short does not report a second time when its normal
  // length has passed.
  Tick(20);
  EXPECT_EQ(listener->heard.size(), 2u);
  EXPECT_EQ(LiveActors(), 1);
}

}  // namespace
