// The store's rules: prices and what can be bought, one worn item per group, bottles and
// their locks, the one big bottle, and apply against cancel.
#include <gtest/gtest.h>

#include "config/GameConfig.h"
#include "progress/StoreVisit.h"

namespace {

StorePrices Prices() {
  StorePrices p;
  for (auto& bottle : p.small) {
    for (size_t l = 0; l < bottle.size(); ++l) bottle[l] = static_cast<int32_t>(l) + 3;  // 3..11
  }
  p.big = {30, 30, 40};
  p.wear = {15, 15, 15, 10, 10, 10, 5, 5, 5};
  return p;
}

PlayerRecord Player() {
  PlayerRecord p;
  p.bonusStatus = {-1, 0, 2, -1, 9, -1, -1, 0, 0, 0, 3, 3, 3};
  p.bottlePercents = {100, 100, 99, 100, 100, 40, 100, 100, 100};
  return p;
}

TEST(StoreVisitTest, CoinsEqualToThePriceBuyAndOneLessDoesNot) {
  const PlayerRecord p = Player();
  // Bottle 0 stands at level 0: its next level (1) costs 3. Wear item 1 costs 15.
  StoreVisit exact(p, 3, Prices());
  EXPECT_TRUE(exact.BottleUsable(0));
  StoreVisit short1(p, 2, Prices());
  EXPECT_EQ(short1.CheckBottle(0), StoreRefusal::kTooFewCoins);
  EXPECT_EQ(short1.BuyBottle(0), StoreRefusal::kTooFewCoins);
  EXPECT_EQ(short1.Coins(), 2);
  EXPECT_EQ(short1.BottleLevel(0), 0);
  EXPECT_TRUE(StoreVisit(p, 15, Prices()).WearEnabled(1));
  StoreVisit poor(p, 14, Prices());
  EXPECT_FALSE(poor.WearEnabled(1));
  EXPECT_EQ(poor.PutOn(1), StoreRefusal::kTooFewCoins);
  EXPECT_FALSE(poor.Worn(1));
  EXPECT_EQ(poor.Coins(), 14);
}

TEST(StoreVisitTest, SmallBottlesClimbNineLevelsAtTheirOwnPrices) {
  StoreVisit v(Player(), 1000, Prices());
  int32_t spent = 0;
  for (int32_t level = 1; level <= 9; ++level) {
    EXPECT_EQ(v.NextBottlePrice(0), level + 2) << "level " << level;
    spent += v.NextBottlePrice(0);
    ASSERT_EQ(v.BuyBottle(0), StoreRefusal::kNone);
    EXPECT_EQ(v.BottleLevel(0), level);
  }
  EXPECT_EQ(v.Coins(), 1000 - spent);
  EXPECT_EQ(v.BuyBottle(0), StoreRefusal::kBottleFull);
  EXPECT_EQ(v.Coins(), 1000 - spent);
  // Bottle 3 came at level 9 already; bottle 2 is locked.
  EXPECT_EQ(v.CheckBottle(3), StoreRefusal::kBottleFull);
  EXPECT_EQ(v.CheckBottle(2), StoreRefusal::kBottleLocked);
  EXPECT_EQ(v.BuyBottle(2), StoreRefusal::kBottleLocked);
}

TEST(StoreVisitTest, OnlyOneBigBottleCanBeOwned) {
  StoreVisit v(Player(), 100, Prices());
  EXPECT_FALSE(v.BigBottleOwned());
  ASSERT_EQ(v.BuyBottle(7), StoreRefusal::kNone);
  EXPECT_EQ(v.Coins(), 70);
  EXPECT_EQ(v.BuyBottle(7), StoreRefusal::kBottleFull);
  EXPECT_EQ(v.BuyBottle(6), StoreRefusal::kSecondBigBottle);
  EXPECT_EQ(v.BuyBottle(8), StoreRefusal::kSecondBigBottle);
  EXPECT_EQ(v.Coins(), 70);
  // A later visit sees the big bottle owned: the other two stay closed.
  PlayerRecord after = Player();
  v.ApplyTo(after);
  StoreVisit later(after, 100, Prices());
  EXPECT_TRUE(later.BigBottleOwned());
  EXPECT_EQ(later.CheckBottle(6), StoreRefusal::kSecondBigBottle);
}

TEST(StoreVisitTest, PuttingOnReplacesTheGroupsItemAndRefundsIt) {
  PlayerRecord p = Player();
  p.wornItems = {0, -1, 8};  // kaska and boots worn since an earlier visit
  StoreVisit v(p, 20, Prices());
  std::vector<int32_t> takenOff;
  ASSERT_EQ(v.PutOn(1, [&](int32_t item) { takenOff.push_back(item); }), StoreRefusal::kNone);
  EXPECT_EQ(takenOff, std::vector<int32_t>{0});
  // 20 + 15 back for the kaska - 15 for the hat.
  EXPECT_EQ(v.Coins(), 20);
  EXPECT_FALSE(v.Worn(0));
  EXPECT_TRUE(v.Worn(1));
  EXPECT_EQ(v.PutOn(1), StoreRefusal::kAlreadyWorn);
  // Taking off what was worn when the store opened gives its price back.
  ASSERT_EQ(v.TakeOff(8), StoreRefusal::kNone);
  EXPECT_EQ(v.Coins(), 25);
  EXPECT_EQ(v.TakeOff(8), StoreRefusal::kNotWorn);
  EXPECT_EQ(v.Coins(), 25);
  EXPECT_EQ(v.PutOn(12), StoreRefusal::kNoSuchGoods);
}

TEST(StoreVisitTest, AnItemDearerThanTheCoinsIsRefusedAndTakesNothingOff) {
  // With 10 coins the hat (15) stays out of reach; the kaska is not taken off for it.
  PlayerRecord p = Player();
  p.wornItems = {0, -1, -1};
  StoreVisit v(p, 10, Prices());
  EXPECT_EQ(v.PutOn(1), StoreRefusal::kTooFewCoins);
  EXPECT_TRUE(v.Worn(0)) << "a refused change takes nothing off";
  EXPECT_EQ(v.Coins(), 10);
}

TEST(StoreVisitTest, BottlesOpenWhenTheirProgressReachesExactlyAHundred) {
  PlayerRecord p = Player();
  UnlockFilledBottles(p);
  EXPECT_EQ(p.bonusStatus[BonusStatusSlot(2)], -1) << "99 % stays locked";
  EXPECT_EQ(p.bonusStatus[BonusStatusSlot(5)], -1) << "40 % stays locked";
  EXPECT_EQ(p.bonusStatus[BonusStatusSlot(0)], 0) << "100 % opens at level 0";
  EXPECT_EQ(p.bonusStatus[BonusStatusSlot(1)], 2) << "an open bottle keeps its level";
  EXPECT_EQ(p.bonusStatus[BonusStatusSlot(6)], 0);
  EXPECT_EQ(p.bonusStatus[10], 3) << "the game's positions stay";
}

TEST(StoreVisitTest, OnlyApplyReachesThePlayer) {
  const PlayerRecord before = Player();
  PlayerRecord p = before;
  StoreVisit v(p, 50, Prices());
  ASSERT_EQ(v.BuyBottle(0), StoreRefusal::kNone);
  ASSERT_EQ(v.PutOn(4), StoreRefusal::kNone);
  ASSERT_EQ(v.PutOn(1), StoreRefusal::kNone);
  // Cancel: the visit is dropped; the record is what it was.
  EXPECT_EQ(p.bonusStatus, before.bonusStatus);
  EXPECT_EQ(p.wornItems, before.wornItems);
  v.ApplyTo(p);
  EXPECT_EQ(p.wornItems, (std::array<int32_t, 3>{1, 4, -1}));
  EXPECT_EQ(p.bonusStatus[BonusStatusSlot(0)], 1);
  EXPECT_EQ(p.bonusStatus[BonusStatusSlot(3)], 9);
  EXPECT_EQ(p.bottlePercents, before.bottlePercents);
  EXPECT_EQ(v.Coins(), 50 - 3 - 10 - 15);
}

TEST(StoreVisitTest, DamagedRecordsOpenAsTheNearestValidStore) {
  PlayerRecord p = Player();
  p.wornItems = {5, 77, -9};  // an item of another group, and ids out of range
  p.bonusStatus[1] = 40;
  p.bonusStatus[8] = 5;
  StoreVisit v(p, -30, Prices());
  EXPECT_EQ(v.Coins(), 0);
  EXPECT_EQ(v.WornInGroup(0), -1);
  EXPECT_EQ(v.WornInGroup(1), -1);
  EXPECT_EQ(v.WornInGroup(2), -1);
  EXPECT_EQ(v.BottleLevel(0), 9);
  EXPECT_EQ(v.BottleLevel(7), 1);
  EXPECT_TRUE(v.BigBottleOwned());
}

}  // namespace
