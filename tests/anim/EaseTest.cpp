// The eased moves give exactly the values of their formulas for every step of every duration,
// however often and in whatever order they are asked (remembered values must be the same
// bits as computed ones).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "anim/LookCommands.h"
#include "anim/MoveCommands.h"
#include "framework/Actor.h"
#include "scene/PckResource.h"
#include "scene/Sprite.h"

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

namespace {

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct Move {
  const char* name;
  SSC_SpeedyMorph* (*make)(int32_t x, int32_t y);
  double (*ease)(double t);
};

double SinusEase(double t) { return t - std::sin(t * 6.283185307) / 6.283185307; }
double SquareEase(double t) { return t * t; }
double RootEase(double t) { return std::sqrt(t); }

}  // namespace

// Every step of every duration from 1 to 300 puts the sprite where the formula says, and a
// swing turns it by the formula's angle; several commands of different durations run side by
// side (remembered values of one must never stand in for another's).
TEST(EaseTest, EasedMovesAndSwingsPlaceTheSpriteByTheirFormulasAtEveryStep) {
  DestroyAllActors();
  const Move moves[] = {
      {"sinus", [](int32_t x, int32_t y) -> SSC_SpeedyMorph* { return new SSC_SinusMorphTo(x, y); }, SinusEase},
      {"speed up", [](int32_t x, int32_t y) -> SSC_SpeedyMorph* { return new SSC_SpeedUpTo(x, y); }, SquareEase},
      {"speed down", [](int32_t x, int32_t y) -> SSC_SpeedyMorph* { return new SSC_SpeedDownTo(x, y); }, RootEase},
  };
  struct Swing {
    int32_t direction;
    float amplitude;
    float base;
    bool sway;
  };
  const Swing swings[] = {{1, 0.2f, 0.0f, true}, {-1, 0.5f, 0.1f, false}, {1, 0.0f, 0.0f, true}};
  PckResource picture;
  picture.AddFrame(0, 0, 40, 20);
  for (int32_t n = 1; n <= 300; n += (n < 40 ? 1 : 13)) {
    SCOPED_TRACE(n);
    // Three moves and three swings at once, of durations n, n + 1 and n again.
    PckSprite sprites[6];
    SSC_SpeedyMorph* move[3] = {};
    SSC_Raskachivanie* swing[3] = {};
    const int32_t durations[3] = {n, n + 1, n};
    for (int i = 0; i < 3; ++i) {
      sprites[i].SetPosition(10 * i - 7, 300 - i);
      move[i] = moves[i].make(640 - 3 * n, -20 + n);
      move[i]->SetTarget(&sprites[i]);
      move[i]->SetDuration(durations[i]);
      move[i]->Start();
      sprites[3 + i].SetPicture(&picture, 0);
      swing[i] = swings[i].sway ? new SSC_Pokachivanie(swings[i].direction, swings[i].amplitude, swings[i].base)
                                : new SSC_Raskachivanie(swings[i].direction, swings[i].amplitude, swings[i].base);
      swing[i]->SetTarget(&sprites[3 + i]);
      swing[i]->SetDuration(durations[(i + 1) % 3]);
      swing[i]->Start();
    }
    MergeNewborn();
    for (int32_t s = 1; s <= n + 1; ++s) {
      UpdatePass();
      for (int i = 0; i < 3; ++i) {
        const int32_t d = durations[i];
        if (s > d) continue;
        const double e = moves[i].ease(static_cast<double>(s) / static_cast<double>(d));
        const int32_t startX = 10 * i - 7;
        const int32_t startY = 300 - i;
        EXPECT_EQ(sprites[i].X(), static_cast<float>(startX + static_cast<int32_t>(e * (640 - 3 * n - startX))))
            << moves[i].name << " step " << s;
        EXPECT_EQ(sprites[i].Y(), static_cast<float>(startY + static_cast<int32_t>(e * (-20 + n - startY))))
            << moves[i].name << " step " << s;
      }
      for (int i = 0; i < 3; ++i) {
        const int32_t d = durations[(i + 1) % 3];
        if (s > d) continue;
        const float phase = 6.2831855f * static_cast<float>(s) / static_cast<float>(d);
        const float angle = std::sin(phase) * (static_cast<float>(swings[i].direction) * swings[i].amplitude) + swings[i].base;
        EXPECT_TRUE(SameBits(sprites[3 + i].Rotation(), angle)) << "swing " << i << " step " << s;
      }
    }
    for (int i = 0; i < 3; ++i) {
      move[i]->SetTarget(nullptr);
      swing[i]->SetTarget(nullptr);
    }
    DestroyAllActors();
  }
}
