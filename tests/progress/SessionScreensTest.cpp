// Many levels in one session: the statistics screen after each won level (and the store
// visited from it) goes when it is answered; a new game started at any moment of the last
// one closes what that one left open and plays.
#include <gtest/gtest.h>

#include "bonuslevel/ShootingGame.h"
#include "framework/Actor.h"
#include "game/hooks/BonusLevelHook.h"
#include "game/GameFixture.h"
#include "game/hooks/ScreenHooks.h"
#include "game/hud/Timers.h"
#include "progress/ProgressScreens.h"
#include "progress/StatsScreen.h"
#include "progress/StoreScreen.h"
#include "overlays/ToolTip.h"
#include "scene/Sprite.h"

namespace {

class SessionScreensTest : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    savedHooks_ = ScreenHooks();
    savedRound_ = BonusLevelHook();
    InstallProgressScreens();
    InstallBonusLevel();
  }
  void TearDown() override {
    GameTest::TearDown();
    ScreenHooks() = savedHooks_;
    BonusLevelHook() = savedRound_;
  }

  enum class Moment { kTurn, kMoveInFlight, kLostLife, kStatistics, kBonusTip, kBonusRound };
  // Brings the running game to the moment named.
  void Reach(Moment moment) {
    switch (moment) {
      case Moment::kTurn:
        break;
      case Moment::kMoveInFlight:
        SetField({"RGh", "GBh", "BBRh"});
        game().SetState(game().Selecting());
        game().OnMouse(kEventLeftUp, CellId(0, 2));
        Ticks(6);
        break;
      case Moment::kLostLife:  // the field flies away
        SetField({"RRRRRRRRRRRRRRG", "GBh", "GBh"});
        game().SetState(game().Selecting());
        Ticks(100);
        break;
      case Moment::kStatistics:
        WinToStatistics();
        break;
      case Moment::kBonusTip:
      case Moment::kBonusRound:
        Config().level.bonuslvlenabled = 1;
        SetField({"", "", ""});
        game().SetState(game().Selecting());
        ASSERT_TRUE(RunUntilState("GS_ShootStart"));
        Ticks(60);
        if (moment == Moment::kBonusTip) break;
        for (int i = 0; i < 3000 && State() != "GS_ShootGame"; ++i) {
          if (ToolTip* tip = ToolTip::WaitingTip()) tip->Close();
          Tick();
        }
        ASSERT_EQ(State(), "GS_ShootGame");
        Ticks(200);
        break;
    }
  }

  // A place on the first row's hook and the ticks until the turn is back (-1: never).
  int32_t TicksOfAMove() {
    SetField({"RGh", "GBh", "BBRh"});
    game().SetState(game().Selecting());
    game().OnMouse(kEventLeftUp, CellId(0, 2));
    if (State() != "GS_Moving") return -2;
    for (int32_t t = 1; t <= 2000; ++t) {
      Tick();
      if (State() == "GS_Selecting") return t;
    }
    return -1;
  }

  static std::vector<StatsScreen*> OpenStatsScreens() {
    std::vector<StatsScreen*> found;
    ForEachActor([&found](Actor* a) {
      if (auto* s = dynamic_cast<StatsScreen*>(a); s && !s->IsDead()) found.push_back(s);
    });
    return found;
  }

  // Wins the running level (its field emptied) and waits for the statistics screen's buttons.
  StatsScreen* WinToStatistics() {
    SetField(std::vector<std::string>(static_cast<size_t>(game().Grid().Rows()), ""));
    game().SetState(game().Selecting());
    for (int i = 0; i < 3000; ++i) {
      const std::vector<StatsScreen*> open = OpenStatsScreens();
      if (open.size() == 1 && open.front()->State() == StatsScreen::kWaiting) return open.front();
      Tick();
    }
    ADD_FAILURE() << "no statistics screen waits for an answer; state " << State();
    return nullptr;
  }

 private:
  GameScreenHooks savedHooks_;
  ShootingRoundFactory savedRound_;
};

TEST_F(SessionScreensTest, LevelAfterLevelTheStatisticsAndStoreScreensGoAndNothingPilesUp) {
  Start(3, "timer=60");
  const int32_t sprites = SpriteCount();
  const int actors = CountActors();
  for (int round = 0; round < 6; ++round) {
    Config().player.lastLevel = 1;  // the next level is always 1-2
    StatsScreen* stats = WinToStatistics();
    ASSERT_NE(stats, nullptr) << "round " << round;
    if (round % 2 == 1) {  // a look into the store, and back to the statistics
      stats->OnNotify(StatsScreen::kStore, 0, 4, 0);
      StoreScreen* store = nullptr;
      for (int i = 0; i < 600 && !store; ++i) {
        Tick();
        ForEachActor([&store](Actor* a) {
          if (auto* s = dynamic_cast<StoreScreen*>(a); s && !s->IsDead()) store = s;
        });
      }
      ASSERT_NE(store, nullptr) << "round " << round;
      Ticks(100);
      store->Cancel();
      stats = nullptr;
      for (int i = 0; i < 600 && !stats; ++i) {
        Tick();
        const std::vector<StatsScreen*> open = OpenStatsScreens();
        if (open.size() == 1 && open.front()->State() == StatsScreen::kWaiting) stats = open.front();
      }
      ASSERT_NE(stats, nullptr) << "round " << round;
    }
    stats->OnNotify(StatsScreen::kNextLevel, 0, 4, 0);
    ASSERT_TRUE(RunUntilState("GS_Selecting")) << State();
    Settle();
    EXPECT_TRUE(OpenStatsScreens().empty()) << "round " << round;
    EXPECT_EQ(SpriteCount(), sprites) << "round " << round;
    EXPECT_EQ(CountActors(), actors) << "round " << round;
  }
}

TEST_F(SessionScreensTest, ANewGameOverAnOpenStatisticsScreenClosesItAndOwnsTheClock) {
  Start(3, "timer=60");
  const int32_t sprites = SpriteCount();
  for (int round = 0; round < 4; ++round) {
    ASSERT_NE(WinToStatistics(), nullptr) << "round " << round;
    StartGameAt(1, 1);
    ASSERT_TRUE(RunUntilState("GS_Selecting")) << State();
    Settle();
    EXPECT_TRUE(OpenStatsScreens().empty()) << "round " << round;
    EXPECT_EQ(SpriteCount(), sprites) << "round " << round;
    EXPECT_EQ(State(), "GS_Selecting");
    EXPECT_TRUE(gun().SwapAllowed()) << "the new level takes input";
  }
  // The level's clock runs down from the full minute, not from what a stale screen shows.
  const int32_t remaining = game().LevelClock().Remaining();
  Ticks(160);
  EXPECT_LT(game().LevelClock().Remaining(), remaining);
}

// Wherever the last game was, the new one's level is built, takes moves, and each move
// comes back to the turn.
TEST_F(SessionScreensTest, ANewGameStartedFromAnyMomentOfTheLastOnePlaysItsMoves) {
  for (const Moment moment : {Moment::kTurn, Moment::kMoveInFlight, Moment::kLostLife,
                              Moment::kStatistics, Moment::kBonusTip, Moment::kBonusRound}) {
    SCOPED_TRACE(static_cast<int>(moment));
    Start(3, "bonuslvltip=14");
    Reach(moment);
    StartGameAt(1, 1);
    ASSERT_TRUE(RunUntilState("GS_Selecting")) << State();
    Settle();
    for (int move = 0; move < 3; ++move) {
      const int32_t ticks = TicksOfAMove();
      EXPECT_GT(ticks, 0) << "move " << move << " ends in " << State();
    }
    EXPECT_TRUE(OpenStatsScreens().empty());
    DestroyAllActors();
  }
}

}  // namespace
