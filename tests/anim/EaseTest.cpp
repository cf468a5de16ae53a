// The eased moves give exactly the values of their formulas for every step of every duration,
// however often and in whatever order they are asked (remembered values must be the same
// bits as computed ones).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "anim/MoveCommands.h"

namespace {
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

TEST(EaseTest, SinusEaseIsItsFormulaBitForBitForEveryStepAskedInAnyOrder) {
  SSC_SinusMorphTo ease(0, 0);
  for (int round = 0; round < 3; ++round) {
    for (int n = 1; n <= 300; ++n) {
      for (int s = (round == 1 ? n : 1); round == 1 ? s >= 1 : s <= n; s += (round == 1 ? -1 : 1)) {
        const double t = static_cast<double>(s) / static_cast<double>(n);
        const double expected = t - std::sin(t * 6.283185307) / 6.283185307;
        ASSERT_TRUE(SameBits(ease.Ease(t), expected)) << s << "/" << n << " round " << round;
      }
    }
  }
  // Values off the step grid, negative zero and values past 1.
  for (double t : {0.0, -0.0, 1e-300, 0.3333333333333333, 1.0, 1.5, -0.25, 1e9}) {
    const double expected = t - std::sin(t * 6.283185307) / 6.283185307;
    EXPECT_TRUE(SameBits(ease.Ease(t), expected)) << t;
    EXPECT_TRUE(SameBits(ease.Ease(t), expected)) << t;
  }
}
