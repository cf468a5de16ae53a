// Shared setup of the slide-show tests: a picture of frames, an owner that records the
// notifications it hears, and a tick that runs the actor registry as the main loop does.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "support/LogicTick.h"
#include "framework/Actor.h"
#include "scene/PckResource.h"

namespace animtest {

// An owner that records (child id, v1, v2, v3) of every notification.
class Owner : public Actor {
 public:
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override {
    heard.push_back({childId, v1, v2, v3});
    return 1;
  }
  std::vector<std::array<int32_t, 4>> heard;
};

class AnimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DestroyAllActors();
    // 8 frames of 40 x 20 in one row; frame 0 gives the sprite its size.
    for (int32_t i = 0; i < 8; ++i) picture.AddFrame(i * 40, 0, 40, 20);
  }
  void TearDown() override { DestroyAllActors(); }

  // One logic tick as the frame runs it: merge, update pass, merge, then the sweep.
  static void Tick(int n = 1) { testsupport::LogicTick(n); }
  // Actors alive once the sweep has run.
  static int LiveActors() {
    MergeNewborn();
    Sweep();
    return CountActors();
  }

  PckResource picture;
};

}  // namespace animtest
