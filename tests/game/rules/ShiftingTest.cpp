// Moving rules: rows dropping into emptied rows, gap closing, black stones at a row's end,
// pushing rows with the loss at column 14, and the last stone that intelligent shifting
// compares with the move's colour.
#include <gtest/gtest.h>

#include "game/rules/Shifting.h"
#include "game/FieldFixture.h"

using fieldtest::FieldTest;
using fieldtest::Rows;

// Runs a batched rule until it starts nothing more, letting every batch settle.
template <typename Step>
void RunToEnd(Step step) {
  for (int batch = 0; batch < 20 && step() > 0; ++batch) FieldTest::Settle();
}

using ShiftingTest = FieldTest;

TEST_F(ShiftingTest, RowsDropIntoEmptiedRowsAndRowZeroIsNeverFilled) {
  struct Case {
    Rows before;
    Rows after;
  } cases[] = {
      {{"RG", "", "B"}, {"", "RG", "B"}},
      {{"R", "G", "", ""}, {"", "", "R", "G"}},        // the whole block comes down
      {{"RR", "", "Y", "", "B"}, {"", "", "RR", "Y", "B"}},
      {{"", "R", "G"}, {"", "R", "G"}},                // row 0 emptied stays empty
      {{"RGB", "Y", ""}, {"", "RGB", "Y"}},
  };
  for (const auto& c : cases) {
    Build(c.before);
    RunToEnd([&] { return DropStep(grid); });
    EXPECT_EQ(Text(), c.after) << c.before[0] << "|" << c.before[1];
    grid.ClearCells();
  }
}

TEST_F(ShiftingTest, DroppedStonesCarryTheDropMark) {
  Build({"RG", "", "B"});
  EXPECT_EQ(DropStep(grid), 2);
  Settle();
  EXPECT_EQ(listener->heard, 2);
  EXPECT_EQ(At(1, 0).MoveMark(), 1000);
  EXPECT_EQ(At(2, 0).MoveMark(), 0);
  EXPECT_EQ(At(0, 0).Kind(), kEmpty);
}

TEST_F(ShiftingTest, GapsCloseTowardsTheLeftOneGapPerRowAndPass) {
  struct Case {
    const char* before;
    const char* afterOnePass;
    const char* after;
  } cases[] = {
      {"R.G.B", "RG.B", "RGB"},
      {".RR", "RR", "RR"},
      {"R...G", "RG", "RG"},
      {"RGB", "RGB", "RGB"},
      {"..............Y", "Y", "Y"},
  };
  for (const auto& c : cases) {
    Build({c.before});
    if (CloseGapsStep(grid) > 0) Settle();
    EXPECT_EQ(Text()[0], c.afterOnePass) << c.before;
    RunToEnd([&] { return CloseGapsStep(grid); });
    EXPECT_EQ(Text()[0], c.after) << c.before;
    grid.ClearCells();
  }
}

TEST_F(ShiftingTest, ClosingAGapMarksTheMovedStonesAndKeepsFifteenPlaces) {
  Build({"R..GB"});
  EXPECT_EQ(CloseGapsStep(grid), 12 + 2);  // columns 3-14 move, two empties come back
  Settle();
  EXPECT_EQ(Text()[0], "RGB");
  EXPECT_EQ(At(0, 1).MoveMark(), 102);
  EXPECT_EQ(At(0, 0).MoveMark(), 0);
  for (int c = 0; c < kFieldColumns; ++c) EXPECT_NE(grid.At(0, c), nullptr) << c;
}

TEST_F(ShiftingTest, BlackStonesAtARowsEndFallAway) {
  struct Case {
    const char* before;
    const char* after;
    int removed;
  } cases[] = {
      {"RK", "R", 1}, {"K", "", 1}, {"KR", "KR", 0}, {"RKK", "RK", 1},
      {"RGBRGBRGBRGBRGK", "RGBRGBRGBRGBRGK", 0},  // a full row has no end place
  };
  for (const auto& c : cases) {
    Build({c.before});
    int points = 0;
    EXPECT_EQ(KillBlackStones(grid, [&] { ++points; }), c.removed) << c.before;
    EXPECT_EQ(points, c.removed);
    Settle();
    EXPECT_EQ(Text()[0], c.after) << c.before;
    grid.ClearCells();
  }
}

TEST_F(ShiftingTest, PushingARowLosesColumnFourteen) {
  Build({"RGB", "RRRRRRRRRRRRRGV"});
  EXPECT_EQ(PushRow(grid, 0, 3, kBonusNone), 15);
  EXPECT_EQ(PushRow(grid, 1, 5, kBonusNone), 15);
  Settle();
  EXPECT_EQ(listener->heard, 30);
  EXPECT_EQ(Text(), (Rows{"YRGB", "WRRRRRRRRRRRRRG"}));
  EXPECT_EQ(At(1, 14).Kind(), 2);  // the stone from column 13 now stands at the end
}

TEST_F(ShiftingTest, LastStoneBeforeTheFirstEmptyPlace) {
  Build({"RGB", "R.G", "", "RGBRGBRGBRGBRGB", "K"});
  EXPECT_EQ(LastStoneKind(grid, 0), 0);
  EXPECT_EQ(LastStoneKind(grid, 1), 1);
  EXPECT_EQ(LastStoneKind(grid, 2), -1);
  EXPECT_EQ(LastStoneKind(grid, 3), -1);
  EXPECT_EQ(LastStoneKind(grid, 4), kBlack);
}
