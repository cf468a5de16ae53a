#include <gtest/gtest.h>

#include "render/FramePacer.h"

TEST(FramePacer, CheapFramesComeAtMostSixtyASecondCostlyOnesLessDownToTwenty) {
  FramePacer pacer;
  EXPECT_TRUE(pacer.Due(1000));  // the first frame at once
  pacer.Drawn(1000, 1002);
  EXPECT_FALSE(pacer.Due(1016));
  EXPECT_EQ(pacer.MillisecondsUntilDue(1010), 7u);
  EXPECT_TRUE(pacer.Due(1017));
  // One slow frame slows the pace a little, not to the slowest; frames of 10 ms make the
  // pause four times their cost.
  uint32_t t = 2000;
  pacer.Drawn(t, t + 30);
  EXPECT_LT(pacer.IntervalMs(), FramePacer::kSlowestMs);
  EXPECT_GT(pacer.IntervalMs(), FramePacer::kFastestMs);
  for (int i = 0; i < 30; ++i, t += 100) pacer.Drawn(t, t + 10);
  EXPECT_NEAR(pacer.IntervalMs(), 40u, 1u);
  for (int i = 0; i < 30; ++i, t += 100) pacer.Drawn(t, t + 60);
  EXPECT_EQ(pacer.IntervalMs(), FramePacer::kSlowestMs);
  for (int i = 0; i < 40; ++i, t += 100) pacer.Drawn(t, t + 1);
  EXPECT_EQ(pacer.IntervalMs(), FramePacer::kFastestMs);
}

TEST(FramePacer, ARetraceSetsThePaceButNeverFasterThanTheTicks) {
  FramePacer pacer;
  pacer.SetRefreshRate(60);
  EXPECT_EQ(pacer.IntervalMs(), 17u);
  pacer.SetRefreshRate(75);
  EXPECT_EQ(pacer.IntervalMs(), 14u);
  pacer.SetRefreshRate(144);
  EXPECT_EQ(pacer.IntervalMs(), FramePacer::kTickMs);
  pacer.SetRefreshRate(0);
  EXPECT_EQ(pacer.IntervalMs(), FramePacer::kFastestMs);
}

TEST(FramePacer, TheClockWrappingDoesNotStopFrames) {
  FramePacer pacer;
  pacer.Drawn(0xFFFFFFF0u, 0xFFFFFFF2u);
  EXPECT_FALSE(pacer.Due(0xFFFFFFF8u));
  EXPECT_TRUE(pacer.Due(5u));
}
