// The Game's state machine on the real loop: a level's start, the chain of one move, the
// messages to the parent, the level's end by overflow, timer and empty field, forced shifts.
#include <gtest/gtest.h>

#include "framework/StateDumps.h"
#include "game/hud/Counters.h"
#include "game/hud/Decorations.h"
#include "game/rules/MovePreview.h"
#include "game/hud/Scoring.h"
#include "game/hud/Timers.h"
#include "game/GameFixture.h"

using gametest::GameTest;

TEST_F(GameTest, NewGameReachesThePlayersTurnWithInputUnlocked) {
  Start(3);
  EXPECT_EQ(State(), "GS_Selecting");
  ASSERT_FALSE(log->messages.empty());
  EXPECT_EQ(log->messages.front(), kMsgInputLocked);
  EXPECT_EQ(log->messages.back(), kMsgInputUnlocked);
  EXPECT_EQ(game().Lives().Value(), 3);
  EXPECT_EQ(Config().player.gameSession, 1);
  EXPECT_EQ(Config().player.levelSession, 1);
  EXPECT_TRUE(gun().SwapAllowed());
  // Four columns of colours 0-2 and a hook after each row's last stone.
  for (const std::string& row : FieldText()) EXPECT_EQ(row.substr(4), "h") << row;
  EXPECT_LT(gun().CurrentKind(), 3);
  EXPECT_LT(gun().NextKind(), 3);
}

TEST_F(GameTest, StartGameAtCreatesAPlayerAndStartsAtTheGivenLevel) {
  Start(3);
  EXPECT_EQ(Config().playerCount, 1);
  StartGameAt(1, 2);
  Settle();
  EXPECT_EQ(Config().player.lastLevel, 2);
  EXPECT_EQ(State(), "GS_Selecting");
}

// A place that bursts nothing: the row is pushed, hooks come back, and the turn returns.
TEST_F(GameTest, PlaceRunsTheWholeChainBackToTheTurn) {
  Start(3);
  SetField({"RGh", "GBh", "BBRh"});
  SetGun(0, kBonusNone, 1, kBonusNone);
  log->messages.clear();
  game().OnMouse(kEventLeftUp, CellId(0, 2));
  EXPECT_EQ(State(), "GS_Moving");
  EXPECT_FALSE(gun().SwapAllowed());
  EXPECT_EQ(log->messages, std::vector<int32_t>{kMsgInputLocked});
  Settle();
  EXPECT_EQ(State(), "GS_Selecting");
  EXPECT_EQ(log->messages.back(), kMsgInputUnlocked);
  // No burst: every row moved one place right with a new stone entering on the left.
  const std::vector<std::string> rows = FieldText();
  EXPECT_EQ(rows[0].substr(1), "RGBh");
  EXPECT_EQ(rows[1].substr(1), "GBh");
  EXPECT_EQ(rows[2].substr(1), "BBRh");
  // The next stone moved up; the new next stone is a colour on the field.
  EXPECT_EQ(gun().CurrentKind(), 1);
  game().UpdateColourPresence();
  EXPECT_TRUE(game().ColourPresent()[static_cast<size_t>(gun().NextKind())]);
}

TEST_F(GameTest, PlacedStoneCompletingAGroupBurstsAndTheRowsAreNotPushed) {
  Start(3);
  SetField({"GBBh", "RGh", "GRh"});
  SetGun(0, kBonusNone, 1, kBonusNone);
  game().OnMouse(kEventLeftUp, CellId(0, 3));
  Settle();
  EXPECT_EQ(State(), "GS_Selecting");
  EXPECT_EQ(FieldText()[0], "Gh");
  EXPECT_EQ(FieldText()[1], "RGh");
  EXPECT_EQ(game().Score().Value(), 100);
}

TEST_F(GameTest, SwapTakesTheFieldStoneWithItsBonusAndKeepsTheNextStone) {
  Start(3);
  SetField({"RGh", "GBh", "BGh"});
  game().Grid().At(0, 1)->SetBonus(kBonusBombHor);
  SetGun(1, kBonusNone, 2, kBonusNone);
  game().OnMouse(kEventLeftUp, CellId(0, 1));
  EXPECT_EQ(State(), "GS_Moving");
  Settle();
  EXPECT_EQ(State(), "GS_Selecting");
  EXPECT_EQ(gun().CurrentKind(), 2);
  EXPECT_EQ(gun().CurrentBonus(), kBonusBombHor);
  EXPECT_EQ(gun().NextKind(), 2);
  // The red stone now hangs where the green one was (and the rows were pushed).
  EXPECT_EQ(FieldText()[0].substr(1), "RRh");
}

TEST_F(GameTest, RefusedAndEmptyClicksLeaveTheTurnAlone) {
  Start(3);
  SetField({"RGh", "KBh", "GBh"});
  SetGun(0, kBonusNone, 1, kBonusNone);
  log->messages.clear();
  for (int32_t cell : {CellId(0, 0), CellId(1, 0), CellId(0, 9), CellId(0, 1)}) {
    SetGun(cell == CellId(0, 1) ? 2 : 1, kBonusNone, 1, kBonusNone);
    game().OnMouse(kEventLeftUp, cell);
    EXPECT_EQ(State(), "GS_Selecting") << cell;
  }
  EXPECT_TRUE(log->messages.empty());
}

TEST_F(GameTest, FieldInputIsIgnoredWhilePausedAndOutsideTheTurn) {
  Start(3);
  SetField({"RGh", "GBh", "BBRh"});
  SetGun(0, kBonusNone, 1, kBonusNone);
  game().Pause();
  EXPECT_TRUE(Game::Paused());
  game().OnMouse(kEventLeftUp, CellId(0, 2));
  EXPECT_EQ(State(), "GS_Selecting");
  game().Resume();
  EXPECT_FALSE(Game::Paused());
  game().OnMouse(kEventLeftUp, CellId(0, 2));
  EXPECT_EQ(State(), "GS_Moving");
  // A second click during the flight does nothing.
  game().OnMouse(kEventLeftUp, CellId(1, 2));
  Settle();
  EXPECT_EQ(FieldText()[1].substr(1), "GBh");
}

// Overflow is judged when the turn starts: a stone in column 14 (a hook there is not one),
// or a score above 10 000 000.
TEST_F(GameTest, OverflowCostsALifeOrEndsTheGame) {
  struct Case {
    const char* row0;
    int32_t score;
    int32_t lives;
    const char* state;
  } cases[] = {
      {"RRRRRRRRRRRRRRG", 0, 2, "GS_Selecting"},  // life lost, level restarted
      {"RRRRRRRRRRRRRRG", 0, 1, "none"},          // game over
      {"RRRRRRRRRRRRRRh", 0, 1, "GS_Selecting"},  // a hook is no overflow
      {"Rh", 10000001, 1, "none"},
  };
  for (const Case& c : cases) {
    Start(3);
    SetField({c.row0, "GBh", "GBh"});
    game().Score().Set(c.score);
    Config().player.lives = c.lives;
    game().Lives().Set(c.lives);
    log->messages.clear();
    game().SetState(game().Selecting());
    Settle();
    if (std::string(c.state) == "none") {
      EXPECT_EQ(log->Count(kMsgGameEnded), 1) << c.row0;
      EXPECT_EQ(Config().player.gameSession, 0);
    } else {
      EXPECT_EQ(State(), c.state) << c.row0;
      EXPECT_EQ(log->Count(kMsgGameEnded), 0);
    }
    if (c.lives == 2) {
      EXPECT_EQ(game().Lives().Value(), 1);
    }
    DestroyAllActors();
  }
}

TEST_F(GameTest, LevelTimerCostsALifeAndWithNoneLeftEndsTheGame) {
  Start(3, "timer=3");
  ASSERT_EQ(game().LevelClock().Period(), 240);
  Config().player.lives = 1;
  game().Lives().Set(1);
  ASSERT_TRUE(RunUntilState("GS_Gamelostlife", 260));
  ASSERT_TRUE(RunUntilState("GS_Selecting"));
  EXPECT_EQ(game().Lives().Value(), 0);
  EXPECT_EQ(Config().player.lives, 0);
  EXPECT_EQ(log->Count(kMsgGameEnded), 0);
  // The level starts again with a full clock; running out with no life left is the end.
  EXPECT_EQ(game().LevelClock().Remaining(), 240);
  ASSERT_TRUE(RunUntilState("GS_Gameover", 260));
  Settle();
  EXPECT_EQ(log->Count(kMsgGameEnded), 1);
}

TEST_F(GameTest, ShiftTimerPushesTheRowsWithoutAMove) {
  Start(3, "timertoshift=3");
  SetField({"RGh", "GBh", "BBRh"});
  const int32_t remaining = game().Shift().Remaining();
  ASSERT_GT(remaining, 0);
  int ticks = 0;
  while (State() == "GS_Selecting" && ticks < 300) {
    Tick();
    ++ticks;
  }
  EXPECT_NEAR(ticks, remaining, 1);  // the turn lasted as long as the shift clock had left
  ASSERT_TRUE(RunUntilState("GS_Selecting", 200));
  EXPECT_EQ(FieldText()[0].substr(1), "RGh");
  EXPECT_EQ(FieldText()[2].substr(1), "BBRh");
  EXPECT_EQ(game().Shift().Remaining(), 240);
}

TEST_F(GameTest, EmptyFieldWinsTheLevelAndTheNextOneStarts) {
  Start(3);
  SetField({"", "", ""});
  game().SetState(game().Selecting());
  Settle();
  EXPECT_EQ(Config().player.lastLevel, 2);
  EXPECT_EQ(State(), "GS_Selecting");
  // "coinswin" coins for the won level.
  EXPECT_EQ(game().Gold().Value(), 1);
  EXPECT_EQ(Config().player.money, 1);
}

TEST_F(GameTest, PastTheLastLevelTheGameIsOver) {
  Start(3);
  StartGameAt(1, 3);
  Settle();
  EXPECT_EQ(log->Count(kMsgGameEnded), 1);
}

TEST_F(GameTest, WaitingTipIsSentOnceWhenHintsAreOn) {
  Start(3);
  game().ShowTip(4);
  game().ShowTip(5);  // one tip waits at a time
  Tick();
  ASSERT_EQ(log->Count(kMsgShowTip), 1);
  EXPECT_EQ(log->values.back(), 4);
  game().ShowTip(4);  // already shown
  Tick();
  EXPECT_EQ(log->Count(kMsgShowTip), 1);
}

TEST_F(GameTest, FieldDumpShowsTheRowsAndTheGun) {
  Start(2);
  SetField({"RGh", "KB"});
  game().Grid().At(1, 1)->SetBonus(kBonusCluster);
  SetGun(0, kBonusNone, 2, kBonusRow);
  const std::string dump = DumpState("field");
  EXPECT_NE(dump.find("state GS_Selecting\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("R G _ . "), std::string::npos) << dump;
  EXPECT_NE(dump.find("K B9. "), std::string::npos) << dump;
  EXPECT_NE(dump.find("gun B  next G8"), std::string::npos) << dump;
  EXPECT_NE(DumpState("score").find("lives 3\n"), std::string::npos);
}

// Anything in column 12, a hook included, is a danger: the warning takes over the loop, the
// hooks near the end glow, every rope's last safe place is marked and the stones near the end
// glow red; without danger the warning goes again.
TEST_F(GameTest, HookInColumn12StartsTheWarning) {
  Start(3);
  SetField({"RGRGRGRGRGRGh", "GBh", "BGh"});
  game().SetState(game().Selecting());
  EXPECT_TRUE(game().Selecting().Warning());
  auto* preview = dynamic_cast<MovePreview*>(game().MovePreview());
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->WarningCount(), 4);  // the hook, and column 13 of the three ropes
  EXPECT_EQ(preview->DangerStoneCount(), 0);
  SetField({"RGRGRGRGRGRGRh", "GBh", "BGh"});
  game().SetState(game().Selecting());
  EXPECT_EQ(preview->DangerStoneCount(), 1);
  EXPECT_EQ(preview->WarningCount(), 4);  // the stone, its hook, column 13 of the others
  SetField({"RGRGRGRGRGRh", "GBh", "BGh"});
  game().SetState(game().Selecting());
  EXPECT_FALSE(game().Selecting().Warning());
  EXPECT_EQ(preview->WarningCount(), 0);
}

TEST_F(GameTest, LevelStartPlacesItsBasketsAndALostLifeTakesThemAway) {
  Start(3, "basketsmax=1");
  EXPECT_EQ(game().Grid().baskets.size(), 1u);
  game().TearDownField();
  EXPECT_TRUE(game().Grid().baskets.empty());
  EXPECT_TRUE(game().Grid().Platforms().empty());
}

TEST_F(GameTest, AGameBuiltAfterOneWasLetGoKeepsTheDumps) {
  Start(3);
  DestroyGame();
  TheGame();
  Tick();  // the old Game is swept
  EXPECT_NE(DumpState("field").find("state none"), std::string::npos) << DumpState("field");
}

// After a move with a burst, "intellishift" pushes only the rows whose last stone has the
// colour of the move; without it no row moves.
TEST_F(GameTest, IntelligentShiftPushesOnlyRowsEndingInTheMovesColour) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "intellishift=1" : "intellishift=0");
    Start(3, on ? "intellishift=1" : "intellishift=0");
    SetField({"GRBBh", "RBh", "GRh"});
    SetGun(0, kBonusNone, 1, kBonusNone);
    game().OnMouse(kEventLeftUp, CellId(0, 4));
    Settle();
    ASSERT_EQ(State(), "GS_Selecting");
    const std::vector<std::string> field = FieldText();
    EXPECT_EQ(field[0], "GRh");
    if (on) {
      ASSERT_EQ(field[1].size(), 4u) << field[1];
      EXPECT_EQ(field[1].substr(1), "RBh");
    } else {
      EXPECT_EQ(field[1], "RBh");
    }
    EXPECT_EQ(field[2], "GRh");
    TearDown();
    SetUp();
  }
}

// The drop rule runs for every stone that a push brings in at column 0, not only for the
// level's first stones: with a period of one stone every pushed-in stone carries the bonus.
TEST_F(GameTest, StonesPushedInAtColumnZeroCarryBonusesByTheDropRule) {
  Start(1, "startcolmax=1");
  SetField({"RGh"});
  Config().player.bonusStatus.fill(-1);
  Config().player.bonusStatus[static_cast<size_t>(kBonusMoln)] = 1;
  for (int push = 0; push < 3; ++push) {
    SetGun(0, kBonusNone, 1, kBonusNone);
    game().OnMouse(kEventLeftUp, CellId(0, 2 + push));
    Settle();
    ASSERT_EQ(State(), "GS_Selecting");
    EXPECT_EQ(game().Grid().At(0, 0)->Bonus(), kBonusMoln) << "push " << push;
  }
}

// Every row holding a stone or a hook has its rope at the turn's start; an empty row has none,
// whether it was emptied in play or came back so from a saved game.
TEST_F(GameTest, ARopeHangsUnderEveryRowWithStonesAndNoneUnderAnEmptyRow) {
  Start(3);
  Decorations& d = game().Background();
  // A restored field with an emptied top row: its rope goes at the first turn, as in play.
  SetField({"", "RGh", "GBh"});
  ASSERT_TRUE(d.Rope(0).sprite.IsVisible());
  game().SetState(game().Selecting());
  EXPECT_FALSE(d.Rope(0).sprite.IsVisible());
  EXPECT_FALSE(d.Rope(0).flagged);
  // Stones that came down into a row whose rope burnt earlier get their rope back.
  d.Rope(2).sprite.SetVisible(false);
  d.Rope(2).flagged = false;
  SetGun(0, kBonusNone, 1, kBonusNone);
  game().OnMouse(kEventLeftUp, CellId(1, 2));
  Settle();
  ASSERT_EQ(State(), "GS_Selecting");
  EXPECT_TRUE(d.Rope(1).sprite.IsVisible());
  EXPECT_TRUE(d.Rope(2).sprite.IsVisible());
  EXPECT_TRUE(d.Rope(2).flagged);
  EXPECT_FALSE(d.Rope(0).sprite.IsVisible());
}

// Stones flying off the field (a lost life, a won level) pass over the bird and its gun.
TEST_F(GameTest, FlyingStonesPassOverTheBirdAndTheGun) {
  Start(2);
  Platform* p = game().Grid().At(0, 0);
  ASSERT_NE(p, nullptr);
  ASSERT_LT(p->StoneSprite().Layer(), 300);
  p->FlyAway();
  EXPECT_GT(p->StoneSprite().Layer(), 310);  // the bird 300, its gun 298, its rope 310
  Settle();
}

// The stone that reached the end is shown for a second before the field flies away.
TEST_F(GameTest, TheStoneThatReachedTheEndIsShownBeforeTheFieldGoes) {
  Start(3);
  SetField({"RRRRRRRRRRRRRRG", "GBh", "GBh"});
  Config().player.lives = 2;
  game().Lives().Set(2);
  game().SetState(game().Selecting());
  ASSERT_EQ(State(), "GS_Gamelostlife");
  Ticks(70);
  // Still there, in its place, while it glows.
  ASSERT_NE(game().Grid().At(0, 14), nullptr);
  EXPECT_EQ(game().Grid().KindAt(0, 14), fieldtest::KindOf('G'));
  Ticks(20);
  EXPECT_EQ(game().Grid().At(0, 14), nullptr);  // the field is on its way out
  Settle();
  EXPECT_EQ(State(), "GS_Selecting");
  EXPECT_EQ(game().Lives().Value(), 1);
}
