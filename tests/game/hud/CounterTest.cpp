// The rolling counters: the step rule, the display of large values, the profile values they
// write and the clock format.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/hud/Counters.h"
#include "screens/HudFixture.h"

namespace {

using hudtest::HudTest;
using CounterTest = HudTest;

// Checks counters that keep a true value apart from the number on the label. Add changes the value
// at once but leaves the amount pending, and Update moves part of it into the label, with StepFor
// choosing the part from the pending amount and the tick. Set jumps straight to a number. The life
// and coin counters also pass the true value to the player's record, so their test needs no
// Update.
TEST_F(CounterTest, StepFollowsTheSizeOfThePendingAmountAndTheTick) {
  struct Case {
    int32_t pending, tick, step;
  };
  // The rows sit on both sides of each bound, and a bound belongs to the lower band: 10001 steps
  // by 1000 but 10000 by 100. From 1000 down the tick matters too, as a step of 0 shows. A
  // negative amount takes the same step with the sign flipped.
  const Case cases[] = {
      {15000, 7, 1000}, {-15000, 7, -1000}, {10001, 1, 1000}, {10000, 1, 100},
      {1001, 3, 100},   {1000, 2, 10},      {1000, 3, 0},     {101, 2, 10},
      {100, 3, 5},      {100, 4, 0},        {21, 6, 5},       {20, 6, 0},
      {20, 8, 1},       {1, 4, 1},          {1, 5, 0},        {-30, 3, -5},
      {-3, 4, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Counter::StepFor(c.pending, c.tick), c.step)
        << "pending " << c.pending << " tick " << c.tick;
  }
}

// 25 points roll in by 5 on the next tick divisible by 3, then by 1 every fourth tick.
TEST_F(CounterTest, TwentyFivePointsRollInFivesThenOnes) {
  Counter& counter = *new Counter(0, 0);
  counter.Set(0);
  counter.Add(25);
  EXPECT_EQ(counter.Value(), 25);
  std::vector<std::pair<int32_t, int32_t>> changes;
  for (int32_t tick = 1; tick <= 100; ++tick) {
    const int32_t before = counter.Shown();
    // Update picks its step by the framework's tick, so the tick must be set first.
    Framework().tickCount = tick;
    counter.Update();
    if (counter.Shown() != before) changes.push_back({tick, counter.Shown()});
    EXPECT_EQ(counter.Value(), 25);
  }
  // The 5 at tick 3 leaves 20, which go one by one at ticks 4, 8 and so on to 80. Ticks 81 to 100
  // must add no change.
  ASSERT_EQ(changes.size(), 21u);
  EXPECT_EQ(changes[0], std::make_pair(3, 5));
  for (int32_t k = 1; k <= 20; ++k) {
    EXPECT_EQ(changes[static_cast<size_t>(k)], std::make_pair(4 * k, 5 + k)) << k;
  }
  EXPECT_EQ(counter.Label().Text(), "25");
}

TEST_F(CounterTest, LabelShowsTheValueModuloTenMillion) {
  Counter& counter = *new Counter(0, 0);
  counter.Set(10000123);
  EXPECT_EQ(counter.Label().Text(), "123");
  EXPECT_EQ(counter.Value(), 10000123);
  counter.Set(9999999);
  EXPECT_EQ(counter.Label().Text(), "9999999");
}

TEST_F(CounterTest, SetDropsThePendingAmount) {
  Counter& counter = *new Counter(0, 0);
  counter.Add(500);
  counter.Set(7);
  EXPECT_EQ(counter.Pending(), 0);
  EXPECT_EQ(counter.Value(), 7);
  EXPECT_EQ(counter.Label().Text(), "7");
}

TEST_F(CounterTest, LivesAndCoinsWriteThePlayersRecord) {
  LifeCounter& lives = *new LifeCounter();
  lives.Set(3);
  lives.Add(-1);
  EXPECT_EQ(Config().player.lives, 2);

  GoldCounter& gold = *new GoldCounter();
  gold.Set(40);
  gold.Add(5);
  gold.Add(7);
  // Only Add counts as coins of the level: 5 + 7 = 12, while the 40 from Set appears just in the
  // total of 52.
  EXPECT_EQ(gold.CoinsThisLevel(), 12);
  EXPECT_EQ(Config().player.money, 52);
  gold.ResetLevelCoins();
  EXPECT_EQ(gold.CoinsThisLevel(), 0);
  EXPECT_EQ(gold.Value(), 52);
}

TEST_F(CounterTest, TimeCounterShowsMinutesAndSeconds) {
  TimeCounter& clock = *new TimeCounter(0, 0);
  // A second is 80 ticks and the remainder is dropped: 79 ticks still read 00:00, and 4800 + 400 =
  // 5200 ticks are 65 seconds, 01:05.
  const std::pair<int32_t, const char*> cases[] = {
      {0, "00:00"}, {79, "00:00"}, {80, "00:01"}, {4799, "00:59"},
      {4800 + 5 * 80, "01:05"}, {12 * 4800 + 59 * 80 + 79, "12:59"},
  };
  for (const auto& [ticks, text] : cases) {
    clock.Set(ticks);
    EXPECT_EQ(clock.Label().Text(), text) << ticks;
  }
}

}  // namespace
