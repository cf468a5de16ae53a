// Field model: cell coordinates and geometry, the kind tables, the grid's queries, random
// colours with the presence rule, and the level field build.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "config/GameConfig.h"
#include "game/field/FieldBuild.h"
#include "game/field/FieldAttachment.h"
#include "game/field/RandomColour.h"
#include "scene/Sprite.h"
#include "game/FieldFixture.h"

using fieldtest::FieldTest;
using fieldtest::Rows;

// A linear index is row * 15 + column, so (4, 14) gives 4 * 15 + 14 = 74, and any cell off the
// field gives -1. Column 15 has to be refused on its own: (0, 15) would otherwise work out as 15,
// the index of (1, 0).
TEST(CellIndexTest, ValidityAndLinearIndex) {
  struct Case {
    int row, column, rows, linear;
  } cases[] = {
      {0, 0, 5, 0},   {0, 14, 5, 14}, {4, 14, 5, 74},  {10, 14, 11, 164},
      {5, 0, 5, -1},  {0, 15, 5, -1}, {0, -1, 5, -1},  {-1, 0, 5, -1},
  };
  for (const Case& c : cases) {
    CellIndex cell(c.row, c.column, c.rows);
    EXPECT_EQ(cell.Linear(), c.linear) << c.row << "," << c.column;
    EXPECT_EQ(cell.IsValid(), c.linear >= 0);
    // Only a valid index can be turned back into its cell; -1 stands for every cell off the field
    // alike.
    if (c.linear >= 0) {
      EXPECT_EQ(CellFromLinear(c.linear, c.rows), cell);
    }
  }
}

TEST(GeometryTest, CellCentresFollowTheOrigin) {
  // The origin is shared by all tests, so it is set to the default here and put back at the end.
  SetFieldOrigin(FieldOrigin{});
  EXPECT_EQ(CellCentreX(0), 20);
  EXPECT_EQ(CellCentreX(1), 61);  // 860 / 14 truncated
  EXPECT_EQ(CellCentreX(14), 600);
  EXPECT_EQ(CellCentreY(0), 99);
  // Rows are 43 apart: 99 + 10 * 43 = 529.
  EXPECT_EQ(CellCentreY(10), 529);
  SetFieldOrigin(FieldOrigin{100, 0});
  EXPECT_EQ(CellCentreX(0), 120);
  // Leaving the default origin for {100, 0} moves x by +100 and y by -152, from 99 to -53.
  EXPECT_EQ(CellCentreY(0), -53);
  SetFieldOrigin(FieldOrigin{});
}

TEST(KindTablesTest, SoundsAreIndexedByKindAndTintsDefaultToWhite) {
  EXPECT_STREQ(BurstSoundOf(4), "ball_explode_pearl");
  EXPECT_STREQ(BurstSoundOf(7), "ball_explode_orange");
  EXPECT_STREQ(BurstSoundOf(8), "ball_explode_black");
  EXPECT_EQ(BurstSoundOf(kHook), nullptr);
  EXPECT_EQ(BurstSoundOf(kEmpty), nullptr);
  EXPECT_EQ(TintOf(4).red, 138);
  EXPECT_EQ(TintOf(4).green, 20);
  EXPECT_EQ(TintOf(kEmpty).blue, 255);
  // A kind as high as 40 still gets white.
  EXPECT_EQ(TintOf(40).red, 255);
}

TEST(RandomColourTest, OnlyPresentDrawsPresentColoursOnly) {
  std::srand(7);
  ColourPresent present{};
  present[3] = true;
  // A hook marked present must never be drawn, which leaves 3 as the only possible result.
  present[kHook] = true;
  for (int i = 0; i < 200; ++i) EXPECT_EQ(RandomColour(true, false, 5, present), 3);
  std::set<StoneKind> seen;
  // Without the presence rule the table is ignored: all five colours turn up although only 3 is
  // marked.
  for (int i = 0; i < 500; ++i) seen.insert(RandomColour(false, false, 5, present));
  EXPECT_EQ(seen, (std::set<StoneKind>{0, 1, 2, 3, 4}));
}

// A field of black stones and hooks only holds no colour to draw from: the draw must end.
TEST(RandomColourTest, NoDrawableColourPresentFallsBackInsteadOfLooping) {
  ColourPresent present{};
  present[kBlack] = true;
  present[6] = true;  // present, but not below "colors"
  for (int i = 0; i < 50; ++i) {
    // Black is no colour and 6 is not below 3, so the draw falls back to some kind from 0 to 2
    // although none of them is present.
    StoneKind kind = RandomColour(true, false, 3, present);
    EXPECT_GE(kind, 0);
    EXPECT_LT(kind, 3);
  }
  EXPECT_EQ(RandomColour(false, false, 0, present), 0);  // "colors" 0 counts as 1
}

TEST(RandomColourTest, GunColourStaysWhenPresentOrWhenNoColourIsLeft) {
  ColourPresent present{};
  present[2] = true;
  EXPECT_EQ(KeepGunColourValid(2, 4, present), 2);
  // Colour 1 is gone from the field and 2 is the only one left, so the replacement is certain
  // without seeding the generator.
  EXPECT_EQ(KeepGunColourValid(1, 4, present), 2);
  ColourPresent none{};
  none[kBlack] = true;
  EXPECT_EQ(KeepGunColourValid(1, 4, none), 1);
}

TEST_F(FieldTest, GroupRuleAndGridQueries) {
  Build({"RRhKK", "GG"});
  EXPECT_TRUE(grid.SameGroup(grid.Cell(0, 0), grid.Cell(0, 1)));
  EXPECT_FALSE(grid.SameGroup(grid.Cell(0, 1), grid.Cell(0, 2)));  // colour and hook
  EXPECT_FALSE(grid.SameGroup(grid.Cell(0, 2), grid.Cell(0, 3)));  // hook and black
  EXPECT_TRUE(grid.SameGroup(grid.Cell(0, 3), grid.Cell(0, 4)));   // two black stones
  // Equal kinds alone do not make a group, or empty places would join up.
  EXPECT_FALSE(grid.SameGroup(grid.Cell(0, 5), grid.Cell(0, 6)));  // two empties
  EXPECT_TRUE(grid.RowHasStones(1));
  EXPECT_FALSE(grid.FieldEmpty());
  EXPECT_FALSE(grid.OneColourLeft());
  EXPECT_FALSE(grid.ColumnClear(0));
  EXPECT_TRUE(grid.ColumnClear(2));  // a hook and an empty place
  EXPECT_TRUE(grid.ColumnClear(14));
}

// A basket stands for anything attached to a platform; only identity matters here.
class NullAttachment : public FieldAttachment {
 public:
  void MoveByCells(int32_t, int32_t) override {}
  void RemoveFromField() override {}
};

TEST_F(FieldTest, StonesInsideAndOutsideABasketAreNoGroup) {
  Build({"RR"});
  NullAttachment basket;
  At(0, 0).SetBasket(&basket, false);
  EXPECT_FALSE(grid.SameGroup(grid.Cell(0, 0), grid.Cell(0, 1)));
  // The two calls differ in their flag, yet sharing the same basket is enough for a group.
  At(0, 1).SetBasket(&basket, true);
  EXPECT_TRUE(grid.SameGroup(grid.Cell(0, 0), grid.Cell(0, 1)));
}

TEST_F(FieldTest, AHookKeepsTheFieldFromBeingEmpty) {
  Build({"h", ""});
  EXPECT_FALSE(grid.FieldEmpty());
  // A field without a single coloured stone also counts as one colour left, so true does not
  // promise that a stone exists.
  EXPECT_TRUE(grid.OneColourLeft());
  At(0, 0).SetKind(kEmpty);
  EXPECT_TRUE(grid.FieldEmpty());
}

TEST_F(FieldTest, RegisteredCellsAreHitRegionsWithTheirIndex) {
  Build({"R", "GB"});
  const MouseBinding& binding = At(1, 1).StoneSprite().Binding();
  EXPECT_NE(binding.handle, 0);
  // The region id is the cell's linear index: 1 * 15 + 1 = 16.
  EXPECT_EQ(binding.regionId, 16);
  EXPECT_EQ(binding.listener, listener);
  // Taken before Unregister, because afterwards the grid returns null for (1, 1).
  Platform& p = At(1, 1);
  grid.Unregister(&p);
  EXPECT_EQ(p.StoneSprite().Binding().handle, 0);
  EXPECT_EQ(grid.At(1, 1), nullptr);
}

struct BuildCase {
  int rows, blackobjects, startcolmax, colors;
};

class FieldBuildTest : public FieldTest, public ::testing::WithParamInterface<BuildCase> {};

// Each row is read from column 0: black there marks a black row. The rest of the row follows the
// common rule, with colours below startcolmax and empty places from it on. In the case {3, 1, 0,
// 3} one row therefore holds a black stone and nothing else.
TEST_P(FieldBuildTest, BuildsBlackRowsColoursAndEmptyPlaces) {
  const BuildCase& c = GetParam();
  LevelParams level;
  level.blackobjects = static_cast<uint8_t>(c.blackobjects);
  level.startcolmax = static_cast<uint8_t>(c.startcolmax);
  level.colors = static_cast<uint8_t>(c.colors);
  ColourPresent present{};
  std::srand(3);
  EXPECT_EQ(BuildLevelField(grid, *listener, level, c.rows, present, nullptr), c.rows * 15);
  Settle();
  // The listener hears once for each platform built, 15 a row, after the queued work has settled.
  EXPECT_EQ(listener->heard, c.rows * 15);
  int blackRows = 0;
  for (int r = 0; r < c.rows; ++r) {
    bool black = grid.KindAt(r, 0) == kBlack;
    blackRows += black ? 1 : 0;
    for (int col = black ? 1 : 0; col < kFieldColumns; ++col) {
      StoneKind kind = grid.KindAt(r, col);
      if (col >= c.startcolmax) {
        EXPECT_EQ(kind, kEmpty) << r << "," << col;
      } else {
        EXPECT_GE(kind, 0);
        EXPECT_LT(kind, c.colors) << r << "," << col;
      }
    }
  }
  // More black objects than rows are cut to the row count: 9 wanted in 5 rows gives 5.
  EXPECT_EQ(blackRows, std::min(c.blackobjects, c.rows));
}

// The cases include the limits: more black objects than rows, no coloured columns at all, exactly
// 15 columns, and a startcolmax of 20, past the last column, which fills whole rows.
INSTANTIATE_TEST_SUITE_P(Levels, FieldBuildTest,
                         ::testing::Values(BuildCase{11, 11, 6, 4}, BuildCase{5, 9, 3, 2},
                                           BuildCase{3, 1, 0, 3}, BuildCase{4, 0, 15, 8},
                                           BuildCase{2, 0, 20, 5}));

TEST_F(FieldTest, RebuildReusesTheRegisteredPlatforms) {
  LevelParams level;
  level.startcolmax = 4;
  ColourPresent present{};
  BuildLevelField(grid, *listener, level, 2, present, nullptr);
  Settle();
  Platform* first = grid.At(1, 3);
  BuildLevelField(grid, *listener, level, 2, present, nullptr);
  Settle();
  // The second build must refill the platform already standing at (1, 3), so pointers to it stay
  // good across a rebuild.
  EXPECT_EQ(grid.At(1, 3), first);
}
