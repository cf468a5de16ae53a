// Putting the logical frame into a window's pixels of any size: the letterbox box is filled
// by nearest-neighbour scaling, black bars around it. Only plain memory, so that it can be
// checked without a window.
#pragma once
#include <cstdint>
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
  // The window pixels that show a logical area: exactly those whose nearest logical pixel
  // lies inside the area widened to whole pixels (empty when it is off the frame).
  WindowRect Cover(const ClipRect& area) const;
  // Writes those window pixels of rect (inside the box) from the frame (0xFFRRGGBB, the
  // logical size) into a 32-bit target of pitch pixels a row.
  void Scale(const uint32_t* frame, const WindowRect& rect, uint32_t* target, int pitch) const;
  // Black everywhere in a width x height target outside the box.
  void FillBars(uint32_t* target, int pitch, int width, int height) const;

 private:
  Letterbox box_;
  std::vector<int> columns_;  // the logical column of each column of the box
  std::vector<int> rows_;     // the logical row of each row of the box
};

}  // namespace platform::sdl
