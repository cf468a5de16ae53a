// The statistics screen's rules: the medals' award rule, the time bonus, the coin rows and
// the fade-in.
#include <gtest/gtest.h>

#include "config/GameConfig.h"
#include "progress/StatsRules.h"

namespace {

TEST(StatsRulesTest, EachMedalIsAwardedWhenTheLevelsValueExceedsThePlayers) {
  for (int32_t i = 0; i < kMedalCount; ++i) {
    SCOPED_TRACE(i);
    std::array<int32_t, kMedalCount> level{};
    level[static_cast<size_t>(i)] = 1;
    PlayerRecord p;
    // AwardMedals returns the indices of the newly won medals and also marks them in the player's
    // record, so a second call with the same record sees them as owned.
    EXPECT_EQ(AwardMedals(p, level), std::vector<int32_t>{i});
    EXPECT_EQ(p.medals[static_cast<size_t>(i)], 1u);
    for (int32_t j = 0; j < kMedalCount; ++j) {
      if (j != i) {
        EXPECT_EQ(p.medals[static_cast<size_t>(j)], 0u);
      }
    }
    // Owned: not awarded again, even for a larger value.
    level[static_cast<size_t>(i)] = 7;
    EXPECT_TRUE(AwardMedals(p, level).empty());
    EXPECT_EQ(p.medals[static_cast<size_t>(i)], 1u);
  }
}

TEST(StatsRulesTest, MedalValuesCompareAsUnsignedNumbers) {
  // An award needs two things: the player has none of the medal yet, and the level's value, read
  // as unsigned, is larger. Hence 2 against 1 gives nothing, though 2 is larger.
  struct Case {
    int32_t level;
    uint32_t owned;
    bool awarded;
  } cases[] = {{0, 0, false}, {1, 0, true}, {1, 1, false},
               {2, 1, false},  // owned: never again
               {-1, 0, true},  // reads as 4294967295
               {5, 0xFFFFFFFFu, false}};
  for (const Case& c : cases) {
    std::array<int32_t, kMedalCount> level{};
    std::array<uint32_t, kMedalCount> owned{};
    level[3] = c.level;
    owned[3] = c.owned;
    EXPECT_EQ(NewMedals(level, owned).size(), c.awarded ? 1u : 0u) << c.level << " vs " << c.owned;
  }
}

TEST(StatsRulesTest, TheTimeLeftBecomesAsManyPointsAndTheClockStopsAtZero) {
  EXPECT_EQ(TimeBonusPoints(50), 50);
  EXPECT_EQ(TimeCounterRunDown(50), 0) << "under a second the clock does not move";
  EXPECT_EQ(TimeBonusPoints(4800), 4800);
  // The clock runs down by 79 less than the time left, 4800 - 79 = 4721, and never by less than 0.
  // What remains is at most 79, too little to show as a second.
  EXPECT_EQ(TimeCounterRunDown(4800), 4721);
  EXPECT_EQ(TimeCounterRunDown(79), 0);
  EXPECT_EQ(TimeCounterRunDown(80), 1);
  EXPECT_EQ(TimeBonusPoints(-5), 0);
}

TEST(StatsRulesTest, CoinRows) {
  EXPECT_EQ(LevelCoinPictures(12), 10);
  EXPECT_EQ(LevelCoinPictures(3), 3);
  EXPECT_EQ(LevelCoinPictures(-2), 0);
  struct Case {
    // The row holds at most 30 coins and closes up as it grows. The steps agree with 250 / count
    // rounded down, at most 25: 250 / 11 gives 22 and 250 / 20 gives 12. No coins must still give
    // a step, without dividing by 0.
    int32_t coins, count, step;
  } cases[] = {{0, 0, 25}, {10, 10, 25}, {11, 11, 22}, {20, 20, 12},
               {29, 29, 8}, {30, 30, 8},  {35, 30, 8}};
  for (const Case& c : cases) {
    const CoinRow row = AllCoinsRow(c.coins);
    EXPECT_EQ(row.count, c.count) << c.coins;
    EXPECT_EQ(row.step, c.step) << c.coins;
  }
}

TEST(StatsRulesTest, FadeInStartsAtHalfAndIsFullAfterFortyTicks) {
  EXPECT_EQ(StatsFadeInAlpha(0), 128);
  EXPECT_EQ(StatsFadeInAlpha(1), 131);
  // Alpha rises by about 3.2 a tick, so one tick before the end it is still just short of opaque.
  EXPECT_EQ(StatsFadeInAlpha(39), 252);
  EXPECT_EQ(StatsFadeInAlpha(40), 255);
}

}  // namespace
