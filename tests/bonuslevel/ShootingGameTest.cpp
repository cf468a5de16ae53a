// The bonus level on the real Game: the kind choice, the spawn clock, the hit rule, the
// godcow's bonus and both ways the round ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "anim/SlideShow.h"
#include "bonuslevel/CTarget.h"
#include "bonuslevel/ShootingGame.h"
#include "game/GameFixture.h"
#include "game/hud/Counters.h"
#include "game/hud/Scoring.h"
#include "particles/EffectCache.h"
#include "scene/Pictures.h"

using gametest::GameTest;

namespace {

TEST(KindChoice, ThresholdsAndDrawsAtTheEdges) {
  struct Case {
    std::array<int32_t, 5> weights;
    int32_t r;
    int32_t kind;
  };
  const Case cases[] = {
      // r = 0 gives a big bug even when its weight is 0.
      {{0, 0, 1, 1, 1}, 0, kTargetBig},
      {{0, 1, 1, 1, 1}, 0, kTargetBig},
      {{0, 1, 1, 1, 1}, 25, kTargetBig},
      {{0, 1, 1, 1, 1}, 26, kTargetMiddle},
      {{0, 1, 1, 1, 1}, 75, kTargetSmall},
      {{0, 1, 1, 1, 1}, 99, kTargetGodcow},
      {{0, 40, 30, 20, 10}, 90, kTargetSmall},
      {{0, 40, 30, 20, 10}, 91, kTargetGodcow},
      // Only godcows: every draw but 0.
      {{0, 0, 0, 0, 5}, 1, kTargetGodcow},
      // No weights at all: big bugs, no division by zero.
      {{0, 0, 0, 0, 0}, 99, kTargetBig},
      {{9, -3, 0, 0, 0}, 50, kTargetBig},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "weights " << c.weights[1] << " " << c.weights[2] << " "
                                      << c.weights[3] << " " << c.weights[4] << ", r " << c.r);
    EXPECT_EQ(ChooseKind(KindThresholds(c.weights), c.r), c.kind);
  }
  EXPECT_EQ(KindThresholds({0, 40, 30, 20, 10}), (std::array<int32_t, 3>{40, 70, 90}));
}

class ShootingGameTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    const char* data = std::getenv("VELLOMIR_TEST_DATA");
    if (!data || !std::filesystem::exists(std::string(data) + "/pic"))
      GTEST_SKIP() << "generated data not built";
    for (const char* folder : {"pic", "fx", "sound"})
      std::filesystem::create_directory_symlink(std::string(data) + "/" + folder, folder);
    ClearPictureCache();
    savedFxPath_ = Framework().fxPath;
    Framework().fxPath = "./fx/";
    ClearEffectCache();
    LoadEffectCache();
    InstallBonusLevel();
  }
  void TearDown() override {
    GameTest::TearDown();
    BonusLevelHook() = nullptr;
    ClearPictureCache();
    ClearEffectCache();
    Framework().fxPath = savedFxPath_;
  }

  // A won level's bonus round with straight flights and the shipped prices; the counters
  // and clock as given.
  void EnterRound(int32_t godcows, int32_t insects, int32_t spawn = 1000,
                  std::array<int32_t, 5> weights = {0, 1, 0, 0, 0}) {
    Start(3);
    GameConfig& config = Config();
    config.bonusLevelPrices = {5, 100, 150, 250, 40};
    config.bonusLevelSpeeds = {-9.0f, 4.0f, 4.0f, 4.0f, 4.0f};
    config.level.bonuslvlgodcow = godcows;
    config.level.bonuslvlmoster = insects;
    config.level.bonuslvlspawn = spawn;
    config.level.bonuslvlparts = weights;
    config.level.bonuslvlsin = {0, 0, 0, 0, 0};
    game().SetState(game().ShootGame());
    ASSERT_NE(Round(), nullptr);
    score0_ = game().Score().Value();
  }
  ShootingGame* Round() { return dynamic_cast<ShootingGame*>(game().ShootGame().Round()); }
  int32_t Points() { return game().Score().Value() - score0_; }

  // The gun's shot from the left button with the mouse at height y.
  void Shoot(int32_t y) {
    MoveMouse(700, y);
    game().OnMouse(kEventLeftDown, kRegionGun);
  }
  // A shot that meets the creature on the next tick (creatures move before shots).
  void HitNextTick(CTarget& c) {
    Round()->Fire(0, static_cast<int32_t>(c.Y()) - 21);
    CTarget& shot = *Round()->Shots().back();
    shot.SetSpeed(c.X() + c.Speed() - shot.X());
  }
  // Ticks until the round has no creature in flight (at most max ticks).
  void TickUntilNoCreature(int max = 2000) {
    for (int i = 0; i < max && Round() && !Round()->Creatures().empty(); ++i) Tick();
  }
  // Ticks while the creature is still there (at most max ticks), looking at it before every
  // tick; returns the ticks taken. A removed creature is deleted by the sweep that ends the
  // tick, so the check right after it cannot meet another actor in its place.
  static int TicksWhileLive(const CTarget& c, int max, const std::function<void()>& look) {
    int n = 0;
    for (; n < max && IsLiveActor(&c); ++n) {
      look();
      Tick();
    }
    return n;
  }

  int32_t score0_ = 0;
  std::string savedFxPath_;
};

TEST_F(ShootingGameTest, CreaturesAppearOnTheSpawnClockWhileBothCountersRun) {
  EnterRound(5, 15, 20);
  ShootingGame& round = *Round();
  EXPECT_EQ(round.SpawnCountdown(), 20);
  Ticks(19);
  EXPECT_TRUE(round.Creatures().empty());
  Tick();
  ASSERT_EQ(round.Creatures().size(), 1u);
  const CTarget& first = *round.Creatures()[0];
  EXPECT_EQ(first.Kind(), kTargetBig);
  // Left edge at -50 and one tick of flight already.
  EXPECT_FLOAT_EQ(first.X(), static_cast<float>(kSpawnLeft + first.HalfWidth()) + 4.0f);
  EXPECT_GE(first.Y(), 123.0f);
  EXPECT_LE(first.Y(), 537.0f);
  Ticks(20);
  EXPECT_EQ(round.Creatures().size(), 2u);
  EXPECT_EQ(round.SpawnCountdown(), 20);
  EXPECT_TRUE(round.GodcowCounter().Label().IsVisible());
  EXPECT_TRUE(round.InsectCounter().Label().IsVisible());
  EXPECT_EQ(game().Gun().BonusMode(), true);
  EXPECT_EQ(Config().player.levelSession, 5);
}

TEST_F(ShootingGameTest, AShotFromTheGunHitsTheBugOnItsLine) {
  EnterRound(5, 15);
  ShootingGame& round = *Round();
  CTarget& bug = round.SpawnCreature(kTargetBig, 300);
  Shoot(300 - 3);
  ASSERT_EQ(round.Shots().size(), 1u);
  EXPECT_FLOAT_EQ(round.Shots()[0]->Y(), 300.0f) << "a shot flies on mouse y + 3";
  const float startX = round.Shots()[0]->X();
  EXPECT_FLOAT_EQ(startX, 667.0f + static_cast<float>(round.Shots()[0]->HalfWidth()));
  for (int i = 0; i < 200 && !round.Shots().empty(); ++i) Tick();
  EXPECT_TRUE(round.Shots().empty());
  EXPECT_TRUE(round.Creatures().empty());
  EXPECT_LT(bug.X(), 667.0f);
  // The shot's price and the bug's, the insect counter one down.
  EXPECT_EQ(Points(), 5 + 100);
  EXPECT_EQ(round.InsectCounter().Value(), 14);
  EXPECT_EQ(round.GodcowCounter().Value(), 5);
  // Two hit effects: one where the shot was, one on the bug.
  EXPECT_GT(bug.Effect().sprite.EmitterCount(), 0);
  EXPECT_TRUE(bug.Effect().sprite.EmitterAt(0).emitting);
  // The hit bug spins away as it fades out, then removes itself.
  float turn = 0.0f;
  int32_t alpha = 255;
  const int ticks = TicksWhileLive(bug, 40, [&] {
    turn = bug.Body().sprite.Rotation();
    alpha = bug.Body().sprite.Alpha();
  });
  EXPECT_LT(ticks, 40) << "the hit bug is removed after its spin";
  EXPECT_GT(turn, 5.0f);
  EXPECT_LT(alpha, 30);
}

TEST_F(ShootingGameTest, HitRuleOnTruncatedPositions) {
  EnterRound(5, 15);
  // A creature or shot standing at (x, y) on a straight line.
  auto place = [](TargetKind kind, float x, int32_t y) {
    auto* t = new CTarget(kind, 0, y);
    t->SetSpeed(x - t->X());
    t->Move();
    return t;
  };
  CTarget* probe = place(kTargetBig, 0, 0);
  CTarget* shotProbe = place(kTargetShot, 0, 0);
  const int32_t reach = probe->HalfWidth() + shotProbe->HalfWidth();
  const int32_t tall = probe->HalfHeight() + shotProbe->HalfHeight();
  probe->Kill();
  shotProbe->Kill();
  struct Case {
    float bugX;
    float shotX;
    int32_t shotY;
    bool hits;
  };
  const Case cases[] = {
      {400, 400, 300, true},
      {400, 400, 300 + tall - 1, true},
      {400, 400, 300 + tall, false},  // dy must stay below the half heights
      {400, 400.0f + static_cast<float>(reach) - 0.5f, 300, true},
      {400, 400.0f + static_cast<float>(reach), 300, false},  // distance below the half widths
      {400, 400.0f + static_cast<float>(reach - 4), 300 + 4, true},
      {666.9f, 666.9f, 300, true},
      {667, 667, 300, false},  // beyond the bird's line nothing is hit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.bugX << " / " << c.shotX << "," << c.shotY);
    CTarget* bug = place(kTargetBig, c.bugX, 300);
    CTarget* shot = place(kTargetShot, c.shotX, c.shotY);
    EXPECT_EQ(ShotHits(*bug, *shot), c.hits);
    bug->Kill();
    shot->Kill();
  }
}

TEST_F(ShootingGameTest, OneShotHitsOneCreatureAndACreatureIsHitOnce) {
  EnterRound(5, 15);
  ShootingGame& round = *Round();
  round.SpawnCreature(kTargetBig, 300);
  round.SpawnCreature(kTargetBig, 300);
  // Two shots in the same place: each takes one bug.
  round.Fire(20, 279);
  round.Fire(20, 279);
  Tick();
  EXPECT_TRUE(round.Creatures().empty());
  EXPECT_TRUE(round.Shots().empty());
  EXPECT_EQ(Points(), 2 * (5 + 100));
  EXPECT_EQ(round.InsectCounter().Value(), 13);
}

TEST_F(ShootingGameTest, APassingGodcowEarnsItsBonusAShotOneOnlyItsPrice) {
  EnterRound(5, 15);
  ShootingGame& round = *Round();
  CTarget& cow = round.SpawnCreature(kTargetGodcow, 200);
  TickUntilNoCreature();
  EXPECT_GT(cow.X() - static_cast<float>(cow.HalfWidth()), 667.0f);
  EXPECT_EQ(Points(), 300);
  EXPECT_EQ(round.GodcowCounter().Value(), 4);
  EXPECT_EQ(round.InsectCounter().Value(), 15);

  score0_ = game().Score().Value();
  CTarget& shotCow = round.SpawnCreature(kTargetGodcow, 400);
  HitNextTick(shotCow);
  Tick();
  EXPECT_TRUE(round.Creatures().empty());
  EXPECT_EQ(Points(), 5 + 40) << "no bonus for a shot godcow";
  EXPECT_EQ(round.GodcowCounter().Value(), 4);
  // It turns about and flies back out to the left, then removes itself.
  const float before = shotCow.Body().sprite.X();
  float x = before;
  float scaleX = 1.0f;
  const int ticks = TicksWhileLive(shotCow, 30, [&] {
    x = shotCow.Body().sprite.X();
    scaleX = shotCow.Body().sprite.ScaleX();
  });
  EXPECT_LT(ticks, 30);
  EXPECT_LT(x, before);
  EXPECT_LT(scaleX, 0.0f);
}

TEST_F(ShootingGameTest, ShootingTheLastInsectsEndsTheRoundOnceTheOthersHaveGone) {
  EnterRound(5, 2, 10);
  ShootingGame& round = *Round();
  Ticks(10);
  ASSERT_EQ(round.Creatures().size(), 1u);
  HitNextTick(*round.Creatures()[0]);
  Tick();
  EXPECT_EQ(round.InsectCounter().Value(), 1);
  CTarget& a = round.SpawnCreature(kTargetBig, 200);
  CTarget& b = round.SpawnCreature(kTargetSmall, 400);
  CTarget& c = round.SpawnCreature(kTargetMiddle, 300);
  HitNextTick(a);
  Tick();
  EXPECT_EQ(round.InsectCounter().Value(), 0);
  ASSERT_EQ(round.Creatures().size(), 2u);
  // Spawning has stopped: nothing new for many spawn periods.
  Ticks(30);
  EXPECT_EQ(round.Creatures().size(), 2u);
  EXPECT_EQ(State(), "GS_ShootGame") << "creatures still fly";
  // An insect shot now still pays but the counter stays at 0.
  score0_ = game().Score().Value();
  HitNextTick(b);
  Tick();
  EXPECT_EQ(Points(), 5 + 250);
  EXPECT_EQ(round.InsectCounter().Value(), 0);
  ASSERT_EQ(round.Creatures().size(), 1u);
  EXPECT_EQ(State(), "GS_ShootGame") << "a creature still flies";
  // Shooting the last one ends the round on that tick; the round goes with the state.
  score0_ = game().Score().Value();
  HitNextTick(c);
  Tick();
  EXPECT_EQ(Points(), 5 + 150);
  EXPECT_NE(State(), "GS_ShootGame");
  EXPECT_EQ(game().ShootGame().Round(), nullptr) << "the round goes with the state";
  EXPECT_FALSE(game().Gun().BonusMode());
}

TEST_F(ShootingGameTest, TheLastGodcowSpeedsUpAndTheRoundEndsWhenItHasPassed) {
  EnterRound(1, 15);
  ShootingGame& round = *Round();
  CTarget& first = round.SpawnCreature(kTargetGodcow, 200);
  CTarget& last = round.SpawnCreature(kTargetGodcow, 300);
  last.SetSpeed(1.0f);
  TickUntilNoCreature(1);
  while (!first.IsDead() && round.Creatures().size() == 2) Tick();
  ASSERT_EQ(round.GodcowCounter().Value(), 0);
  ASSERT_EQ(round.Creatures().size(), 1u);
  // The end rule holds: the lone godcow gains a pixel per tick every tick.
  const float speed = last.Speed();
  Tick();
  EXPECT_FLOAT_EQ(last.Speed(), speed + 1.0f);
  Tick();
  EXPECT_FLOAT_EQ(last.Speed(), speed + 2.0f);
  score0_ = game().Score().Value();
  TickUntilNoCreature();
  EXPECT_EQ(Points(), 300) << "it still earns its bonus";
  Tick();
  EXPECT_NE(State(), "GS_ShootGame");
}

TEST_F(ShootingGameTest, ACounterAtZeroEndsTheRoundOnItsFirstTick) {
  EnterRound(0, 15, 1);
  Tick();
  EXPECT_NE(State(), "GS_ShootGame");
}

TEST_F(ShootingGameTest, CountersAtMinusOneAreHiddenAndNeverEndTheRound) {
  EnterRound(-1, -1, 5, {0, 1, 1, 1, 1});
  ShootingGame& round = *Round();
  EXPECT_FALSE(round.GodcowCounter().Label().IsVisible());
  EXPECT_FALSE(round.InsectCounter().Label().IsVisible());
  int32_t hits = 0;
  for (int i = 0; i < 3000; ++i) {
    if (i % 20 == 0) {
      for (CTarget* c : round.Creatures()) {
        if (c->Kind() == kTargetGodcow) continue;
        HitNextTick(*c);
        ++hits;
      }
    }
    Tick();
  }
  EXPECT_GT(hits, 0);
  EXPECT_EQ(State(), "GS_ShootGame");
  EXPECT_EQ(round.GodcowCounter().Value(), -1);
  EXPECT_EQ(round.InsectCounter().Value(), -1);
}

}  // namespace
