// Store and medal values of a damaged users file read as the nearest valid ones.
#include <gtest/gtest.h>

#include "config/GameConfig.h"
#include "config/ProgressRanges.h"

namespace {

TEST(ProgressRangesTest, OutOfRangeValuesBecomeTheNearestValidOnes) {
  PlayerRecord p;
  p.wornItems = {2, 0, 12};  // a head item in the body group, an id beyond the list
  p.bonusStatus = {7, 15, -4, 9, 0, 3, 10, 2, -3, 1, 99, 3, 3};
  p.medals = {0, 1, 5, 0xFFFFFFFFu, 0, 0, 0, 0, 2};
  p.bottlePercents = {-5, 0, 50, 100, 140, 100, 100, 100, 100};
  p.money = 12;
  p.lastEpisode = 3;
  ClampProgressValues(p);
  EXPECT_EQ(p.wornItems, (std::array<int32_t, 3>{2, -1, -1}));
  EXPECT_EQ(p.bonusStatus, (std::array<int32_t, 13>{7, 9, -1, 9, 0, 3, 9, 1, -1, 1, 99, 3, 3}))
      << "positions 0 and 10-12 are the game's and stay";
  EXPECT_EQ(p.medals, (std::array<uint32_t, 9>{0, 1, 1, 1, 0, 0, 0, 0, 1}));
  EXPECT_EQ(p.bottlePercents, (std::array<int32_t, 9>{0, 0, 50, 100, 100, 100, 100, 100, 100}));
  EXPECT_EQ(p.money, 12);
  EXPECT_EQ(p.lastEpisode, 3);
}

}  // namespace
