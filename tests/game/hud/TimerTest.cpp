// The shift clock and the level time bar: counting only while running, expiry, restoring a
// saved clock, and what they draw.
#include <gtest/gtest.h>

#include "game/hud/Timers.h"
#include "scene/PckResource.h"
#include "scene/Pictures.h"
#include "screens/HudFixture.h"

namespace {

using TimerTest = hudtest::HudTest;

// Tests two timers that share one way of counting: Set gives the period in seconds at 80 ticks
// each, Start lets Update count, and Expired and Remaining compare the elapsed ticks with the
// period. What is drawn follows the same fraction of time used up, as a turning hand for the shift
// clock and a sliding bar for the level. A period of 0 switches counting and drawing off.
TEST_F(TimerTest, CountsOnlyWhileRunningAndExpiresAtThePeriod) {
  ShiftTimer& timer = *new ShiftTimer();
  timer.Set(2);
  EXPECT_EQ(timer.Period(), 160);
  timer.Update();
  EXPECT_EQ(timer.Elapsed(), 0) << "a stopped timer does not count";
  timer.Start();
  for (int i = 0; i < 159; ++i) timer.Update();
  EXPECT_FALSE(timer.Expired());
  EXPECT_EQ(timer.Remaining(), 1);
  timer.Update();
  EXPECT_TRUE(timer.Expired());
  timer.Update();
  EXPECT_EQ(timer.Remaining(), 0) << "never below 0";
  timer.Stop();
  timer.Update();
  // Elapsed goes on past the period, to 161 of 160, and only Remaining is held at 0. The update
  // after Stop adds nothing.
  EXPECT_EQ(timer.Elapsed(), 161);
}

TEST_F(TimerTest, NoPeriodMeansNoClockAndNoExpiry) {
  Picture("timerclock", 30, 30);
  Picture("timerarrow", 10, 30);
  ShiftTimer& timer = *new ShiftTimer();
  // Shows the clock first, so the checks below prove that a period of 0 takes it off again.
  timer.Set(3);
  EXPECT_EQ(timer.Clock().GetPicture(), Pic("timerclock"));
  timer.Set(0);
  timer.Start();
  for (int i = 0; i < 1000; ++i) timer.Update();
  EXPECT_FALSE(timer.Expired());
  EXPECT_EQ(timer.Elapsed(), 0);
  EXPECT_EQ(timer.Clock().GetPicture(), nullptr);
  EXPECT_EQ(timer.Hand().GetPicture(), nullptr);
  timer.Restore(50);
  EXPECT_EQ(timer.Elapsed(), 0) << "restoring a clock without a period changes nothing";
}

TEST_F(TimerTest, HandTurnsOnceAndStopsAtAFullTurn) {
  Picture("timerarrow", 10, 30);
  ShiftTimer& timer = *new ShiftTimer();
  timer.Set(1);
  timer.Start();
  for (int i = 0; i < 40; ++i) timer.Update();
  // 40 of 80 ticks is half a turn, with negative rotation. After 140 ticks the hand must rest at
  // one full turn.
  EXPECT_NEAR(timer.Hand().Rotation(), -3.1415927f, 1e-4f);
  for (int i = 0; i < 100; ++i) timer.Update();
  EXPECT_NEAR(timer.Hand().Rotation(), -6.2831855f, 1e-4f);
  timer.Reset();
  EXPECT_EQ(timer.Elapsed(), 0);
  EXPECT_EQ(timer.Hand().Rotation(), 0.0f);
}

TEST_F(TimerTest, RestoreContinuesASavedClock) {
  LevelTimer& timer = *new LevelTimer();
  timer.Set(10);
  timer.Restore(200);
  // Restore takes the ticks that are left, not those used: 10 seconds are 800 ticks, and 800 - 200
  // = 600.
  EXPECT_EQ(timer.Elapsed(), 600);
  EXPECT_EQ(timer.Remaining(), 200);
  timer.Start();
  for (int i = 0; i < 200; ++i) timer.Update();
  EXPECT_TRUE(timer.Expired());
}

TEST_F(TimerTest, LevelBarSlidesOutFromItsEdge) {
  Picture("panel_info_bar", 100, 8);
  Picture("panel_info_bar_r", 60, 8);
  LevelTimer& timer = *new LevelTimer();
  timer.Set(1);
  EXPECT_EQ(timer.Bar().GetPicture(), Pic("panel_info_bar"));
  EXPECT_EQ(timer.Bar().X(), 235.0f);
  EXPECT_EQ(timer.Bar().Y(), 19.0f);
  timer.Start();
  for (int i = 0; i < 20; ++i) timer.Update();
  // 20 of 80 ticks is a quarter, so the bar has moved left by a quarter of its width of 100, to
  // 210.
  EXPECT_FLOAT_EQ(timer.Bar().X(), 235.0f - 100.0f * 0.25f);

  timer.Show(1);
  EXPECT_EQ(timer.Bar().GetPicture(), Pic("panel_info_bar_r"));
  // This bar runs the other way: it starts its full width of 60 to the left and reaches 235 at the
  // end. Show puts it at the start although 20 ticks have passed.
  EXPECT_EQ(timer.Bar().X(), 175.0f);
  timer.Draw(0.25f);
  // At a quarter, three quarters of the width are still to go: 235 - 45 = 190.
  EXPECT_FLOAT_EQ(timer.Bar().X(), 235.0f - 60.0f * 0.75f);
  timer.Draw(3.0f);
  EXPECT_FLOAT_EQ(timer.Bar().X(), 235.0f) << "the fraction is capped at 1";

  timer.Set(0);
  EXPECT_EQ(timer.Bar().GetPicture(), nullptr);
  timer.Show(0);
  EXPECT_EQ(timer.Bar().GetPicture(), nullptr) << "without a period the bar stays hidden";
}

}  // namespace
