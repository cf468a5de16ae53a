// Where a texture has texels that are not wholly transparent, in blocks of 8 x 8 texels. A
// quad whose colour changes but not its place changes only the pixels that sample such texels
// (a transparent texel, tinted by any colour, adds nothing in either blend mode), so the frame
// skipper marks only those instead of the whole quad: the glints of a fading water strip, not
// the strip.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/RenderDevice.h"

namespace platform {

class CoverMask {
 public:
  static constexpr int kBlock = 8;

  CoverMask() = default;
  // argb null: a texture that is all transparent.
  CoverMask(int width, int height, const uint32_t* argb);

  // The screen rectangles of a quad (4 corners) that can show non-transparent texels, in rows
  // of blocks; false, adding nothing, when the quad is not an upright rectangle mapped
  // straight onto the texture (turned quads).
  bool Covered(const DrawVertex* quad, std::vector<ClipRect>& out) const;
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  bool At(int bx, int by) const { return blocks_[static_cast<size_t>(by * columns_ + bx)]; }

  int width_ = 0, height_ = 0;
  int columns_ = 0, rows_ = 0;
  std::vector<bool> blocks_;
};

}  // namespace platform
