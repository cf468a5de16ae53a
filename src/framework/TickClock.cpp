// The logic clock: one tick when 1/rate seconds have passed since the last one, never more
// than one per frame and no catching up. The part of a millisecond by which a tick came
// late counts towards the next one, so a rate that is no whole number of milliseconds
// (80: 12.5 ms) is kept on a millisecond clock.
#include <cstdint>

#include "framework/Keyboard.h"
#include "framework/Process.h"
#include "platform/Platform.h"
#include "framework/Actor.h"

namespace {
ParticleStepper g_stepper;
AmbientBeatSource g_beatSource;

// The rate, slowed by ten with the left Shift key or sped up by ten with the right one
// while the debug time keys are on.
int32_t CurrentRate() {
  const FrameworkState& s = Framework();
  int32_t r = s.ticksPerSecond;
  if (s.debugTimeKeys) {
    if (IsKeyDown(kScanLeftShift)) {
      r /= 10;
    } else if (IsKeyDown(kScanRightShift)) {
      r *= 10;
    }
  }
  return r;
}

// The carry counts only while it is less than a millisecond at the rate now in force (a
// slower debug rate drops it).
int64_t UsableCarry(const FrameworkState& s, int32_t r) { return s.tickCarry < r ? s.tickCarry : 0; }
}  // namespace

void SetParticleStepper(ParticleStepper stepper) { g_stepper = std::move(stepper); }
void SetAmbientBeatSource(AmbientBeatSource source) { g_beatSource = std::move(source); }

bool Tick() {
  MergeNewborn();
  FrameworkState& s = Framework();
  const int32_t r = CurrentRate();
  const uint32_t now = platform::SystemClock().Milliseconds();
  if (s.lastTickTime == 0) s.lastTickTime = now;
  if (r <= 0) return false;
  const uint32_t elapsedMs = now - s.lastTickTime;
  const int64_t e = static_cast<int64_t>(elapsedMs) * r + UsableCarry(s, r);
  if (e < 1000) return false;
  s.lastTickTime = now;
  const int64_t overshoot = e - 1000;
  s.tickCarry = overshoot < r ? static_cast<int32_t>(overshoot) : 0;
  s.tickCount += 1;
  // The particles and the ambient beat get the real time since the last tick, so that
  // they keep pace with the clock whatever the carry did (12 or 13 ms at 80 a second).
  const float seconds = static_cast<float>(static_cast<double>(elapsedMs) / 1000.0);
  if (g_beatSource) {
    s.ambientBeat = g_beatSource(seconds);
  } else {
    s.ambientPending += seconds;
    s.ambientBeat = s.ambientPending >= kAmbientBeatSeconds;
    if (s.ambientBeat) s.ambientPending = 0.0f;
  }
  UpdatePass();
  MergeNewborn();
  if (g_stepper) g_stepper(seconds);
  return true;
}

bool AmbientBeat() { return Framework().ambientBeat; }

uint32_t MillisecondsUntilNextTick() {
  const FrameworkState& s = Framework();
  const int32_t r = CurrentRate();
  if (r <= 0) return 20;  // no clock yet: look again soon
  if (s.lastTickTime == 0) return 0;
  const int64_t elapsed = static_cast<uint32_t>(platform::SystemClock().Milliseconds() - s.lastTickTime);
  // The first whole millisecond after the last tick at which Tick's sum reaches 1000.
  const int64_t dueAt = (1000 - UsableCarry(s, r) + r - 1) / r;
  return elapsed >= dueAt ? 0 : static_cast<uint32_t>(dueAt - elapsed);
}
