// The gun: click classification, its height clamp, GiveStones with its single notification,
// the right-click exchange, worn items and the stored super bonus.
#include <gtest/gtest.h>

#include "game/field/FieldAttachment.h"
#include "game/states/GameDump.h"
#include "game/GameFixture.h"

using gametest::GameTest;

namespace {
class FakeIce : public FieldAttachment {
 public:
  void MoveByCells(int32_t, int32_t) override {}
  void RemoveFromField() override {}
};
}  // namespace

TEST_F(GameTest, ClickClassification) {
  Start(3);
  SetField({"RGBh", "KRh", "GRBh"});
  FakeIce ice;
  game().Grid().At(2, 1)->SetIce(&ice);
  game().Grid().Blockers()[2].standing = 1;
  struct Case {
    int row, column;
    ClickKind expected;
  } cases[] = {
      {0, 3, kClickPlace},    // the free hook after the row's last stone
      {0, 1, kClickSwap},     // a stone of another colour
      {0, 0, kClickRefused},  // the gun's own colour
      {0, 9, kClickNothing},  // an empty place
      {1, 0, kClickRefused},  // black
      {2, 1, kClickRefused},  // iced
      {1, 2, kClickRefused},  // a hook in a column with a blocker
      {2, 2, kClickRefused},  // a stone in that column
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClassifyClick(game(), CellId(c.row, c.column), 1), c.expected)
        << c.row << "," << c.column;
  game().Grid().At(2, 1)->SetIce(nullptr);
  game().Grid().Blockers()[2].standing = 0;
}

TEST_F(GameTest, GunHeightIsClampedToTheRows) {
  struct Case {
    int rows, mouseY, expected;
  } cases[] = {
      {1, 300, 12},  // one row: 1 * 43 - 31 = 12, the gun cannot move
      {3, 0, 12},    {3, 150, 42}, {3, 599, 98},  // 3 * 43 - 31
      {11, 599, 442},
  };
  for (const Case& c : cases) {
    Start(c.rows);
    MoveMouse(400, c.mouseY);
    ASSERT_EQ(Mouse().y, c.mouseY);
    EXPECT_EQ(gun().GunY(), c.expected) << c.rows << " rows, mouse " << c.mouseY;
    DestroyAllActors();
  }
}

TEST_F(GameTest, FrozenGunKeepsItsHeightAndBonusModeReachesLower) {
  Start(3);
  MoveMouse(400, 150);
  EXPECT_EQ(gun().GunY(), 42);
  gun().SetFollowMouse(false);
  MoveMouse(400, 10);
  EXPECT_EQ(gun().GunY(), 42);
  gun().SetFollowMouse(true);
  gun().EnterBonusMode();
  MoveMouse(400, 599);
  EXPECT_EQ(gun().GunY(), 427);
  EXPECT_EQ(gun().CurrentKind(), kEmpty);
  gun().LeaveBonusMode();
}

// A parent in place of the Game counts the gun's reports.
TEST_F(GameTest, GiveStonesEndsWithExactlyOneNotification) {
  Start(3);
  auto* parent = new gametest::MessageLog();
  gun().SetParent(parent, kChildGun);
  SetGun(0, kBonusNone, 1, kBonusNone);
  gun().GiveStones(2, 0);
  Settle();
  EXPECT_EQ(gun().CurrentKind(), 2);
  EXPECT_EQ(gun().NextKind(), 0);
  EXPECT_EQ(parent->messages, std::vector<int32_t>{0});
  EXPECT_EQ(parent->values, std::vector<int32_t>{1});
  // Unchanged kinds still report once.
  gun().GiveStones(2, 0);
  Settle();
  EXPECT_EQ(parent->messages.size(), 2u);
  EXPECT_EQ(gun().PendingStones(), 0);
}

TEST_F(GameTest, RightClickExchangesTheStonesOnlyWhileAllowed) {
  Start(3);
  SetGun(0, kBonusBombHor, 2, kBonusNone);
  gun().OnGunInput(kEventRightUp);
  Settle();
  EXPECT_EQ(gun().CurrentKind(), 2);
  EXPECT_EQ(gun().CurrentBonus(), kBonusNone);
  EXPECT_EQ(gun().NextKind(), 0);
  EXPECT_EQ(gun().NextBonus(), kBonusBombHor);
  // Locked input or a shot under way: ignored.
  game().LockInput();
  gun().OnGunInput(kEventRightUp);
  Settle();
  EXPECT_EQ(gun().CurrentKind(), 2);
  game().UnlockInput();
  gun().SetFollowMouse(false);
  gun().OnGunInput(kEventRightUp);
  Settle();
  EXPECT_EQ(gun().CurrentKind(), 2);
}

TEST_F(GameTest, GunRegionInputGoesToTheGun) {
  Start(3);
  SetGun(0, kBonusNone, 2, kBonusNone);
  game().OnMouse(kEventRightUp, kRegionGun);
  Settle();
  EXPECT_EQ(gun().CurrentKind(), 2);
}

TEST_F(GameTest, WornItemsAndTheStoredSuperBonus) {
  Start(3);
  Config().player.wornItems = {-1, 4, -1};
  gun().RereadWornItems();
  EXPECT_EQ(gun().WornItem(0), 9);  // slot 0 shows item 9 when nothing is worn
  EXPECT_EQ(gun().WornItem(1), 4);
  EXPECT_EQ(gun().WornItem(2), -1);
  auto& stored = Config().player.bonusStatus;
  stored[kBonusCol] = 1;
  stored[kBonusRow] = 1;
  stored[kBonusCluster] = 0;
  SetGun(0, kBonusNone, 1, kBonusNone);
  game().UseStoredSuperBonus();
  Settle();
  EXPECT_EQ(gun().CurrentBonus(), kBonusRow);
  EXPECT_EQ(stored[kBonusRow], 0);
  EXPECT_EQ(stored[kBonusCol], 1);
}

TEST(GameDumpTest, LettersAndMarks) {
  EXPECT_EQ(KindLetter(0), 'B');
  EXPECT_EQ(KindLetter(7), 'V');
  EXPECT_EQ(KindLetter(kBlack), 'K');
  EXPECT_EQ(KindLetter(kHook), '_');
  EXPECT_EQ(KindLetter(kEmpty), '.');
  EXPECT_EQ(KindLetter(-1), '?');
  EXPECT_EQ(BonusMark(0), ' ');
  EXPECT_EQ(BonusMark(9), '9');
  EXPECT_EQ(BonusMark(12), 'c');
}
