// A bursting stone's extras: the bonus's burst effect name, the lightning after-effect, the
// ice melting for bonus points and the basket opening from its first place.
#include <gtest/gtest.h>

#include "game/BonusTestField.h"
#include "anim/SlideShow.h"
#include "game/bonuses/BonusBurst.h"
#include "game/obstacles/Ice.h"
#include "particles/FXSprite.h"

using bonustest::BonusFieldTest;
using bonustest::Rewards;

TEST(BonusBurstNameTest, NamesFollowTheBonusItsLevelAndTheBasket) {
  struct Case {
    BonusKind bonus;
    int32_t level;
    bool inBasket;
    const char* name;
  };
  const Case cases[] = {
      {kBonusNone, 5, false, ""},
      {kBonusBombVer, 1, false, "fx_effect_1_1.fx"},
      {kBonusBombX, 5, false, "fx_effect_4_2.fx"},
      {kBonusMoln, 9, false, "fx_effect_5_3.fx"},
      {kBonusCol, 1, false, "fx_effect_7_1.fx"},
      {kBonusIce, 3, false, "fx_effect_12_1.fx"},
      {kBonusBombHor, 7, true, "fx_effect_puke_2.fx"},
      {kBonusBombX, 1, true, "fx_effect_puke_4.fx"},
      {kBonusRow, 1, true, "fx_effect_superbox_8.fx"},
      {kBonusCluster, 2, true, "fx_effect_superbox_9.fx"},
      {kBonusMolnColor, 4, true, "fx_effect_6_2.fx"},
      {kBonusLife, 3, true, "fx_effect_10_1.fx"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BurstEffectName(c.bonus, c.level, c.inBasket), c.name) << c.bonus;
  }
}

class BonusBurstTest : public BonusFieldTest {
 protected:
  void SetUp() override {
    BonusFieldTest::SetUp();
    levels.fill(-1);
  }
  BonusLevels levels{};
  Rewards rewards;
};

TEST_F(BonusBurstTest, IceMeltsForOneBonusPointAndGoesAway) {
  Build({"012"});
  Ice* ice = AddIce(grid, grid.Cell(0, 1));
  ASSERT_NE(ice, nullptr);
  int before = SettledActors();
  PrepareBurst(grid, At(0, 1), levels, rewards);
  EXPECT_EQ(rewards.bonusPoints, 1);
  EXPECT_EQ(At(0, 1).Ice(), nullptr);
  EXPECT_TRUE(grid.ices.empty());
  EXPECT_TRUE(ice->Melting());
  EXPECT_GT(ice->Effect().sprite.EmitterCount(), 0);
  Tick(kIceMeltTicks + 2);
  // The ice and its two slide shows are gone.
  EXPECT_EQ(LiveActors(), before - 3);
  // A stone without ice gives nothing.
  PrepareBurst(grid, At(0, 0), levels, rewards);
  EXPECT_EQ(rewards.bonusPoints, 1);
}

TEST_F(BonusBurstTest, TheFirstPlaceOpensTheBasketAndTheOthersForgetItAsTheyBurst) {
  Build({"0120"});
  Basket* basket = MakeBasket(0, 0);
  int before = SettledActors();
  PrepareBurst(grid, At(0, 0), levels, rewards);
  EXPECT_TRUE(grid.baskets.empty());
  EXPECT_TRUE(basket->Opening());
  EXPECT_EQ(At(0, 0).Basket(), nullptr);
  // The other stones still match only with each other.
  EXPECT_EQ(At(0, 1).Basket(), basket);
  EXPECT_FALSE(grid.SameGroup(grid.Cell(0, 1), grid.Cell(0, 3)) &&
               At(0, 1).Kind() == At(0, 3).Kind());
  PrepareBurst(grid, At(0, 1), levels, rewards);
  EXPECT_EQ(At(0, 1).Basket(), nullptr);
  EXPECT_EQ(At(0, 2).Basket(), basket);
  Tick(kBasketOpenTicks + 2);
  // The basket and its six pieces are gone, and so are the three splinter effects born
  // after the count.
  EXPECT_EQ(LiveActors(), before - 7);
}

// The effect a sprite holds after loading the given files, counted in emitters.
int32_t EmittersOf(std::initializer_list<const char*> files) {
  FXSprite sprite;
  for (const char* file : files) sprite.LoadFX(file);
  return sprite.EmitterCount();
}

TEST_F(BonusBurstTest, BonusAndLightningReplaceTheKindsBurstEffect) {
  Build({"01"});
  const int32_t bomb = EmittersOf({"fx_effect_1_2.fx", "fx_effect_moln_after_1.fx"});
  const int32_t plain = EmittersOf({"fx_match3_0.fx", "fx_effect_moln_after_2.fx"});
  ASSERT_GT(bomb, 0);
  ASSERT_NE(bomb, EmittersOf({"fx_match3_1.fx", "fx_effect_moln_after_1.fx"}));
  At(0, 1).SetBonus(kBonusBombVer);
  levels[kBonusBombVer] = 5;
  At(0, 1).lightningMark = 1;
  PrepareBurst(grid, At(0, 1), levels, rewards);
  EXPECT_EQ(At(0, 1).BurstShow().sprite.EmitterCount(), bomb);
  EXPECT_EQ(At(0, 1).lightningMark, 0);
  // Without a bonus the kind's effect stays and the lightning bolt comes on top.
  At(0, 0).lightningMark = 2;
  PrepareBurst(grid, At(0, 0), levels, rewards);
  EXPECT_EQ(At(0, 0).BurstShow().sprite.EmitterCount(), plain);
  EXPECT_EQ(At(0, 0).lightningMark, 0);
}
