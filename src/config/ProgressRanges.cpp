// Range repair of the store and medal values of a player's record.
#include "config/ProgressRanges.h"

#include <algorithm>

#include "config/GameConfig.h"

// Repairs a loaded record in place, silently, one group of values after another.
void ClampProgressValues(PlayerRecord& p) {
  for (size_t group = 0; group < p.wornItems.size(); ++group) {
    const int32_t item = p.wornItems[group];
    // Group 1 owns ids 3 to 5, so a 6 there becomes -1, not 5.
    const auto first = static_cast<int32_t>(group * 3);
    if (item < first || item > first + 2) p.wornItems[group] = -1;
  }
  // Slot 0 and those after 9 stay as read.
  for (size_t slot = 1; slot <= 9; ++slot) {
    const int32_t top = slot <= 6 ? 9 : 1;
    p.bonusStatus[slot] = std::clamp(p.bonusStatus[slot], -1, top);
  }
  for (uint32_t& medal : p.medals) medal = medal != 0 ? 1 : 0;
  for (int32_t& percent : p.bottlePercents) percent = std::clamp(percent, 0, 100);
}
