// The 800 x 600 logical screen placed in a surface of any size: the largest rectangle of the
// same aspect ratio, centred, with black bars elsewhere. Used for the GL viewport (drawable
// pixels) and for mapping the mouse back (window points).
#pragma once
#include <algorithm>
#include <cmath>

namespace platform {

constexpr int kLogicalWidth = 800;
constexpr int kLogicalHeight = 600;

struct Letterbox {
  int x = 0, y = 0, width = kLogicalWidth, height = kLogicalHeight;

  static Letterbox Fit(int surfaceWidth, int surfaceHeight) {
    Letterbox box;
    if (surfaceWidth <= 0 || surfaceHeight <= 0) return box;
    // Compare ratios in integers: w / h against 4 / 3.
    if (static_cast<long long>(surfaceWidth) * kLogicalHeight >=
        static_cast<long long>(surfaceHeight) * kLogicalWidth) {
      box.height = surfaceHeight;
      box.width = static_cast<int>(static_cast<long long>(surfaceHeight) * kLogicalWidth / kLogicalHeight);
    } else {
      box.width = surfaceWidth;
      box.height = static_cast<int>(static_cast<long long>(surfaceWidth) * kLogicalHeight / kLogicalWidth);
    }
    box.x = (surfaceWidth - box.width) / 2;
    box.y = (surfaceHeight - box.height) / 2;
    return box;
  }

  // A surface point to logical pixels; points on the bars are clamped to the edge.
  void ToLogical(double sx, double sy, int& lx, int& ly) const {
    const double fx = (sx - x) * kLogicalWidth / width;
    const double fy = (sy - y) * kLogicalHeight / height;
    lx = std::clamp(static_cast<int>(std::floor(fx)), 0, kLogicalWidth - 1);
    ly = std::clamp(static_cast<int>(std::floor(fy)), 0, kLogicalHeight - 1);
  }
};

// The window size for a usable desktop area: the largest whole multiple of 800 x 600 that
// fits (at least 1 x, even on a smaller desktop).
inline int WindowScaleFor(int usableWidth, int usableHeight) {
  const int k = std::min(usableWidth / kLogicalWidth, usableHeight / kLogicalHeight);
  return std::max(k, 1);
}

}  // namespace platform
