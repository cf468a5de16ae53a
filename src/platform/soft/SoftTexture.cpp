// The facts of a texture: opaque or not, and the box of its visible texels.
#include "platform/soft/SoftTexture.h"

#include <algorithm>

namespace platform::soft {

void SoftTexture::Analyse() {
  opaque = true;
  x0 = width;
  x1 = 0;
  y0 = height;
  y1 = 0;
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
    // Both alpha facts of a row in one pass the compiler can vectorise.
    uint32_t all = 0xFF000000u, any = 0;
    for (int x = 0; x < width; ++x) {
      all &= row[x];
      any |= row[x];
    }
    if ((all & 0xFF000000u) != 0xFF000000u) opaque = false;
    if ((any & 0xFF000000u) == 0) continue;
    y0 = std::min(y0, y);
    y1 = y + 1;
    int first = 0;
    while (first < width && (row[first] >> 24) == 0) ++first;
    int last = width;
    while (last > first && (row[last - 1] >> 24) == 0) --last;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
  }
  if (y1 == 0) x0 = x1 = y0 = y1 = 0;
}

}  // namespace platform::soft
