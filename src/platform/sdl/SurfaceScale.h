// Putting the logical frame into a window's pixels of any size: the letterbox box is filled
// by nearest-neighbour scaling where the scale is a whole number (exact: every logical pixel
// becomes a square of equal window pixels) and bilinear filtering where it is not (1920 x 1080
// gives 1.8: nearest neighbour would draw columns one and two pixels wide), black bars around
// it. Only plain memory, so that it can be checked without a window.
#pragma once
#include <cstdint>
#include <cstddef>
#include <vector>

#include "platform/Letterbox.h"
#include "platform/RenderDevice.h"

namespace platform::sdl {

// A rectangle of window pixels, rows from the top.
struct WindowRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
};

class SurfaceScaler {
 public:
  // The box inside a target of the given size; call again whenever either changes.
  void SetBox(const Letterbox& box);
  const Letterbox& Box() const { return box_; }
  // True when the box is not a whole multiple of the logical size: Scale filters.
  bool Filters() const { return filtered_; }
  // The window pixels that show a logical area: exactly those whose nearest logical pixel
  // lies inside the area widened to whole pixels (empty when it is off the frame); when
  // filtering, the area is first widened by the pixels the filter reads around it.
  WindowRect Cover(const ClipRect& area) const;
  // Writes those window pixels of rect (inside the box) from the frame (0xFFRRGGBB, the
  // logical size) into a 32-bit target of pitch pixels a row.
  void Scale(const uint32_t* frame, const WindowRect& rect, uint32_t* target, int pitch) const;
  // Black everywhere in a width x height target outside the box.
  void FillBars(uint32_t* target, int pitch, int width, int height) const;

 private:
  // One window row of the filtered box: its two logical source rows blended by weight.
  void FilterRow(const uint32_t* frame, int y, int x0, int x1, uint32_t* to) const;
  // Logical row `row` filtered across, columns x0..x1 of the box; kept while it is used.
  const uint32_t* Across(const uint32_t* frame, int row, int x0, int x1) const;

  Letterbox box_;
  std::vector<int> columns_;  // the logical column of each column of the box
  std::vector<int> rows_;     // the logical row of each row of the box
  // Filtering: the logical pixel left of / above each box pixel's sample point and the
  // weight of the next one (0..256).
  bool filtered_ = false;
  std::vector<int> leftColumns_, rightColumns_, leftRows_;
  std::vector<uint32_t> columnWeights_, rowWeights_;
  // Two logical rows filtered across, reused by the window rows between them.
  struct AcrossRow {
    int row = -1, x0 = 0, x1 = 0;
    const uint32_t* frame = nullptr;
    std::vector<uint32_t> pixels;
  };
  mutable AcrossRow across_[2];
  mutable int nextAcross_ = 0;
};

}  // namespace platform::sdl
