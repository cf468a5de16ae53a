// The store screen: opening from the player's record, buying through the goods' reports,
// refusals, apply storing everything in the record and the users file, cancel nothing.
#include <gtest/gtest.h>

#include "progress/ProgressFixture.h"
#include "progress/StoreGoods.h"
#include "progress/StorePanels.h"
#include "progress/StoreScreen.h"
#include "scene/Localisation.h"
#include "ui/Button.h"
#include "scene/Pictures.h"

namespace {

class StoreScreenTest : public progresstest::ProgressTest {
 protected:
  void SetUp() override {
    mainExtra = "[Debug]\nBottlePrice0=3 4 5 6 8 10 12 14 16\nBottleBigPrice1=30\n"
                "WearPrice=15 15 15 10 10 10 5 5 5\n";
    ProgressTest::SetUp();
    WriteUser("vm_users.ini", "[User]\nCount=1\n[User0]\nName=Ann\n");
    GameConfig& c = Config();
    c.usersFile = "vm_users.ini";
    c.wearPrices = {15, 15, 15, 10, 10, 10, 5, 5, 5};
    c.smallBottlePrices[0] = {3, 4, 5, 6, 8, 10, 12, 14, 16};
    c.bigBottlePrices = {30, 30, 40};
    PlayerRecord& p = c.player;
    p.money = 40;
    p.wornItems = {0, -1, -1};
    p.bonusStatus = {-1, -1, 4, -1, -1, -1, -1, -1, 0, -1, 3, 3, 3};
    p.bottlePercents = {100, 100, 99, 0, 0, 0, 0, 100, 0};
  }
  StoreScreen* Open() {
    auto* store = new StoreScreen(500);
    store->SetParent(listener, 0);
    return store;
  }
  // A wear slot's or a bottle's report as the goods send it.
  static void Wear(StoreScreen& s, int32_t item, int32_t what) {
    s.OnNotify(StoreScreen::kChildWear, item, what, 0);
  }
  static void Buy(StoreScreen& s, int32_t bottle) {
    s.OnNotify(StoreScreen::kChildBottle, bottle, s.Visit().BottleLevel(bottle), StoreBottle::kBuy);
  }
};

TEST_F(StoreScreenTest, OpensWithTheRecordsGoodsAndCoins) {
  StoreScreen* s = Open();
  EXPECT_EQ(s->CoinsPanel().CoinsLabel().Text(), "40x");
  EXPECT_TRUE(s->Slot(0).Worn());
  EXPECT_FALSE(s->Slot(1).Worn());
  EXPECT_EQ(s->Visit().BottleLevel(0), 0) << "100 %: opened when the store opens";
  EXPECT_EQ(Config().player.bonusStatus[1], 0) << "the opening is progress, kept at once";
  EXPECT_EQ(s->Visit().BottleLevel(2), -1) << "99 % stays locked";
  EXPECT_TRUE(s->Bottle(0).Buyable());
  EXPECT_FALSE(s->Bottle(2).Buyable());
  EXPECT_FALSE(s->Bottle(2).BuyButton().GetSprite()->IsVisible());
  EXPECT_TRUE(s->Bottle(7).Buyable()) << "big bottle 7 opened at 100 %, 30 coins";
  EXPECT_FALSE(s->Bottle(6).Buyable());
}

TEST_F(StoreScreenTest, ApplyStoresTheVisitInTheRecordAndTheUsersFile) {
  StoreScreen* s = Open();
  Buy(*s, 0);
  EXPECT_EQ(s->Bottle(0).Level(), 1);
  Wear(*s, 1, WearSlot::kPutOn);  // the hat; the kaska comes off and is refunded
  EXPECT_FALSE(s->Slot(0).Worn());
  EXPECT_EQ(s->Visit().Coins(), 40 - 3);
  Wear(*s, 7, WearSlot::kPutOn);
  EXPECT_EQ(s->CoinsPanel().CoinsLabel().Text(), "32x");
  EXPECT_EQ(Config().player.money, 40) << "nothing reaches the player before apply";
  ProgressTest::Press(*s, StoreScreen::kChildApply);
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(listener->heard[0][1], StoreScreen::kApplied);
  const PlayerRecord& p = Config().player;
  EXPECT_EQ(p.money, 32);
  EXPECT_EQ(p.wornItems, (std::array<int32_t, 3>{1, -1, 7}));
  EXPECT_EQ(p.bonusStatus[1], 1);
  // The users file holds it too.
  ASSERT_TRUE(Config().LoadCurrentPlayer());
  EXPECT_EQ(Config().player.money, 32);
  EXPECT_EQ(Config().player.wornItems[2], 7);
  EXPECT_EQ(Config().player.bonusStatus[1], 1);
  Tick();
  EXPECT_EQ(LiveActors(), 1);
}

TEST_F(StoreScreenTest, CancelAfterPurchasesLeavesEverythingAsItWas) {
  const PlayerRecord before = Config().player;
  StoreScreen* s = Open();
  Buy(*s, 0);
  Buy(*s, 7);
  Wear(*s, 0, WearSlot::kTakenOff);
  Wear(*s, 5, WearSlot::kPutOn);
  ProgressTest::Press(*s, StoreScreen::kChildCancel);
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(listener->heard[0][1], StoreScreen::kCancelled);
  const PlayerRecord& p = Config().player;
  EXPECT_EQ(p.money, before.money);
  EXPECT_EQ(p.wornItems, before.wornItems);
  EXPECT_EQ(p.bonusStatus[8], 0);
  EXPECT_EQ(p.bonusStatus[1], 0) << "only the opening by progress stays";
  // A second press after leaving does nothing.
  ProgressTest::Press(*s, StoreScreen::kChildApply);
  EXPECT_EQ(listener->heard.size(), 1u);
}

TEST_F(StoreScreenTest, RefusalsChangeNothingAndSayWhy) {
  Config().player.money = 2;
  StoreScreen* s = Open();
  Buy(*s, 0);
  EXPECT_EQ(s->LastRefusal(), StoreRefusal::kTooFewCoins);
  EXPECT_EQ(s->Bottle(0).Level(), 0);
  // The info panel says that coins are missing: description group 2, number 0.
  EXPECT_EQ(s->Info().Description().GetPicture(), PicStoreTextDown(2, 0));
  EXPECT_EQ(s->Info().Label().Text(), Localise("TOKEN_STORE_COST") + "3");
  Wear(*s, 4, WearSlot::kPutOn);
  EXPECT_EQ(s->LastRefusal(), StoreRefusal::kTooFewCoins);
  EXPECT_FALSE(s->Slot(4).Worn()) << "the slot is put back";
  EXPECT_EQ(s->Visit().Coins(), 2);
  // A locked bottle tells its percent.
  s->OnNotify(StoreScreen::kChildBottle, 2, -1, StoreBottle::kEntered);
  EXPECT_EQ(s->ShownGoods(), 1002);
  EXPECT_EQ(s->Info().Label().Text(), Localise("TOKEN_STORE_DONE") + "99%");
  s->OnNotify(StoreScreen::kChildBottle, 2, -1, StoreBottle::kLeft);
  EXPECT_EQ(s->ShownGoods(), 0);
}

TEST(StoreInfoTest, TheInfoPanelsPicturesFollowTheGoodsState) {
  struct Case {
    int32_t type, index, level;
    bool buyable, big, bigOwned;
    int32_t heading, description;
    bool priced;
  } cases[] = {
      {4, 3, -1, false, false, false, 0, 0, false},  // locked: percent instead of price
      {3, 4, 0, true, false, false, 5, 0, true},     // wear item 4
      {4, 1, 3, true, false, false, 2, 4, true},     // small, buyable: level + 1
      {4, 1, 9, false, false, false, 2, 10, false},  // small at level 9: no price
      {4, 1, 3, false, false, false, 2, 0, true},    // small, too dear
      {4, 6, 0, true, true, false, 7, 11, true},     // big, buyable
      {4, 6, 1, false, true, true, 7, 12, false},    // big, owned
      {4, 8, 0, false, true, true, 9, 12, false},    // another big one owned
      {4, 7, 0, false, true, false, 8, 0, true},     // big, too dear
  };
  for (const Case& c : cases) {
    const InfoLook look = InfoFor(c.type, c.index, c.level, c.buyable, c.big, c.bigOwned, 7, 55);
    SCOPED_TRACE(testing::Message() << c.type << " " << c.index << " " << c.level);
    EXPECT_EQ(look.headingNumber, c.heading);
    EXPECT_EQ(look.descriptionNumber, c.description);
    if (c.level < 0) {
      EXPECT_NE(look.label.find("55%"), std::string::npos);
    } else {
      EXPECT_EQ(look.label.empty(), !c.priced);
    }
  }
}

}  // namespace
