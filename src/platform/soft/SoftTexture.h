// A texture of the software device: its pixels as uploaded (0xAARRGGBB, row by row) and the
// facts about them that the rasteriser's quick paths rely on, found once per upload.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::soft {

struct SoftTexture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  // Every texel has an alpha byte of 255.
  bool opaque = false;
  // The smallest box holding every texel whose alpha is not 0 (texel columns x0..x1 - 1,
  // rows y0..y1 - 1); empty (x0 == x1) when the texture is fully transparent. Outside it
  // bilinear samples have alpha 0 and draw nothing.
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  uint32_t At(int x, int y) const {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
  // Recomputes the facts after the pixels changed.
  void Analyse();
};

}  // namespace platform::soft
