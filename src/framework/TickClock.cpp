// The logic clock: one tick when 1/rate seconds have passed since the last one, never more
// than one per frame and no catching up.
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
}  // namespace

void SetParticleStepper(ParticleStepper stepper) { g_stepper = std::move(stepper); }
void SetAmbientBeatSource(AmbientBeatSource source) { g_beatSource = std::move(source); }

bool Tick() {
  MergeNewborn();
  FrameworkState& s = Framework();
  const int32_t r = CurrentRate();
  const uint32_t now = platform::SystemClock().Milliseconds();
  if (s.lastTickTime == 0) s.lastTickTime = now;
  const int64_t e = static_cast<int64_t>(static_cast<uint32_t>(now - s.lastTickTime)) * r;
  if (r <= 0 || e < 1000) return false;
  s.lastTickTime = now;
  s.tickCount += 1;
  const float seconds = static_cast<float>(static_cast<double>(e) / (static_cast<double>(r) * 1000.0));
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
  const uint32_t elapsed = platform::SystemClock().Milliseconds() - s.lastTickTime;
  const uint32_t period = static_cast<uint32_t>((1000 + r - 1) / r);  // whole ms until e >= 1000
  return elapsed >= period ? 0 : period - elapsed;
}
