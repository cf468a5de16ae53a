// The bonus drop rule: owned levels, the period and armed flags, the per-level limits with
// the first-coin tip, and what a bonus level gives (power, frequency, effect number).
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/bonuses/BonusDrop.h"

namespace {

// Builds rules that own just the listed bonuses. The other fields keep their defaults, so a test
// sets only the limits and field size it depends on.
BonusDropRules RulesOwning(std::initializer_list<std::pair<BonusKind, int32_t>> owned) {
  BonusDropRules rules;
  // -1 marks a bonus as not owned. Every entry is filled first, because the loop below writes only
  // the listed ones.
  rules.levels.fill(-1);
  for (auto [bonus, level] : owned) rules.levels[static_cast<size_t>(bonus)] = level;
  return rules;
}

}  // namespace

TEST(BonusLevelTest, PowerFrequencyAndEffectNumberFollowTheLevel) {
  struct Case {
    BonusKind bonus;
    int32_t level, power, frequency, effect;
  };
  // The levels run in groups of three. Power rises by one per group, while frequency goes 2, 3, 4
  // within a group and starts again: level 6 gives power 1 and frequency 4, level 7 gives power 2
  // and frequency 2. The effect number is power plus one, so kBonusCluster at level 9 counts as
  // level 10 and gets 4.
  const Case cases[] = {
      {kBonusBombVer, 1, 0, 2, 1}, {kBonusBombVer, 3, 0, 4, 1}, {kBonusBombVer, 4, 1, 2, 2},
      {kBonusMoln, 6, 1, 4, 2},    {kBonusBombX, 7, 2, 2, 3},   {kBonusMolnColor, 9, 2, 4, 3},
      // The super bonuses count one level up for their effect.
      {kBonusCol, 1, 0, 2, 1},     {kBonusRow, 3, 0, 4, 2},     {kBonusCluster, 9, 2, 4, 4},
      // Below level 1 (not owned) the effect number stays 1.
      {kBonusBombHor, 0, 0, 1, 1}, {kBonusBombHor, -1, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "bonus " << c.bonus << " level " << c.level);
    EXPECT_EQ(BonusPower(c.level), c.power);
    EXPECT_EQ(BonusFrequency(c.level), c.frequency);
    EXPECT_EQ(BonusEffectNumber(c.bonus, c.level), c.effect);
  }
}

TEST(BonusDropTest, NothingDropsWhenNoBonusIsOwned) {
  std::srand(7);
  // Level 0 counts as not owned, just like -1.
  for (int32_t level : {-1, 0}) {
    BonusDropRules rules;
    rules.levels.fill(level);
    // The limits are set high so that they cannot be the reason nothing drops.
    rules.coinsMax = rules.lifesMax = rules.iceMax = 100;
    BonusDropBook book;
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(DrawBonusDrop(rules, book), kBonusNone);
    // A draw that gives nothing still advances the generation, which is what the period is
    // measured against.
    EXPECT_EQ(book.generation, 2000);
    EXPECT_EQ(book.tipToShow, 0);
  }
}

TEST(BonusDropTest, PeriodOfOneGivesEveryStoneTheFirstOwnedBonus) {
  // rows 1, startcolmax 1, level 1 (frequency 2): period 2 / 2 = 1, m is always 0.
  BonusDropRules rules = RulesOwning({{kBonusMoln, 1}, {kBonusBombHor, 1}, {kBonusIce, 1}});
  rules.rows = 1;
  rules.startColMax = 1;
  ASSERT_EQ(DropPeriod(1, 1, BonusFrequency(1)), 1);
  BonusDropBook book;
  for (int i = 0; i < 50; ++i) {
    // kBonusMoln comes first in the list above, yet kBonusBombHor wins: the order of the kinds
    // decides, not the order in which they were listed.
    ASSERT_EQ(DrawBonusDrop(rules, book), kBonusBombHor);
    for (bool armed : book.armed) ASSERT_FALSE(armed);
  }
}

TEST(BonusDropTest, EachPeriodDropsOnceAndTheMultipleCatchesAMissedDrop) {
  // Period (2 * 3 * 4) / 2 = 12; within one period the bonus drops at most once between the
  // multiples, and at a multiple exactly when it has not dropped in between.
  BonusDropRules rules = RulesOwning({{kBonusBombT, 1}});
  rules.rows = 3;
  rules.startColMax = 4;
  const int32_t period = DropPeriod(3, 4, 2);
  ASSERT_EQ(period, 12);
  for (unsigned seed : {1u, 2u, 3u, 99u}) {
    std::srand(seed);
    BonusDropBook book;
    int32_t dropsInWindow = 0;
    int32_t total = 0;
    for (int32_t g = 1; g <= period * 40; ++g) {
      bool dropped = DrawBonusDrop(rules, book) == kBonusBombT;
      total += dropped;
      if (g % period == 0) {
        // A drop at generation 5 means generation 12 must give nothing; if generations 1 to 11
        // gave nothing, 12 must drop. The check has to come before the window's count is reset.
        ASSERT_EQ(dropped, dropsInWindow == 0) << "seed " << seed << " generation " << g;
        ASSERT_FALSE(book.armed[2]);
        dropsInWindow = 0;
      } else {
        dropsInWindow += dropped;
        ASSERT_LE(dropsInWindow, 1) << "seed " << seed << " generation " << g;
      }
    }
    // 480 draws make 40 windows of 12 with one drop each, so the total is the same for every seed
    // although the places of the drops may differ.
    EXPECT_EQ(total, 40);
  }
}

TEST(BonusDropTest, AFieldTooSmallForAPeriodDropsNothing) {
  BonusDropRules rules = RulesOwning({{kBonusBombVer, 3}});
  // With no columns the period's product is 0 whatever the number of rows, and the draw has to
  // cope with that by returning no bonus.
  rules.startColMax = 0;
  BonusDropBook book;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(DrawBonusDrop(rules, book), kBonusNone);
}

TEST(BonusDropTest, CoinLifeAndIceDropsStopAtTheLevelsLimits) {
  struct Case {
    BonusKind bonus;
    int32_t coinsMax, lifesMax, iceMax, expected;
  };
  // Defaults: one coin bonus, no life bonus per level.
  const Case cases[] = {
      {kBonusCoins, 1, 0, 0, 1}, {kBonusCoins, 3, 0, 0, 3}, {kBonusLife, 1, 0, 0, 0},
      {kBonusLife, 1, 2, 0, 2},  {kBonusIce, 1, 0, 0, 0},   {kBonusIce, 1, 0, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "bonus " << c.bonus);
    BonusDropRules rules = RulesOwning({{c.bonus, 1}});
    rules.rows = 1;
    // One row and one column at level 1 give a period of 1, so the bonus comes up on all 30 draws
    // and only the limit can hold the count down.
    rules.startColMax = 1;
    rules.coinsMax = c.coinsMax;
    rules.lifesMax = c.lifesMax;
    rules.iceMax = c.iceMax;
    BonusDropBook book;
    int32_t drops = 0;
    for (int i = 0; i < 30; ++i) drops += DrawBonusDrop(rules, book) == c.bonus;
    EXPECT_EQ(drops, c.expected);
    // The sum also shows that refused drops are not counted and that the counters of the other two
    // kinds stay at 0.
    EXPECT_EQ(book.coinDrops + book.lifeDrops + book.iceDrops, c.expected);
  }
}

TEST(BonusDropTest, TheFirstCoinAsksForItsTipOnceUnlessShownOrAnotherWaits) {
  BonusDropRules rules = RulesOwning({{kBonusCoins, 1}});
  rules.rows = 1;
  rules.startColMax = 1;
  BonusDropBook book;
  EXPECT_EQ(DrawBonusDrop(rules, book), kBonusCoins);
  EXPECT_EQ(book.tipToShow, 1);

  BonusDropBook waiting;
  // A tip already waiting must not be overwritten by the coin's, which is number 1. Each case
  // takes a new book so that its draw is again the first coin.
  waiting.tipToShow = 2;
  DrawBonusDrop(rules, waiting);
  EXPECT_EQ(waiting.tipToShow, 2);

  rules.coinTipShown = true;
  BonusDropBook shown;
  DrawBonusDrop(rules, shown);
  EXPECT_EQ(shown.tipToShow, 0);
  // A coin refused by the limit asks for nothing.
  rules.coinTipShown = false;
  rules.coinsMax = 0;
  BonusDropBook refused;
  EXPECT_EQ(DrawBonusDrop(rules, refused), kBonusNone);
  EXPECT_EQ(refused.tipToShow, 0);
}

TEST(BonusDropTest, StoredSuperBonusIsTakenClusterFirstThenRowThenColumn) {
  BonusLevels levels;
  levels.fill(-1);
  levels[kBonusCol] = 1;
  levels[kBonusRow] = 2;
  levels[kBonusCluster] = 1;
  EXPECT_TRUE(HoldsStoredSuperBonus(levels));
  EXPECT_EQ(TakeStoredSuperBonus(levels), kBonusCluster);
  EXPECT_EQ(levels[kBonusCluster], 0);
  EXPECT_EQ(TakeStoredSuperBonus(levels), kBonusRow);
  // The level was 2, so taking the bonus clears it to 0 and does not count it down by one.
  EXPECT_EQ(levels[kBonusRow], 0);
  EXPECT_EQ(TakeStoredSuperBonus(levels), kBonusCol);
  // All three levels are now 0 rather than -1, and that also counts as holding nothing.
  EXPECT_FALSE(HoldsStoredSuperBonus(levels));
  EXPECT_EQ(TakeStoredSuperBonus(levels), kBonusNone);
}
