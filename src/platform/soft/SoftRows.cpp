// Row kernels. With 8-bit texels and a white vertex colour the shading's 8.8 values are whole
// bytes times 256, and its blend reduces to x / 255 rounded for x = t * a + d * (255 - a):
// (x + 128 + ((x + 128) >> 8)) >> 8 is exactly that for every x up to 65025.
#include "platform/soft/SoftRows.h"

#include "platform/soft/SoftBlock.h"

namespace platform::soft {

namespace {

inline uint32_t Div255(uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

inline uint32_t Over(uint32_t d, uint32_t s) {
  const uint32_t a = s >> 24, na = 255 - a;
  const uint32_t r = Div255(((s >> 16) & 0xFFu) * a + ((d >> 16) & 0xFFu) * na);
  const uint32_t g = Div255(((s >> 8) & 0xFFu) * a + ((d >> 8) & 0xFFu) * na);
  const uint32_t b = Div255((s & 0xFFu) * a + (d & 0xFFu) * na);
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

inline uint32_t Saturate(uint32_t v) { return v > 255 ? 255 : v; }

inline uint32_t Add(uint32_t d, uint32_t s) {
  const uint32_t a = s >> 24;
  const uint32_t r = Saturate(((d >> 16) & 0xFFu) + Div255(((s >> 16) & 0xFFu) * a));
  const uint32_t g = Saturate(((d >> 8) & 0xFFu) + Div255(((s >> 8) & 0xFFu) * a));
  const uint32_t b = Saturate((d & 0xFFu) + Div255((s & 0xFFu) * a));
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

}  // namespace

// Alpha bytes of a block of texels all 0, and all 255.
inline void AlphaOfBlock(const uint32_t* texels, bool& none, bool& all) {
  uint32_t any = 0, every = 0xFF000000u;
  for (int k = 0; k < kBlock; ++k) {
    any |= texels[k];
    every &= texels[k];
  }
  none = (any >> 24) == 0;
  all = (every >> 24) == 0xFFu;
}

void BlendRowOver(uint32_t* __restrict row, const uint32_t* __restrict texels, int count) {
  int i = 0;
  for (; i + kBlock <= count; i += kBlock) {
    // Sprites are mostly fully transparent or fully opaque: skipped or copied a block at a time.
    bool none = false, all = false;
    AlphaOfBlock(texels + i, none, all);
    if (none) continue;
    if (all) {
      for (int k = 0; k < kBlock; ++k) row[i + k] = texels[i + k];
      continue;
    }
    for (int k = 0; k < kBlock; ++k) row[i + k] = Over(row[i + k], texels[i + k]);
  }
  for (; i < count; ++i) row[i] = Over(row[i], texels[i]);
}

void BlendRowAdd(uint32_t* __restrict row, const uint32_t* __restrict texels, int count) {
  int i = 0;
  for (; i + kBlock <= count; i += kBlock) {
    bool none = false, all = false;
    AlphaOfBlock(texels + i, none, all);
    if (none) continue;
    for (int k = 0; k < kBlock; ++k) row[i + k] = Add(row[i + k], texels[i + k]);
  }
  for (; i < count; ++i) row[i] = Add(row[i], texels[i]);
}

void ApplyTables(uint32_t* row, int count, const ChannelTables& t) {
  for (int i = 0; i < count; ++i) {
    const uint32_t d = row[i];
    row[i] = 0xFF000000u | (static_cast<uint32_t>(t.r[(d >> 16) & 0xFFu]) << 16) |
             (static_cast<uint32_t>(t.g[(d >> 8) & 0xFFu]) << 8) | t.b[d & 0xFFu];
  }
}

}  // namespace platform::soft
