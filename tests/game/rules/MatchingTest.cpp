// Match rules: hooks after a row's last stone, the new-contact condition of the match pass,
// bursting, and the preview's trial group.
#include <gtest/gtest.h>

#include "game/rules/Matching.h"
#include "game/FieldFixture.h"

using fieldtest::FieldTest;
using fieldtest::Rows;

TEST_F(FieldTest, HooksGoRightAfterEachRowsLastStone) {
  struct Case {
    const char* before;
    const char* after;
  } cases[] = {
      {"RRB", "RRBh"},
      {"RRK", "RRh"},  // a black stone at the end gives up its place
      {"K", "h"},
      {"", ""},
      {"RGBRGBRGBRGBRGB", "RGBRGBRGBRGBRGB"},  // a full row gets none
      {"RGBRGBRGBRGBRG", "RGBRGBRGBRGBRGh"},
  };
  for (const auto& c : cases) {
    Build({c.before});
    MarkHooks(grid);
    EXPECT_EQ(Text()[0], c.after) << c.before;
    UnmarkHooks(grid);
    std::string stones = c.after;
    if (!stones.empty() && stones.back() == 'h') stones.pop_back();
    EXPECT_EQ(Text()[0], stones) << "unhooked " << c.before;
    grid.ClearCells();
  }
}

TEST_F(FieldTest, GroupSearchFollowsSideNeighboursRightLeftDownUp) {
  Build({"RRG", "GRR", "RRG"});
  CellMarks marks{};
  CellList group;
  FindGroup(grid, grid.Cell(0, 1), marks, group);
  std::vector<int32_t> order;
  for (CellIndex cell : group) order.push_back(cell.Linear());
  // (0,1) -> left (0,0); (0,1) -> down (1,1) -> right (1,2); (1,1) -> down (2,1) -> left (2,0).
  EXPECT_EQ(order, (std::vector<int32_t>{1, 0, 16, 17, 31, 30}));
}

// The move marks of three red stones in row 0 and whether the pass bursts them.
struct ContactCase {
  int32_t marks[3];
  bool bursts;
};

TEST_F(FieldTest, OnlyANewContactBursts) {
  const ContactCase cases[] = {
      {{1000, 1000, 1000}, false},  // dropped together as one row
      {{101, 101, 101}, false},     // closed up together by gravity
      {{0, 0, 0}, false},           // nothing moved
      {{1000, 1000, 0}, true},      // a dropped pair meets a stone that stayed
      {{2, 0, 0}, true},            // the player's stone
      {{1000, 1101, 1000}, true},   // stones of different moves
  };
  for (const ContactCase& c : cases) {
    Build({"RRRG"});
    for (int col = 0; col < 3; ++col) At(0, col).SetMoveMark(c.marks[col]);
    MatchResult result = FindMatches(grid, nullptr);
    EXPECT_EQ(result.any, c.bursts) << c.marks[0] << " " << c.marks[1] << " " << c.marks[2];
    if (c.bursts) {
      EXPECT_EQ(result.groupSizes, std::vector<int32_t>{3});
      EXPECT_TRUE(result.toBurst[0] && result.toBurst[1] && result.toBurst[2]);
      EXPECT_FALSE(result.toBurst[3]);
    }
    grid.ClearCells();
  }
}

TEST_F(FieldTest, ALoneStoneBurstsOnlyWithARowColumnOrClusterBonus) {
  struct Case {
    BonusKind bonus;
    bool bursts;
  } cases[] = {{kBonusRow, true},      {kBonusCol, true},  {kBonusCluster, true},
               {kBonusBombHor, false}, {kBonusNone, false}};
  for (const auto& c : cases) {
    Build({"GRG"});
    At(0, 1).SetBonus(c.bonus);
    At(0, 1).SetMoveMark(2);
    EXPECT_EQ(FindMatches(grid, nullptr).any, c.bursts) << c.bonus;
    grid.ClearCells();
  }
}

TEST_F(FieldTest, TwoStonesOfAColourDoNotBurst) {
  Build({"RRG"});
  At(0, 0).SetMoveMark(2);
  EXPECT_FALSE(FindMatches(grid, nullptr).any);
}

TEST_F(FieldTest, BurstingLeavesEmptyPlacesMarkedRemoved) {
  Build({"RRRG", "R"});
  At(1, 0).SetMoveMark(1000);
  MatchResult result = FindMatches(grid, nullptr);
  ASSERT_EQ(result.groupSizes, std::vector<int32_t>{4});
  EXPECT_EQ(BurstMarked(grid, result.toBurst), 4);
  Settle();
  EXPECT_EQ(listener->heard, 4);
  EXPECT_EQ(Text(), (Rows{"...G", ""}));
  EXPECT_EQ(At(0, 0).MoveMark(), 1);
}

// The bonus effects may take further cells along with a bursting group.
class TakeRightNeighbour : public BonusEffects {
 public:
  void Apply(PlatformGrid& grid, CellIndex member, CellList& group, CellMarks& marks) override {
    CellIndex right = grid.Cell(member.row, member.column + 1);
    if (!right.IsValid() || marks[static_cast<size_t>(right.Linear())]) return;
    marks[static_cast<size_t>(right.Linear())] = true;
    group.push_back(right);
  }
};

TEST_F(FieldTest, BonusEffectsExtendTheBurstingGroup) {
  Build({"RRRGB"});
  At(0, 2).SetMoveMark(2);
  TakeRightNeighbour effects;
  MatchResult result = FindMatches(grid, &effects);
  // Only the three members apply their effect: G joins, B does not.
  EXPECT_EQ(result.groupSizes, std::vector<int32_t>{4});
  EXPECT_TRUE(result.toBurst[3]);
  EXPECT_FALSE(result.toBurst[4]);
}

TEST_F(FieldTest, TrialGroupOfTheMovePreview) {
  Build({"RRhG", "GR", "RRG"});
  CellMarks marks{};
  EXPECT_TRUE(TrialGroup(grid, grid.Cell(0, 2), 1, kBonusNone, marks));
  EXPECT_TRUE(marks[0] && marks[1] && marks[2] && marks[16] && marks[31] && marks[30]);
  EXPECT_FALSE(marks[3]);
  EXPECT_FALSE(TrialGroup(grid, grid.Cell(0, 3), 2, kBonusNone, marks));  // G + nothing
  EXPECT_FALSE(TrialGroup(grid, grid.Cell(0, 2), kBlack, kBonusNone, marks));
  // A row bonus always bursts and takes every colour stone of its row.
  EXPECT_TRUE(TrialGroup(grid, grid.Cell(0, 3), 2, kBonusRow, marks));
  EXPECT_TRUE(marks[0] && marks[1] && marks[3]);
  EXPECT_FALSE(marks[2]);  // the hook is no colour stone
}
