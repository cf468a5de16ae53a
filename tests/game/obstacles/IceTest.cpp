// Ice: which stones take it, how it follows its platform's moves, how it melts when cleared,
// and a stone with ice on the real Game: refused on click, 100 points when it bursts.
#include <gtest/gtest.h>

#include "game/BonusTestField.h"
#include "anim/SlideShow.h"
#include "game/bonuses/BonusBurst.h"
#include "game/states/Game.h"
#include "game/GameFixture.h"
#include "game/obstacles/Ice.h"
#include "game/gun/PlatformShoot.h"
#include "game/hud/Scoring.h"

using bonustest::BonusFieldTest;

// Tests ice as an attachment of a single stone: AddIce links it to the platform and lists it in
// the grid, and from then on the platform's own calls move it or melt it. Links and cells change
// at once, while the sprite slides or fades over later ticks, so the tests check the two at
// different times. The last test runs the same ice in a real game, through click handling and
// bursting.
TEST_F(BonusFieldTest, IceGoesOnlyOnAColourStoneWithoutIce) {
  Build({"0BH."});
  EXPECT_EQ(AddIce(grid, grid.Cell(0, 1)), nullptr);  // black
  EXPECT_EQ(AddIce(grid, grid.Cell(0, 2)), nullptr);  // hook
  EXPECT_EQ(AddIce(grid, grid.Cell(0, 3)), nullptr);  // empty
  Ice* ice = AddIce(grid, grid.Cell(0, 0));
  ASSERT_NE(ice, nullptr);
  EXPECT_EQ(AddIce(grid, grid.Cell(0, 0)), nullptr);  // already covered
  EXPECT_EQ(At(0, 0).Ice(), ice);
  // Five calls to AddIce leave one entry, so a refused call adds nothing to the list.
  ASSERT_EQ(grid.ices.size(), 1u);
  EXPECT_EQ(ice->Show().sprite.Layer(), kIceLayer);
  EXPECT_EQ(ice->Show().sprite.X(), static_cast<float>(AttachmentX(0)));
  EXPECT_EQ(ice->Show().sprite.Y(), static_cast<float>(AttachmentY(0)));
}

TEST_F(BonusFieldTest, IceFollowsItsPlatformRightLeftAndDown) {
  Build({"01234", "....."});
  Ice* ice = AddIce(grid, grid.Cell(0, 2));
  ASSERT_NE(ice, nullptr);
  Platform& stone = At(0, 2);
  stone.ShiftRight();
  // The cell changes with the call itself; the sprite is still on its way after 23 ticks and has
  // arrived after 26.
  EXPECT_EQ(ice->Cell(), grid.Cell(0, 3));
  Tick(23);
  EXPECT_NE(ice->Show().sprite.X(), static_cast<float>(AttachmentX(3)));  // still sliding
  Tick(3);
  EXPECT_EQ(ice->Show().sprite.X(), static_cast<float>(AttachmentX(3)));
  // Two moves without a tick between them: from column 3 back to 1, then down to row 1. The ice
  // must end up right for both.
  stone.MoveLeft(2);
  stone.DropDown(1);
  EXPECT_EQ(ice->Cell(), grid.Cell(1, 1));
  Tick(40);
  EXPECT_EQ(ice->Show().sprite.X(), static_cast<float>(AttachmentX(1)));
  EXPECT_EQ(ice->Show().sprite.Y(), static_cast<float>(AttachmentY(1)));
}

TEST_F(BonusFieldTest, ClearingThePlatformMeltsItsIce) {
  Build({"01"});
  Ice* ice = AddIce(grid, grid.Cell(0, 1));
  ASSERT_NE(ice, nullptr);
  int before = SettledActors();
  At(0, 1).ClearLinks();
  // The grid lets go of the ice at once, but the object lives on until it has melted.
  EXPECT_TRUE(grid.ices.empty());
  EXPECT_TRUE(ice->Melting());
  EXPECT_EQ(ice->Pending(), 1);
  // Two ticks before the end the ice is fading but still alive. The next four ticks pass the end
  // by two, and only counts are checked after that.
  Tick(kIceMeltTicks - 2);
  EXPECT_FALSE(ice->IsDead());
  EXPECT_LT(ice->Show().sprite.Alpha(), 255);
  Tick(4);
  // One ice accounts for three actors, which agrees with the six that go with two ices in the next
  // test.
  EXPECT_EQ(LiveActors(), before - 3);
}

TEST_F(BonusFieldTest, TearingDownDestroysEveryIceAtOnce) {
  Build({"012"});
  AddIce(grid, grid.Cell(0, 0));
  AddIce(grid, grid.Cell(0, 2));
  int before = SettledActors();
  DestroyAllIce(grid);
  EXPECT_TRUE(grid.ices.empty());
  EXPECT_EQ(At(0, 0).Ice(), nullptr);
  // Counted without a tick in between, so the ice must go at once and not melt.
  EXPECT_EQ(LiveActors(), before - 6);
}

using gametest::GameTest;

TEST_F(GameTest, AStoneWithIceIsRefusedOnClickButBurstsForOneHundredPoints) {
  Start(3);
  SetField({"RGh", "GRh", "RRh"});
  SetGun(2, kBonusNone, 1, kBonusNone);
  PlatformGrid& grid = game().Grid();
  // The same click is a swap before the ice is added, so the refusal below is due to the ice
  // alone.
  EXPECT_EQ(ClassifyClick(game(), CellId(0, 0), 2), kClickSwap);
  ASSERT_NE(AddIce(grid, grid.Cell(0, 0)), nullptr);
  EXPECT_EQ(ClassifyClick(game(), CellId(0, 0), 2), kClickRefused);
  // Read just before the burst, so only the difference of 100 is tested and not the game's
  // starting score.
  int32_t score = game().Score().Value();
  PrepareBurst(game(), *grid.At(0, 0));
  EXPECT_EQ(game().Score().Value(), score + 100);
  EXPECT_TRUE(grid.ices.empty());
  EXPECT_EQ(grid.At(0, 0)->Ice(), nullptr);
}
