// The numbers of the statistics screen that do not depend on how it is drawn: the fade-in
// alpha, the rows of coin pictures, the level time turned into points, and the medal rule.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

struct PlayerRecord;

constexpr int32_t kMedalCount = 9;

// Alpha of the fade-in on its c-th tick: it starts at half and reaches full after 40 ticks.
constexpr int32_t StatsFadeInAlpha(int32_t c) {
  return std::min(255, static_cast<int32_t>(static_cast<double>(c) / 40.0 * 128.0 + 128.0));
}

// Pictures in the row of this level's coins (at most ten).
constexpr int32_t LevelCoinPictures(int32_t coins) { return std::clamp(coins, 0, 10); }

// The row of all the player's coins: at most 30 pictures, 25 pixels apart up to 10 coins,
// then squeezed into 250 pixels, and 8 apart from 30 coins up.
struct CoinRow {
  int32_t count = 0;
  int32_t step = 25;
};
constexpr CoinRow AllCoinsRow(int32_t coins) {
  const int32_t n = std::clamp(coins, 0, 30);
  if (coins < 11) return {n, 25};
  if (coins < 30) return {n, 250 / coins};
  return {n, 8};
}

// The level time left (ticks) becomes as many points; the clock then runs down by all but
// the last second's ticks, so that it stops at 00:00.
constexpr int32_t TimeBonusPoints(int32_t remainingTicks) { return std::max(0, remainingTicks); }
constexpr int32_t TimeCounterRunDown(int32_t remainingTicks) {
  return std::max(remainingTicks - 79, 0);
}

// Medal i is new when the player does not own it yet and the level's value for it, read as
// an unsigned number, is greater than the player's.
std::vector<int32_t> NewMedals(const std::array<int32_t, kMedalCount>& levelValues,
                               const std::array<uint32_t, kMedalCount>& owned);
// Marks the new medals as owned (value 1) in the record and returns them in order.
std::vector<int32_t> AwardMedals(PlayerRecord& player,
                                 const std::array<int32_t, kMedalCount>& levelValues);

// The top-left corner of medal i on the statistics screen.
struct MedalPlace {
  int32_t x = 0;
  int32_t y = 0;
};
MedalPlace MedalPosition(int32_t medal);
