// One simulation step and mesh rebuild of a full pool of live particles, with turning
// motion, spin and a force, on the recording device.
#include <benchmark/benchmark.h>

#include "particles/veParticleSystem.h"
#include "platform/Platform.h"
#include "render/QDraw.h"

namespace {

EmitterDefinition FullPoolBurst() {
  EmitterDefinition d;
  d.useCycle = true;
  d.singleEmit = true;
  d.particlesPerEmit = kParticlePoolSize;
  // Far longer than the 0.0375 steps add up to in a run, so particles do not expire and the load
  // stays constant.
  d.partLifeTime = 1.0e6f;
  d.partRandomness = 0;
  d.scatterAngle[0] = 360.0f;
  d.forceY = 100.0f;
  d.curves.motionOverLife = Curve{{{0.5f, 0.0f}, {0.5f, 1.0f}}};
  d.curves.spinOverLife = Curve{{{0.0f, 0.0f}, {2.0f, 1.0f}}};
  return d;
}

void BM_StepFullPool(benchmark::State& state) {
  platform::UseBackend(platform::Backend::Headless);
  // The particle system is started only once the renderer is up.
  if (!StartRenderer() || !StartParticleSystem()) {
    state.SkipWithError("renderer or particle mesh could not start");
    return;
  }
  ParticleSystem().Reset();
  ParticleEmitter emitter(FullPoolBurst());
  emitter.x = 400;
  emitter.y = 300;
  ParticleSystem().Register(&emitter);
  // One untimed step lets the registered emitter release its whole burst.
  StepParticles(0.0375f);
  // The emitter is a local registered by address, so it comes out before the check below can
  // return; the timed steps then move particles already live.
  ParticleSystem().Unregister(&emitter);
  if (ParticleSystem().LiveCount() != kParticlePoolSize) {
    state.SkipWithError("pool not full");
    return;
  }
  for (auto _ : state) {
    StepParticles(0.0375f);
    benchmark::DoNotOptimize(ParticleSystem().Groups().data());
  }
  state.counters["particles"] = ParticleSystem().LiveCount();
  // Released in reverse of the start order, while the renderer still exists.
  ReleaseParticleSystem();
  ReleaseRenderer();
}
BENCHMARK(BM_StepFullPool)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
