// The split of a window's wait between SDL's whole-millisecond event wait and a plain sleep.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/sdl/WaitAim.h"

namespace {
using namespace std::chrono;
using platform::sdl::AimWait;
using platform::sdl::kSdlWaitLateness;

TEST(WaitAimTest, SdlWaitsAloneOnlyWhenItsLateWakeStillFallsInTheAimedMillisecond) {
  const struct {
    int leftUs;
    int sdlMs;
    bool sleepRest;
  } cases[] = {
      {12000, 12, false}, {12700, 13, false}, {12401, 13, false}, {12400, 12, true},
      {12100, 12, true},  {500, 1, false},    {100, 0, true},     {1, 0, true},
      {1000, 1, false},   {20000, 20, false}, {19999, 20, false}, {1300, 1, true},
  };
  for (const auto& c : cases) {
    const platform::sdl::WaitAim aim = AimWait(microseconds(c.leftUs));
    EXPECT_EQ(aim.sdlMs, c.sdlMs) << c.leftUs << " us";
    EXPECT_EQ(aim.sleepRest, c.sleepRest) << c.leftUs << " us";
  }
}

// For every distance, a wake up to kSdlWaitLateness after SDL's wait ends inside the
// millisecond that begins at the moment; the plain sleep then never starts after it.
TEST(WaitAimTest, EveryWaitEndsInsideTheMillisecondThatBeginsAtTheMoment) {
  for (int leftUs = 1; leftUs <= 30000; leftUs += 7) {
    const microseconds left(leftUs);
    const platform::sdl::WaitAim aim = AimWait(left);
    ASSERT_GE(aim.sdlMs, 0) << leftUs;
    for (const microseconds late : {microseconds(0), kSdlWaitLateness - microseconds(1)}) {
      const microseconds woke = milliseconds(aim.sdlMs) + late;
      const microseconds end = aim.sleepRest ? std::max(woke, left) : woke;
      ASSERT_GE(end, left) << leftUs << " us, late " << late.count();
      ASSERT_LT(end, left + milliseconds(1)) << leftUs << " us, late " << late.count();
    }
  }
}
}  // namespace
