// Row kernels of the quick paths: blending a row of texels, or one colour, into a row of the
// frame. They give exactly what BlendPixel gives for the same inputs. Rows are worked in
// blocks of 8 pixels of fixed length, which the compiler turns into vector code at -O2.
#pragma once
#include <cstdint>

namespace platform::soft {

// Texels (bytes) alpha-blended over the row with a white vertex colour.
void BlendRowOver(uint32_t* __restrict row, const uint32_t* __restrict texels, int count);
// Texels added to the row (additive blending, white vertex colour, colours multiplied).
void BlendRowAdd(uint32_t* __restrict row, const uint32_t* __restrict texels, int count);
// One colour's result for each destination byte value, per channel r, g, b: a blend whose
// source is the same at every pixel becomes three look-ups.
struct ChannelTables {
  uint8_t r[256], g[256], b[256];
};
void ApplyTables(uint32_t* row, int count, const ChannelTables& tables);

}  // namespace platform::soft
