// The particle manager's simulation: the 0.03 s step rule, emission intervals, cycles and
// bursts, births relative to the emitter, the curves over a life, and a full pool.
#include <array>
#include <cmath>
#include <vector>

#include "ParticleFixture.h"
#include "particles/FXSprite.h"

using particletest::ParticleTest;
using particletest::PlainEmitter;

namespace {

// Steps of the given length; for each, the number of particles born in it.
std::vector<int> BirthsPerStep(int steps, float seconds) {
  std::vector<int> births;
  for (int i = 0; i < steps; ++i) {
    const int before = ParticleSystem().LiveCount();
    ParticleSystem().Advance(seconds);
    ParticleSystem().FinishStep();
    births.push_back(ParticleSystem().LiveCount() - before);
  }
  return births;
}

std::vector<int> OnlyAt(int steps, std::initializer_list<int> at, int count) {
  std::vector<int> v(static_cast<size_t>(steps), 0);
  for (int i : at) v[static_cast<size_t>(i)] = count;
  return v;
}

}  // namespace

TEST_F(ParticleTest, TicksOfTwelveAndAHalfMillisecondsStepEveryThirdTick) {
  WriteEffect("e.fx", PlainEmitter("EmitInterval 1"));
  FXSprite sprite;
  sprite.LoadFX("e.fx");
  std::vector<double> clocks;
  for (int i = 0; i < 6; ++i) {
    // Asked before the tick, the manager foretells its step (the ambient beat relies on it).
    const double before = ParticleSystem().Clock();
    const bool due = ParticleStepDue(0.0125f);
    StepParticles(0.0125f);
    clocks.push_back(ParticleSystem().Clock());
    EXPECT_EQ(due, clocks.back() != before) << "tick " << i;
  }
  EXPECT_NEAR(clocks[0], 0.0, 1e-9);
  EXPECT_NEAR(clocks[1], 0.0, 1e-9);
  EXPECT_NEAR(clocks[2], 0.0375, 1e-6);
  EXPECT_NEAR(clocks[4], 0.0375, 1e-6);
  EXPECT_NEAR(clocks[5], 0.075, 1e-6);
  EXPECT_TRUE(ParticleSystem().HasAdvanced());
  // The particle born at the first real step has moved 0.075 s at 100 px/s.
  EXPECT_NEAR(ParticleSystem().Slot(0).offsetX, 7.5f, 1e-3);
}

TEST_F(ParticleTest, CyclesOfThreeEmissionsThenAPause) {
  WriteEffect("c.fx", PlainEmitter("UseCycle 1 EmitsPerCycle 3 EmitInterval 0.1 CycleInterval 1"));
  FXSprite sprite;
  sprite.LoadFX("c.fx");
  // Steps of 0.06 s: emissions are due strictly after 0.1 s, so at 0, 0.12 and 0.24; the
  // pause of 1 - 3 x 0.1 = 0.7 s pushes the next one past 0.24 + 0.7 + 0.1, to 1.08.
  EXPECT_EQ(BirthsPerStep(24, 0.06f), OnlyAt(24, {0, 2, 4, 18, 20, 22}, 1));
}

TEST_F(ParticleTest, SingleEmitStopsAfterTheFirstCycleUntilSwitchedOnAgain) {
  WriteEffect("b.fx", PlainEmitter("UseCycle 1 SingleEmit 1 EmitsPerCycle 1 ParticlesPerEmit 5"));
  FXSprite sprite;
  sprite.LoadFX("b.fx");
  EXPECT_EQ(BirthsPerStep(40, 0.05f), OnlyAt(40, {0}, 5));
  sprite.SetEmitting(true);
  EXPECT_EQ(BirthsPerStep(1, 0.05f), std::vector<int>{5});
  sprite.SetEmitting(false);
  EXPECT_EQ(BirthsPerStep(30, 0.05f), OnlyAt(30, {}, 0));
}

TEST_F(ParticleTest, BurstCopiesFollowTheSamePathOneDelayApart) {
  WriteEffect("burst.fx", PlainEmitter("UseCycle 1 SingleEmit 1 BurstSize 3 BurstDelay 0.1 "
                                       "ScatterAngle 360 0 Force 0 200"));
  FXSprite sprite;
  sprite.LoadFX("burst.fx");
  std::vector<std::array<float, 2>> paths[3];
  for (int step = 0; step < 12; ++step) {
    Step(0.05f);
    for (int i = 0; i < 3; ++i) {
      const Particle& p = ParticleSystem().Slot(i);
      paths[i].push_back({p.offsetX, p.offsetY});
    }
  }
  EXPECT_EQ(ParticleSystem().LiveCount(), 3);
  EXPECT_FLOAT_EQ(ParticleSystem().Slot(1).dirX, ParticleSystem().Slot(0).dirX);
  EXPECT_FLOAT_EQ(ParticleSystem().Slot(2).dirY, ParticleSystem().Slot(0).dirY);
  // Copy i is where the first particle was 2 x i steps (i x 0.1 s) earlier.
  for (int i = 1; i < 3; ++i) {
    for (size_t k = 0; k + static_cast<size_t>(2 * i) < paths[0].size(); ++k) {
      EXPECT_NEAR(paths[i][k + static_cast<size_t>(2 * i)][0], paths[0][k][0], 0.05f);
      EXPECT_NEAR(paths[i][k + static_cast<size_t>(2 * i)][1], paths[0][k][1], 0.05f);
    }
  }
  EXPECT_GT(std::fabs(paths[0].back()[1]), 1.0f);  // the force really bent the path
}

TEST_F(ParticleTest, BirthPlacesTheParticleByEmitterTypeShiftAndScale) {
  WriteEffect("t.fx", PlainEmitter("ShiftX 10 ShiftY -4 EmitInterval 9") +
                          PlainEmitter("EmitterType 1 Point 100 50 EmitInterval 9") +
                          PlainEmitter("EmitterType 2 Radius 20 EmitInterval 9"));
  FXSprite sprite;
  sprite.SetScale(2.0f, 3.0f);
  sprite.SetPosition(300, 200);
  sprite.LoadFX("t.fx");
  Step(0.0f + kMinParticleStep);
  const Particle& shifted = ParticleSystem().Slot(0);
  EXPECT_FLOAT_EQ(shifted.originX, 320.0f);
  EXPECT_FLOAT_EQ(shifted.originY, 188.0f);
  // Velocity is scaled by the horizontal scale: 200 px/s over 0.03 s.
  EXPECT_NEAR(shifted.offsetX, 6.0f, 1e-3);
  const Particle& onSegment = ParticleSystem().Slot(1);
  const float f = onSegment.offsetY / 50.0f;
  EXPECT_GE(f, 0.0f);
  EXPECT_LT(f, 1.0f);
  EXPECT_NEAR(onSegment.offsetX - 6.0f, 100.0f * f, 1e-3);
  const Particle& onCircle = ParticleSystem().Slot(2);
  EXPECT_NEAR(std::hypot(onCircle.offsetX - 6.0f, onCircle.offsetY), 40.0f, 1e-3);
}

TEST_F(ParticleTest, VelocityOverLifeSlowsParticlesToAStandstill) {
  WriteEffect("slow.fx", PlainEmitter("EmitInterval 99 PartLifeTime 1 VelocityOverLife 2 1 0 0 1"));
  FXSprite sprite;
  sprite.LoadFX("slow.fx");
  Step(0.05f);
  EXPECT_NEAR(ParticleSystem().Slot(0).speed, 95.0f, 1e-2);
  float last = 0.0f;
  for (int i = 0; i < 18; ++i) Step(0.05f);
  EXPECT_NEAR(ParticleSystem().Slot(0).speed, 5.0f, 1e-2);
  last = ParticleSystem().Slot(0).offsetX;
  Step(0.1f);
  EXPECT_EQ(ParticleSystem().LiveCount(), 0);  // the life of 1 s has ended
  // Distance of a linear slow-down from 100 px/s: about half of 100 px.
  EXPECT_NEAR(last, 50.0f, 3.0f);
}

TEST_F(ParticleTest, HeavyParticlesFreezeAndColoursFollowTheirCurve) {
  WriteEffect("f.fx", PlainEmitter("EmitInterval 99 PartMass 1 1000000 0 "
                                   "PartColor 2 1 0 0 1 0 0 0 1 0 1"));
  FXSprite sprite;
  sprite.LoadFX("f.fx");
  for (int i = 0; i < 10; ++i) Step(0.5f);  // half of the life of 10 s
  const Particle& p = ParticleSystem().Slot(0);
  EXPECT_FLOAT_EQ(p.offsetX, 0.0f);
  EXPECT_NEAR(p.colour[0], 0.5f, 1e-4);
  EXPECT_NEAR(p.colour[2], 0.5f, 1e-4);
  EXPECT_NEAR(p.colour[3], 0.5f, 1e-4);
}

TEST_F(ParticleTest, AFullPoolStopsEmissionAndNothingElse) {
  WriteEffect("many.fx", PlainEmitter("ParticlesPerEmit 2500 EmitInterval 0.001"));
  FXSprite a;
  FXSprite b;
  a.LoadFX("many.fx");
  b.LoadFX("many.fx");
  Step(0.05f);
  EXPECT_EQ(ParticleSystem().LiveCount(), kParticlePoolSize);
  Step(0.05f);
  EXPECT_EQ(ParticleSystem().LiveCount(), kParticlePoolSize);
  int32_t quads = 0;
  for (const ParticleGroup& g : ParticleSystem().Groups()) quads += g.count;
  EXPECT_EQ(quads, kParticlePoolSize);  // every live particle has its place in the mesh
}

TEST_F(ParticleTest, ClearedEffectsLeaveTheirParticlesToFinish) {
  WriteEffect("e.fx", PlainEmitter("BindToEmitter 1 EmitInterval 0.001 ParticlesPerEmit 2"));
  FXSprite sprite;
  sprite.SetPosition(50, 60);
  sprite.LoadFX("e.fx");
  Step(0.05f);
  sprite.SetPosition(70, 90);  // bound particles follow the emitter
  Step(0.05f);
  EXPECT_FLOAT_EQ(ParticleSystem().Slot(0).originX, 70.0f);
  sprite.ClearEffect();
  EXPECT_EQ(ParticleSystem().EmitterCount(), 0);
  const int alive = ParticleSystem().LiveCount();
  EXPECT_EQ(alive, 4);
  Step(0.05f);
  EXPECT_EQ(ParticleSystem().LiveCount(), alive);
  EXPECT_EQ(ParticleSystem().Slot(0).emitter, nullptr);
}

TEST_F(ParticleTest, AnEmissionOfBillionsFillsThePoolAndNoMore) {
  WriteEffect("flood.fx", PlainEmitter("EmitInterval 9 ParticlesPerEmit 2000000000 BurstSize 3"));
  FXSprite sprite;
  sprite.LoadFX("flood.fx");
  EXPECT_EQ(BirthsPerStep(2, 0.05f), (std::vector<int>{kParticlePoolSize, 0}));
}

TEST_F(ParticleTest, AnAngleBeyondTheIntegersStillEmits) {
  WriteEffect("wide.fx", PlainEmitter("EmitInterval 9 ScatterAngle 1e39 1e39"));
  FXSprite sprite;
  sprite.LoadFX("wide.fx");
  EXPECT_EQ(BirthsPerStep(1, 0.05f), (std::vector<int>{1}));
}

TEST_F(ParticleTest, AParticleAboveFreedSlotsIsStillSteppedAndDrawn) {
  WriteEffect("short.fx", PlainEmitter("PartLifeTime 0.1 ParticlesPerEmit 50 EmitInterval 9"));
  WriteEffect("long.fx", PlainEmitter("EmitInterval 9"));
  FXSprite shortLived;
  shortLived.LoadFX("short.fx");
  Step(0.05f);  // slots 0 to 49
  FXSprite longLived;
  longLived.LoadFX("long.fx");
  Step(0.05f);  // slot 50, above the others
  ASSERT_TRUE(ParticleSystem().Slot(50).IsAlive());
  Step(0.1f);  // the short-lived ones are gone
  EXPECT_EQ(ParticleSystem().LiveCount(), 1);
  const float x = ParticleSystem().Slot(50).offsetX;
  Step(0.1f);
  EXPECT_GT(ParticleSystem().Slot(50).offsetX, x);
  int32_t quads = 0;
  for (const ParticleGroup& g : ParticleSystem().Groups()) quads += g.count;
  EXPECT_EQ(quads, 1);
  // The next emission takes the lowest free slot again, and both are stepped.
  FXSprite again;
  again.LoadFX("long.fx");
  Step(0.05f);
  EXPECT_TRUE(ParticleSystem().Slot(0).IsAlive());
  EXPECT_EQ(ParticleSystem().LiveCount(), 2);
  quads = 0;
  for (const ParticleGroup& g : ParticleSystem().Groups()) quads += g.count;
  EXPECT_EQ(quads, 2);
}
