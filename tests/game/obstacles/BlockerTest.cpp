// Blockers: where they may spawn, the level's limits, ageing, and all of them leaving.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/BonusTestField.h"
#include "anim/SlideShow.h"
#include "game/obstacles/BlockerBar.h"

using bonustest::BonusFieldTest;

namespace {

// Tests blockers that stand in columns of the grid: SpawnBlocker picks a column and returns it, or
// -1 if the rules or the stones forbid one, AgeBlockers counts turns and removes those that are
// due, and RemoveAllBlockers clears the level. The grid keeps the standing flags and both counts,
// while the visible bars are actors that live on for a while after their column is free. Seeds are
// fixed where a column is drawn at random.
const std::vector<std::string> kMixed = {"012012012012012", "120120120120120"};

// Scans from left to right, so the result is in ascending order. The spacing check relies on this,
// as it compares only neighbouring entries.
std::vector<int32_t> StandingColumns(PlatformGrid& grid) {
  std::vector<int32_t> columns;
  for (int32_t c = 0; c < kFieldColumns; ++c) {
    if (grid.Blockers()[static_cast<size_t>(c)].standing) columns.push_back(c);
  }
  return columns;
}

}  // namespace

TEST_F(BonusFieldTest, BlockersNeverStandAtTheEdgesNorNextToEachOther) {
  // The three values are the most spawns in a level, the most standing at once and the life in
  // turns. They are set so high here that only the placing rules end the spawning.
  const BlockerRules rules{15, 15, 32000};
  for (unsigned seed = 1; seed <= 30; ++seed) {
    DestroyAllActors();
    // The old grid still refers to bars that went with the actors, so it is replaced before the
    // next field is built.
    grid = PlatformGrid();
    Build(kMixed);
    std::srand(seed);
    int32_t spawned = 0;
    while (SpawnBlocker(grid, rules) >= 0) ++spawned;
    std::vector<int32_t> columns = StandingColumns(grid);
    ASSERT_EQ(static_cast<int32_t>(columns.size()), spawned);
    EXPECT_EQ(grid.activeBlockers, spawned);
    EXPECT_EQ(grid.blockersSpawned, spawned);
    for (size_t i = 0; i < columns.size(); ++i) {
      EXPECT_GE(columns[i], 1);
      EXPECT_LE(columns[i], 13);
      if (i > 0) {
        EXPECT_GE(columns[i] - columns[i - 1], 2) << "seed " << seed;
      }
    }
  }
}

TEST_F(BonusFieldTest, SpawningKeepsToTheLimitsAndToColumnsWithStones) {
  Build({"0120", "1201"});
  // "blockerlimit" 0 (the default) never spawns.
  EXPECT_EQ(SpawnBlocker(grid, BlockerRules{0, 5, 32000}), -1);
  std::srand(4);
  // Only columns 1-3 hold stones.
  int32_t column = SpawnBlocker(grid, BlockerRules{5, 1, 32000});
  // Column 0 holds a stone as well but is an edge, which leaves columns 1 to 3.
  EXPECT_GE(column, 1);
  EXPECT_LE(column, 3);
  BlockerBar* bar = grid.Blockers()[static_cast<size_t>(column)].bar;
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Segments().size(), 3u);  // rows + 1
  // "blockermax" 1 is reached.
  EXPECT_EQ(SpawnBlocker(grid, BlockerRules{5, 1, 32000}), -1);
  // The spawn limit counts every spawn of the level.
  RemoveAllBlockers(grid);
  // Removing them also resets the level's spawn count. That is why a limit of 1 allows one more
  // spawn and then refuses, with the maximum of 5 far from reached.
  EXPECT_EQ(grid.blockersSpawned, 0);
  EXPECT_GE(SpawnBlocker(grid, BlockerRules{1, 5, 32000}), 1);
  EXPECT_EQ(SpawnBlocker(grid, BlockerRules{1, 5, 32000}), -1);
}

TEST_F(BonusFieldTest, NoBlockerSpawnsWithOneColourLeft) {
  Build({"000B", "00"});
  // The limits would allow a spawn and the inner columns hold stones, but the black stone does not
  // count as a second colour.
  EXPECT_EQ(SpawnBlocker(grid, BlockerRules{5, 5, 32000}), -1);
}

TEST_F(BonusFieldTest, BlockersLeaveWhenTheirLifeEndsOrTheirColumnIsClear) {
  Build(kMixed);
  std::srand(8);
  int32_t first = SpawnBlocker(grid, BlockerRules{5, 5, 3});
  ASSERT_GE(first, 1);
  // After this turn 1 + 1 is still below the life of 3, so the blocker stays.
  AgeBlockers(grid);
  EXPECT_EQ(grid.activeBlockers, 1);
  AgeBlockers(grid);  // turns 2: 2 + 1 reaches the life of 3
  EXPECT_EQ(grid.activeBlockers, 0);
  EXPECT_TRUE(StandingColumns(grid).empty());

  int32_t second = SpawnBlocker(grid, BlockerRules{5, 5, 32000});
  ASSERT_GE(second, 1);
  // Emptying each row of the column makes the blocker leave at the next ageing, long before its
  // life of 32000.
  for (int32_t r = 0; r < grid.Rows(); ++r) At(r, second).SetKind(kEmpty);
  AgeBlockers(grid);
  EXPECT_EQ(grid.activeBlockers, 0);
}

TEST_F(BonusFieldTest, AllBlockersLeaveTogetherAndTheirBarsGoAway) {
  Build(kMixed);
  std::srand(2);
  while (SpawnBlocker(grid, BlockerRules{15, 3, 32000}) >= 0) {
  }
  ASSERT_EQ(grid.activeBlockers, 3);
  std::vector<BlockerBar*> bars;
  // The bars are collected first, because no column is marked as standing after the removal.
  for (int32_t c : StandingColumns(grid)) bars.push_back(grid.Blockers()[static_cast<size_t>(c)].bar);
  int before = SettledActors();
  RemoveAllBlockers(grid);
  EXPECT_EQ(grid.activeBlockers, 0);
  EXPECT_EQ(grid.blockersSpawned, 0);
  EXPECT_TRUE(StandingColumns(grid).empty());
  for (BlockerBar* bar : bars) EXPECT_TRUE(bar->Despawning());
  Tick(10);
  // Each bar with its three segments and its spider.
  EXPECT_EQ(LiveActors(), before - 3 * 5);
}
