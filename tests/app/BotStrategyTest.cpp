// The bot's choice of a move on small fields written as text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BotStrategy.h"

namespace {
// One string a row, one letter a cell: B R G Y colours 0-3, K black, h a free hook, . empty.
// Missing cells are empty.
app::BotFieldView Field(const std::vector<std::string>& rows, int current, int next) {
  app::BotFieldView v;
  v.rows = static_cast<int32_t>(rows.size());
  v.kind.fill(11);
  const std::string letters = "BRGY....Kh";
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      const size_t k = letters.find(rows[r][c]);
      v.kind[r * 15 + c] = rows[r][c] == '.' || k == std::string::npos ? 11 : static_cast<int32_t>(k);
    }
  }
  v.currentKind = current;
  v.nextKind = next;
  return v;
}

int32_t CellOf(int row, int column) { return row * 15 + column; }
}  // namespace

TEST(BotStrategy, TakesTheLargestBurst) {
  // Red on row 0's hook bursts three; red on row 3's hook, or swapped in above it, four.
  const auto v = Field({"RRh", "GBh", "BGh", "GRRRh"}, 1, 1);
  const app::BotMove m = app::ChooseMove(v);
  EXPECT_TRUE(m.bursts);
  EXPECT_EQ(app::BurstSize(v, m.cell, 1, 0), 4);
  EXPECT_EQ(app::BurstSize(v, CellOf(0, 2), 1, 0), 3);
  EXPECT_EQ(app::BurstSize(v, CellOf(1, 2), 1, 0), 0);
}

TEST(BotStrategy, SwapsWhenOnlyASwapBursts) {
  // No hook bursts with red, but red swapped in for the green at (0, 1) joins R . R.
  const auto v = Field({"RGRh", "BGh"}, 1, 1);
  const app::BotMove m = app::ChooseMove(v);
  EXPECT_TRUE(m.bursts);
  EXPECT_EQ(m.cell, CellOf(0, 1));
  EXPECT_FALSE(m.exchangeFirst);
}

TEST(BotStrategy, WithoutABurstPlacesFarFromTheRightEnd) {
  const auto v = Field({"BGBGBGBGBh", "GBh", "BGBGBh"}, 3, 3);
  const app::BotMove m = app::ChooseMove(v);
  EXPECT_FALSE(m.bursts);
  EXPECT_EQ(m.cell, CellOf(1, 2));
}

TEST(BotStrategy, ExchangesTheGunStonesWhenTheNextOneBursts) {
  const auto v = Field({"GGh", "KKh"}, 1, 2);
  const app::BotMove m = app::ChooseMove(v);
  EXPECT_TRUE(m.bursts);
  EXPECT_TRUE(m.exchangeFirst);
  EXPECT_EQ(m.cell, CellOf(0, 2));
}

TEST(BotStrategy, NeverClicksWhatTheGameRefuses) {
  // The only bursting cells are refused: the hook's column is blocked, the green to swap is
  // frozen, and black stones never swap. The bot falls back on the free hook of row 2.
  auto v = Field({"RRh", "KGK", "YBYBh"}, 1, 1);
  v.blocked[2] = true;
  v.ice[CellOf(1, 1)] = true;
  const app::BotMove m = app::ChooseMove(v);
  EXPECT_FALSE(m.bursts);
  EXPECT_EQ(m.cell, CellOf(2, 4));
}

TEST(BotStrategy, UsesARowBonusEvenAlone) {
  auto v = Field({"BGBGh", "GBh"}, 1, 1);
  v.currentBonus = 8;  // the row bonus bursts alone and takes the row
  const app::BotMove m = app::ChooseMove(v);
  EXPECT_TRUE(m.bursts);
  EXPECT_EQ(m.cell / 15, 0);  // on the longer row, where it takes the most
}

TEST(BotStrategy, StonesInABasketOnlyJoinTheirBasket) {
  auto v = Field({"RRh"}, 1, 1);
  v.basket[CellOf(0, 0)] = 1;
  v.basket[CellOf(0, 1)] = 1;
  EXPECT_EQ(app::BurstSize(v, CellOf(0, 2), 1, 0), 0);
  v.basket.fill(0);
  EXPECT_EQ(app::BurstSize(v, CellOf(0, 2), 1, 0), 3);
}

TEST(BotStrategy, AFieldWithoutAPossibleMoveGivesNone) {
  const auto v = Field({"KKK", "..."}, 1, 1);
  EXPECT_EQ(app::ChooseMove(v).cell, -1);
}
