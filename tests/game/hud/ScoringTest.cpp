// Scoring: the group formula, the sounds of a move's groups, the move statistics over turns,
// the profile's LastScore and the combo texts.
#include <gtest/gtest.h>

#include "game/hud/Scoring.h"
#include "scene/Pictures.h"
#include "screens/HudFixture.h"

namespace {

using ScoringTest = hudtest::HudTest;

// Exercises the score counter from two sides: the points, sounds and profile score that follow
// from each group, and the statistics gathered over turns. Group reports one burst group, and
// TurnStart, MoveWithoutBurst and LevelEnd mark the turns around it, so the order of these calls
// decides the statistics. ShowComboTexts draws on the same counts to choose its messages. The
// points grow by 10 more for each further stone: 30 from size 3 to 4, 40 to 5, 50 to 6, and so on
// up to 90 from 9 to 10.
TEST_F(ScoringTest, GroupPointsGrowWithTheGroup) {
  const std::pair<int32_t, int32_t> cases[] = {{3, 100}, {4, 130}, {5, 170}, {6, 220}, {10, 520}};
  for (const auto& [size, points] : cases) EXPECT_EQ(Scoring::GroupPoints(size), points) << size;
}

TEST_F(ScoringTest, GroupsOfAMovePlayRisingSoundsAndCount) {
  StartSounds({"kamen_gather1", "kamen_gather2", "kamen_gather3", "kamen_gather4",
               "kamen_gather5", "kamen_gather_mnogo", "score_add"});
  Scoring& score = *new Scoring();
  score.ResetStatistics();
  // Seven groups without a TurnStart between them count as one move. The first five play the
  // numbered sounds in turn, whatever their size, and the sixth and seventh share the last sound.
  const int32_t sizes[] = {3, 5, 3, 4, 3, 10, 3};
  int32_t points = 0;
  for (int32_t a : sizes) {
    score.Group(a);
    points += Scoring::GroupPoints(a);
  }
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(Plays("kamen_gather" + std::to_string(n)), 1) << n;
  EXPECT_EQ(Plays("kamen_gather_mnogo"), 2);
  EXPECT_EQ(Plays("score_add"), 7);
  EXPECT_EQ(score.Value(), points);
  EXPECT_EQ(Config().player.score, points);
  const ScoringStats& s = score.Stats();
  EXPECT_EQ(s.max_times, 7);
  EXPECT_EQ(s.max_hit, 10);
  // The sum of the sizes: 3 + 5 + 3 + 4 + 3 + 10 + 3 = 31.
  EXPECT_EQ(s.max_watermarks, 31);
}

TEST_F(ScoringTest, BonusAndPlainPoints) {
  StartSounds({"score_bonus", "score_add"});
  Scoring& score = *new Scoring();
  score.BonusPoints(10);
  // A bonus of 10 is worth 1000, so each unit counts 100, while PlainPoints adds its argument as
  // it is.
  EXPECT_EQ(score.Value(), 1000);
  EXPECT_EQ(Plays("score_bonus"), 1);
  // Zero points must stay silent as well as leave the score alone.
  score.PlainPoints(0);
  EXPECT_EQ(Plays("score_add"), 0);
  EXPECT_EQ(score.Value(), 1000);
  score.PlainPoints(25);
  EXPECT_EQ(Plays("score_add"), 1);
  EXPECT_EQ(score.Value(), 1025);
  EXPECT_EQ(Config().player.score, 1025);
}

// Three turns: two with bursts (two groups, then one), one without; the level then ends
// after a fourth turn with a burst.
TEST_F(ScoringTest, StatisticsFollowTheTurns) {
  Scoring& score = *new Scoring();
  score.ResetStatistics();
  EXPECT_EQ(score.Stats().max_goodshots, 1);

  score.TurnStart();
  score.Group(3);
  score.Group(4);
  score.TurnStart();
  score.Group(3);
  score.TurnStart();
  score.MoveWithoutBurst();
  score.TurnStart();
  score.Group(5);
  score.LevelEnd();

  const ScoringStats& s = score.Stats();
  EXPECT_EQ(s.max_shoots, 4);
  // The count starts at 1 after a reset, and four turns with one miss bring it to 4.
  EXPECT_EQ(s.max_goodshots, 1 + 4 - 1);
  EXPECT_EQ(s.max_combo, 2);
  // The first turn had two groups, so this is not the largest number of groups in a turn. Without
  // any TurnStart, seven groups gave 7.
  EXPECT_EQ(s.max_times, 1);
  EXPECT_EQ(s.max_noshifttimes, 1);
  // The run before the miss was the two turns with bursts.
  EXPECT_EQ(s.max_noshift, 2);
  EXPECT_EQ(s.max_hit, 5);
  EXPECT_EQ(s.max_watermarks, 15);
}

TEST_F(ScoringTest, NewGameClearsScoreAndStatistics) {
  Scoring& score = *new Scoring();
  score.Set(500);
  // Leaves an amount pending, so NewGame has to clear that as well as the value.
  score.Add(300);
  score.TurnStart();
  score.Group(6);
  score.NewGame();
  EXPECT_EQ(score.Value(), 0);
  EXPECT_EQ(score.Pending(), 0);
  EXPECT_EQ(Config().player.score, 0);
  EXPECT_EQ(score.Stats().max_shoots, 0);
  EXPECT_EQ(score.Stats().max_goodshots, 1);
}

TEST_F(ScoringTest, ComboMessageByNumberOfGroups) {
  // Fewer than two groups give no message. From two on it is the number of groups plus 3, held at
  // 15 from twelve groups up.
  const std::pair<int32_t, int32_t> cases[] = {{0, -1}, {1, -1}, {2, 5}, {3, 6}, {12, 15}, {30, 15}};
  for (const auto& [groups, message] : cases) {
    EXPECT_EQ(Scoring::ComboMessage(groups), message) << groups;
  }
}

TEST_F(ScoringTest, ComboTextsShowPraiseAndARunOfBursts) {
  Picture("messages/msg_good", 120, 40);
  Picture("messages/msg_great", 100, 40);
  Scoring& score = *new Scoring();
  score.ResetStatistics();
  score.ShowComboTexts(nullptr);
  MergeNewborn();
  EXPECT_TRUE(SpritesShowing(PicMessage(6)).empty()) << "no praise without several groups";

  // Three turns in a row without a miss make the run that brings up the second text. The three
  // groups after them choose message 3 + 3 = 6.
  for (int turn = 0; turn < 3; ++turn) score.TurnStart();
  score.Group(3);
  score.Group(3);
  score.Group(3);
  score.ShowComboTexts(nullptr);
  const auto praise = SpritesShowing(PicMessage(6));
  const auto run = SpritesShowing(PicMessage(8));
  ASSERT_EQ(praise.size(), 1u);
  ASSERT_EQ(run.size(), 1u);
  // The x is the left edge: half the width of 120 is taken from 400, and for the other text half
  // of 100.
  EXPECT_EQ(praise[0]->X(), 400.0f - 60.0f) << "centred at x 400";
  EXPECT_EQ(run[0]->X(), 400.0f - 50.0f);
  // Both texts play out and remove themselves.
  Tick(200);
  EXPECT_TRUE(SpritesShowing(PicMessage(6)).empty());
  EXPECT_TRUE(SpritesShowing(PicMessage(8)).empty());
}

}  // namespace
