// The medal rule and the medal places of the statistics screen.
#include "progress/StatsRules.h"

#include "config/GameConfig.h"

namespace {
// Top-left corners: medals 0 to 6 form the lower row, 7 and 8 the upper pair.
constexpr MedalPlace kMedalPlaces[kMedalCount] = {{148, 323}, {217, 323}, {284, 321},
                                                  {354, 322}, {424, 320}, {495, 322},
                                                  {562, 323}, {140, 106}, {541, 106}};
}  // namespace

// Changes nothing and lists indices in rising order. A level value of 0 wins no medal, while -1
// reads as 4294967295 and does.
std::vector<int32_t> NewMedals(const std::array<int32_t, kMedalCount>& levelValues,
                               const std::array<uint32_t, kMedalCount>& owned) {
  std::vector<int32_t> out;
  for (int32_t i = 0; i < kMedalCount; ++i) {
    const auto k = static_cast<size_t>(i);
    // An owned medal is never awarded again, whatever the level's value.
    if (owned[k] == 0 && static_cast<uint32_t>(levelValues[k]) > owned[k]) out.push_back(i);
  }
  return out;
}

std::vector<int32_t> AwardMedals(PlayerRecord& player,
                                 const std::array<int32_t, kMedalCount>& levelValues) {
  // The list is made before the record changes; a second call with the same values returns an
  // empty list.
  std::vector<int32_t> awarded = NewMedals(levelValues, player.medals);
  for (int32_t i : awarded) player.medals[static_cast<size_t>(i)] = 1;
  return awarded;
}

// An index outside 0 to 8 gives the place 0, 0.
MedalPlace MedalPosition(int32_t medal) {
  return medal >= 0 && medal < kMedalCount ? kMedalPlaces[medal] : MedalPlace{};
}
