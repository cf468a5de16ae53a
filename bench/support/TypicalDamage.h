// The damage set the frame benchmarks present: about 35 % of the screen as the frame skipper
// gathers it.
#pragma once
#include <algorithm>
#include <vector>

#include "platform/RenderDevice.h"

namespace bench {

// About 35 % of the screen in 32-pixel tiles, as the frame skipper gathers them: a band, a
// few blocks and scattered tiles, each row's runs of tiles one rectangle.
inline std::vector<platform::ClipRect> TypicalDamage() {
  constexpr int kTilesX = 25, kTilesY = 19;
  bool tiles[kTilesY][kTilesX] = {};
  auto block = [&](int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) tiles[y][x] = true;
  };
  block(0, 0, 25, 2);
  block(2, 4, 10, 10);
  block(14, 3, 21, 7);
  block(3, 14, 9, 18);
  block(16, 13, 22, 16);
  for (int i = 0; i < 14; ++i) tiles[(i * 11) % kTilesY][(i * 7) % kTilesX] = true;
  std::vector<platform::ClipRect> areas;
  for (int y = 0; y < kTilesY; ++y)
    for (int x = 0; x < kTilesX;) {
      if (!tiles[y][x]) {
        ++x;
        continue;
      }
      int end = x;
      while (end < kTilesX && tiles[y][end]) ++end;
      areas.push_back({static_cast<float>(x * 32), static_cast<float>(y * 32), static_cast<float>(std::min(800, end * 32)),
                       static_cast<float>(std::min(600, (y + 1) * 32))});
      x = end;
    }
  return areas;
}

}  // namespace bench
