// Bonus effects on small fields: each bomb's reach, chains, basket walls, the line and
// cluster bonuses, lightning draws, the ice bonus and the rewards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "game/BonusTestField.h"
#include "game/bonuses/BonusEffects.h"
#include "game/bonuses/BonusMatchLink.h"
#include "game/obstacles/Ice.h"
#include "game/rules/Matching.h"

using bonustest::BonusFieldTest;
using bonustest::Group;
using bonustest::Rewards;
using Cells = std::set<std::pair<int32_t, int32_t>>;

namespace {

// Seven full rows; neighbouring places never share a colour.
const std::vector<std::string> kFull = {
    "012345670123456", "123456701234567", "234567012345670", "345670123456701",
    "456701234567012", "567012345670123", "670123456701234",
};

class BonusEffectsTest : public BonusFieldTest {
 protected:
  // Applies the bonus of a one-stone group at (row, column) and returns the cells it added.
  std::vector<std::pair<int32_t, int32_t>> Burst(int32_t row, int32_t column, BonusKind bonus,
                                                 int32_t level) {
    levels.fill(-1);
    levels[static_cast<size_t>(bonus)] = level;
    At(row, column).SetBonus(bonus);
    group = Group();
    group.Seed(grid.Cell(row, column));
    BonusContext context{grid, rewards, levels, icePower};
    BonusGroup view = group.View();
    ApplyGroupBonuses(context, view);
    return group.Added();
  }
  static Cells AsSet(const std::vector<std::pair<int32_t, int32_t>>& cells) {
    return Cells(cells.begin(), cells.end());
  }

  BonusLevels levels{};
  Rewards rewards;
  Group group;
  int32_t icePower = 2;
};

}  // namespace

TEST_F(BonusEffectsTest, EachBombReachesOneCellAtPowerZeroAndThreeAtPowerTwo) {
  struct Case {
    BonusKind bonus;
    int32_t level;
    int32_t row, column;
    Cells expected;
  };
  const Case cases[] = {
      {kBonusBombVer, 1, 3, 7, {{2, 7}, {4, 7}}},
      {kBonusBombVer, 7, 3, 7, {{2, 7}, {4, 7}, {1, 7}, {5, 7}, {0, 7}, {6, 7}}},
      {kBonusBombHor, 3, 3, 7, {{3, 6}, {3, 8}}},
      {kBonusBombHor, 9, 3, 7, {{3, 6}, {3, 8}, {3, 5}, {3, 9}, {3, 4}, {3, 10}}},
      {kBonusBombT, 1, 3, 7, {{2, 7}, {4, 7}, {3, 6}, {3, 8}}},
      {kBonusBombT, 7, 3, 7, {{2, 7}, {4, 7}, {3, 6}, {3, 8}, {1, 7}, {5, 7}, {3, 5}, {3, 9},
                              {0, 7}, {6, 7}, {3, 4}, {3, 10}}},
      {kBonusBombX, 1, 3, 7, {{2, 6}, {4, 8}, {4, 6}, {2, 8}}},
      {kBonusBombX, 7, 3, 7, {{2, 6}, {4, 8}, {4, 6}, {2, 8}, {1, 5}, {5, 9}, {5, 5}, {1, 9},
                              {0, 4}, {6, 10}, {6, 4}, {0, 10}}},
      // At the field's corner the reach is cut off.
      {kBonusBombX, 7, 0, 0, {{1, 1}, {2, 2}, {3, 3}}},
      {kBonusBombT, 7, 0, 14, {{1, 14}, {2, 14}, {3, 14}, {0, 13}, {0, 12}, {0, 11}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "bonus " << c.bonus << " level " << c.level);
    DestroyAllActors();
    Build(kFull);
    EXPECT_EQ(AsSet(Burst(c.row, c.column, c.bonus, c.level)), c.expected);
  }
}

TEST_F(BonusEffectsTest, BombsTakeBlackStonesAndSkipEmptyPlaces) {
  Build({"0B1", ".2.", "...", "3"});
  // Vertical bomb at (1, 1) power 2: (0, 1) black is taken, (2, 1) and (3, 1) are empty.
  EXPECT_EQ(Burst(1, 1, kBonusBombVer, 7), (std::vector<std::pair<int32_t, int32_t>>{{0, 1}}));
}

TEST_F(BonusEffectsTest, AStoneAddedByABombBringsItsOwnBonus) {
  Build(kFull);
  At(2, 7).SetBonus(kBonusBombHor);
  // The vertical bomb adds (2, 7) first; its horizontal bomb follows before (4, 7).
  EXPECT_EQ(Burst(3, 7, kBonusBombVer, 1),
            (std::vector<std::pair<int32_t, int32_t>>{{2, 7}, {2, 6}, {2, 8}, {4, 7}}));
}

TEST_F(BonusEffectsTest, OnlyTheMembersFoundBringTheirBonusOnce) {
  Build(kFull);
  // A group of two found members; the second's bomb hits a cell the first already added.
  At(3, 8).SetBonus(kBonusBombVer);
  levels.fill(-1);
  levels[kBonusBombVer] = 1;
  At(3, 7).SetBonus(kBonusBombVer);
  group.Seed(grid.Cell(3, 7));
  group.Seed(grid.Cell(3, 8));
  BonusContext context{grid, rewards, levels, icePower};
  BonusGroup view = group.View();
  ApplyGroupBonuses(context, view);
  EXPECT_EQ(group.Added(2),
            (std::vector<std::pair<int32_t, int32_t>>{{2, 7}, {4, 7}, {2, 8}, {4, 8}}));
}

TEST_F(BonusEffectsTest, BombsDoNotCrossABasketWall) {
  Build(kFull);
  MakeBasket(3, 8);
  // From outside: the horizontal bomb at (3, 7) stops at the basket, left side untouched.
  EXPECT_EQ(AsSet(Burst(3, 7, kBonusBombHor, 7)), (Cells{{3, 6}, {3, 5}, {3, 4}}));
  // From inside: the basket's middle stone reaches only its two neighbours in the basket.
  EXPECT_EQ(AsSet(Burst(3, 9, kBonusBombT, 7)), (Cells{{3, 8}, {3, 10}}));
}

TEST_F(BonusEffectsTest, ColumnBonusClearsTheColumnOutsideAndTheBasketRowInside) {
  Build(kFull);
  EXPECT_EQ(AsSet(Burst(2, 4, kBonusCol, 1)),
            (Cells{{0, 4}, {1, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}}));
  DestroyAllActors();
  grid.baskets.clear();
  Build(kFull);
  MakeBasket(2, 3);
  EXPECT_EQ(AsSet(Burst(2, 4, kBonusCol, 1)), (Cells{{2, 3}, {2, 5}}));
}

TEST_F(BonusEffectsTest, RowAndClusterBonusesCoverTheirWholeArea) {
  Build(kFull);
  Cells row;
  for (int32_t c = 0; c < kFieldColumns; ++c) {
    if (c != 6) row.insert({4, c});
  }
  EXPECT_EQ(AsSet(Burst(4, 6, kBonusRow, 1)), row);

  DestroyAllActors();
  Build(kFull);
  auto cluster = Burst(3, 7, kBonusCluster, 1);
  Cells square;
  for (int32_t r = 1; r <= 5; ++r) {
    for (int32_t c = 5; c <= 9; ++c) {
      if (r != 3 || c != 7) square.insert({r, c});
    }
  }
  EXPECT_EQ(cluster.size(), 24u);
  EXPECT_EQ(AsSet(cluster), square);
  // Clipped at the top-left corner: 3 x 3 minus the stone itself.
  DestroyAllActors();
  Build(kFull);
  EXPECT_EQ(Burst(0, 0, kBonusCluster, 1).size(), 8u);
}

TEST_F(BonusEffectsTest, LightningTakesAllCandidatesWhenThereAreTooFew) {
  // Level 7: power 2 wants 4 stones; only two stand outside the group and the basket.
  Build({"01.......012", "1"});
  MakeBasket(0, 9);
  std::srand(5);
  EXPECT_EQ(AsSet(Burst(0, 0, kBonusMoln, 7)), (Cells{{0, 1}, {1, 0}}));
  EXPECT_EQ(At(0, 1).lightningMark, 1);
  EXPECT_EQ(At(1, 0).lightningMark, 1);
  EXPECT_EQ(At(0, 9).lightningMark, 0);
}

TEST_F(BonusEffectsTest, LightningStrikesPowerPlusTwoDistinctStones) {
  for (unsigned seed : {1u, 2u, 3u}) {
    DestroyAllActors();
    Build(kFull);
    std::srand(seed);
    auto struck = Burst(3, 7, kBonusMoln, 4);  // power 1: three stones
    ASSERT_EQ(struck.size(), 3u);
    EXPECT_EQ(AsSet(struck).size(), 3u);
    for (auto [r, c] : struck) EXPECT_EQ(At(r, c).lightningMark, 1);
  }
}

TEST_F(BonusEffectsTest, ColourLightningStrikesOnlyTheStonesOfItsKind) {
  Build({"0120", "2010", "...0"});
  std::srand(11);
  // Kind 0 at (0, 0): the other kind-0 stones are (0, 3), (1, 1), (1, 3), (2, 3); power 0
  // strikes two of them.
  auto struck = Burst(0, 0, kBonusMolnColor, 1);
  ASSERT_EQ(struck.size(), 2u);
  for (auto [r, c] : struck) {
    EXPECT_EQ(At(r, c).Kind(), 0);
    EXPECT_EQ(At(r, c).lightningMark, 2);
  }
}

TEST_F(BonusEffectsTest, LightningFromInsideABasketStrikesNothing) {
  Build({"012345"});
  MakeBasket(0, 0);
  std::srand(3);
  EXPECT_TRUE(Burst(0, 1, kBonusMoln, 9).empty());
  for (int32_t c = 3; c < 6; ++c) EXPECT_EQ(At(0, c).lightningMark, 0);
}

TEST_F(BonusEffectsTest, LifeAndCoinBonusesGiveTheirRewardsAndAddNoCells) {
  Build(kFull);
  EXPECT_TRUE(Burst(3, 3, kBonusLife, 3).empty());
  EXPECT_TRUE(Burst(3, 5, kBonusCoins, 3).empty());
  EXPECT_EQ(rewards.lives, 1);
  EXPECT_EQ(rewards.bonusPoints, 10);
  EXPECT_EQ(rewards.coins, 3);
}

TEST_F(BonusEffectsTest, IceBonusCoversFreeColourStonesAroundIt) {
  // Around (1, 2): a black stone, a basket and an iced stone are not candidates, nor the
  // group's own stones; column 5 is outside the square.
  Build({"0B1230", "123012", "230120"});
  MakeBasket(2, 0);
  ASSERT_NE(AddIce(grid, grid.Cell(0, 2)), nullptr);
  icePower = 9;
  EXPECT_TRUE(Burst(1, 2, kBonusIce, 3).empty());
  Cells iced;
  for (Platform* p : grid.Platforms()) {
    if (p->Ice() && !(p->Cell().row == 0 && p->Cell().column == 2)) {
      iced.insert({p->Cell().row, p->Cell().column});
    }
  }
  EXPECT_EQ(iced, (Cells{{0, 0}, {0, 3}, {0, 4}, {1, 0}, {1, 1}, {1, 3}, {1, 4}, {2, 3}, {2, 4}}));
  EXPECT_EQ(grid.ices.size(), 10u);

  // With "icepower" 2 only two of the candidates get ice.
  DestroyAllActors();
  grid.ices.clear();
  grid.baskets.clear();
  Build(kFull);
  icePower = 2;
  Burst(3, 7, kBonusIce, 3);
  EXPECT_EQ(grid.ices.size(), 2u);
}

TEST_F(BonusEffectsTest, TheMatchPassTakesTheBombsCellsButNotTheBasketsThroughTheLink) {
  Build({"000.", "1111", "2222"});
  MakeBasket(2, 0);
  At(0, 0).SetMoveMark(2);  // the player's stone makes the group mixed
  At(0, 1).SetBonus(kBonusBombVer);
  At(0, 2).SetBonus(kBonusLife);
  levels.fill(-1);
  levels[kBonusBombVer] = 7;
  BonusMatchLink link(rewards, levels, icePower);
  MatchResult result = FindMatches(grid, &link);
  ASSERT_TRUE(result.any);
  // The group of three plus (1, 1); the basket's (2, 1) stays behind its wall.
  Cells burst;
  for (int32_t i = 0; i < kFieldCells; ++i) {
    if (result.toBurst[static_cast<size_t>(i)]) burst.insert({i / kFieldColumns, i % kFieldColumns});
  }
  EXPECT_EQ(burst, (Cells{{0, 0}, {0, 1}, {0, 2}, {1, 1}}));
  EXPECT_EQ(rewards.lives, 1);
}
