// Baskets: where they may be placed, how they follow their first platform, and opening.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/BonusTestField.h"
#include "anim/SlideShow.h"
#include "game/obstacles/Basket.h"
#include "game/obstacles/Ice.h"

using bonustest::BonusFieldTest;

TEST_F(BonusFieldTest, ABasketNeverHoldsThreeStonesOfOneColour) {
  // Only (0, 1) starts a mixed run of three colour stones: 000 and 111 are refused, and the
  // black stone and the hook end the row.
  Build({"0001B11H"});
  Basket* basket = PlaceBasket(grid);
  ASSERT_NE(basket, nullptr);
  EXPECT_EQ(basket->Cell(), grid.Cell(0, 1));
  EXPECT_EQ(At(0, 1).Basket(), basket);
  EXPECT_FALSE(At(0, 1).BasketTail());
  EXPECT_TRUE(At(0, 2).BasketTail());
  EXPECT_TRUE(At(0, 3).BasketTail());
  EXPECT_EQ(At(0, 0).Basket(), nullptr);
  ASSERT_EQ(basket->Shows().size(), 6u);
  EXPECT_EQ(basket->Shows()[0]->sprite.Layer(), kBasketBackLayer);
  EXPECT_EQ(basket->Shows()[1]->sprite.Layer(), kBasketFrontLayer);
  EXPECT_EQ(basket->Shows()[4]->sprite.X(), static_cast<float>(AttachmentX(3)));
  // No other place is left.
  EXPECT_EQ(PlaceBasket(grid), nullptr);
  EXPECT_EQ(grid.baskets.size(), 1u);
}

TEST_F(BonusFieldTest, BasketsStayOutOfNeighbouringRowsAndFiveColumnsApart) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    DestroyAllActors();
    grid.baskets.clear();
    std::srand(seed);
    std::vector<std::string> rows;
    for (int r = 0; r < 11; ++r) {
      std::string row;
      for (int c = 0; c < kFieldColumns; ++c) row += static_cast<char>('0' + std::rand() % 3);
      rows.push_back(row);
    }
    Build(rows);
    std::vector<CellIndex> placed;
    while (Basket* basket = PlaceBasket(grid)) placed.push_back(basket->Cell());
    ASSERT_FALSE(placed.empty());
    for (size_t i = 0; i < placed.size(); ++i) {
      CellIndex a = placed[i];
      StoneKind k = grid.KindAt(a.row, a.column);
      EXPECT_FALSE(grid.KindAt(a.row, a.column + 1) == k && grid.KindAt(a.row, a.column + 2) == k);
      for (size_t j = i + 1; j < placed.size(); ++j) {
        CellIndex b = placed[j];
        EXPECT_NE(std::abs(a.row - b.row), 1) << "seed " << seed;
        if (a.row == b.row) {
          EXPECT_GE(std::abs(a.column - b.column), 5) << "seed " << seed;
        }
      }
    }
  }
}

TEST_F(BonusFieldTest, ABasketMovesWithItsFirstPlatformOnly) {
  Build({"01201", "....."});
  Basket* basket = MakeBasket(0, 0);
  At(0, 2).ShiftRight();  // a tail moving does not carry the basket
  EXPECT_EQ(basket->Cell(), grid.Cell(0, 0));
  Tick(30);
  At(0, 0).DropDown(1);
  EXPECT_EQ(basket->Cell(), grid.Cell(1, 0));
  Tick(20);
  EXPECT_EQ(basket->Shows()[2]->sprite.X(), static_cast<float>(AttachmentX(1)));
  EXPECT_EQ(basket->Shows()[2]->sprite.Y(), static_cast<float>(AttachmentY(1)));
}

TEST_F(BonusFieldTest, ClearingTheFirstPlatformOpensTheBasket) {
  Build({"0120"});
  Basket* basket = MakeBasket(0, 0);
  int before = SettledActors();
  At(0, 1).ClearLinks();  // a tail: the basket stays
  EXPECT_EQ(grid.baskets.size(), 1u);
  EXPECT_FALSE(basket->Opening());
  At(0, 0).ClearLinks();
  EXPECT_TRUE(grid.baskets.empty());
  EXPECT_TRUE(basket->Opening());
  EXPECT_EQ(basket->Pending(), 6);
  Tick(kBasketOpenTicks + 2);
  // Basket and pieces gone; the three effects were born after the count.
  EXPECT_EQ(LiveActors(), before - 7);
}

TEST_F(BonusFieldTest, ARestoredBasketTakesItsPlacesOrNothing) {
  Build({"012", "01"});
  EXPECT_EQ(AttachBasket(grid, grid.Cell(0, 13)), nullptr);  // would leave the row
  Basket* basket = AttachBasket(grid, grid.Cell(0, 0));
  ASSERT_NE(basket, nullptr);
  EXPECT_EQ(grid.baskets.size(), 1u);
  EXPECT_FALSE(At(0, 0).BasketTail());
  EXPECT_EQ(At(0, 2).Basket(), basket);
  EXPECT_TRUE(At(0, 2).BasketTail());
}

TEST(BasketPartTest, PartsAreFirstMiddleAndLast) {
  EXPECT_EQ(BasketPart(0, 3), 0);
  EXPECT_EQ(BasketPart(1, 3), 1);
  EXPECT_EQ(BasketPart(2, 3), 2);
}
