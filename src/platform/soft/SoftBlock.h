// Blending eight pixels at a time: texels and vertex colours of a run of pixels, channel by
// channel (8.8, kOne = 1), combined and blended into the frame exactly as BlendPixel does
// one pixel. Fixed-length loops over the channel arrays become vector code at -O2.
#pragma once
#include <cstdint>

#include "platform/soft/SoftShade.h"

namespace platform::soft {

constexpr int kBlock = 8;

struct Block {
  uint32_t r[kBlock], g[kBlock], b[kBlock], a[kBlock];
};

// The smaller of v and limit, without a branch (both below 2^31).
inline uint32_t AtMost(uint32_t v, uint32_t limit) {
  const uint32_t over = static_cast<uint32_t>(static_cast<int32_t>(limit - v) >> 31);  // all ones when v > limit
  return (v & ~over) | (limit & over);
}

// One channel of eight pixels: source channel t, colour channel c, alpha a, destination
// pixels d whose channel is at `shift`; the result is or-ed into out.
template <int kBlend>
inline void BlendChannel(const uint32_t* t, const uint32_t* c, const uint32_t* a, const uint32_t* d, int shift,
                         uint32_t* out) {
  for (int k = 0; k < kBlock; ++k) {
    uint32_t s = 0;
    if constexpr ((kBlend & 1) != 0) {
      s = AtMost(t[k] + c[k], kOne);
    } else {
      s = (t[k] * c[k] + kOne / 2) / kOne;
    }
    const uint32_t share = (s * a[k]) >> 8;
    const uint32_t dst = (d[k] >> shift) & 0xFFu;
    uint32_t v = 0;
    if constexpr ((kBlend & 2) != 0) {
      v = (share + dst * (kOne - a[k]) + kOne / 2) / kOne;
    } else {
      v = AtMost((share + dst * kOne + kOne / 2) / kOne, 255);
    }
    out[k] |= v << shift;
  }
}

// Blends the first `count` (1..8) pixels of texels t and colours c into row[0..count - 1].
template <int kBlend>
inline void BlendBlock(uint32_t* row, const Block& t, const Block& c, int count) {
  uint32_t d[kBlock] = {}, a[kBlock] = {}, keep[kBlock] = {}, out[kBlock] = {};
  for (int k = 0; k < count; ++k) d[k] = row[k];
  for (int k = 0; k < kBlock; ++k) {
    const uint32_t alphaProduct = t.a[k] * c.a[k];
    a[k] = (alphaProduct + kOne / 2) / kOne;
    // The alpha test keeps the destination.
    keep[k] = 0u - static_cast<uint32_t>(alphaProduct < kOne * 128u);
    out[k] = 0xFF000000u;
  }
  BlendChannel<kBlend>(t.r, c.r, a, d, 16, out);
  BlendChannel<kBlend>(t.g, c.g, a, d, 8, out);
  BlendChannel<kBlend>(t.b, c.b, a, d, 0, out);
  for (int k = 0; k < kBlock; ++k) out[k] = (d[k] & keep[k]) | (out[k] & ~keep[k]);
  for (int k = 0; k < count; ++k) row[k] = out[k];
}

inline void BlendBlock(int blend, uint32_t* row, const Block& t, const Block& c, int count) {
  switch (blend & 3) {
    case 0: BlendBlock<0>(row, t, c, count); break;
    case 1: BlendBlock<1>(row, t, c, count); break;
    case 2: BlendBlock<2>(row, t, c, count); break;
    default: BlendBlock<3>(row, t, c, count); break;
  }
}

// The four texels around each of eight sampling points and the weights (0..4096) of the
// right and lower ones.
struct Taps {
  uint32_t p00[kBlock], p10[kBlock], p01[kBlock], p11[kBlock], wx[kBlock], wy[kBlock];
};

inline uint32_t Lerp2(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t wx, uint32_t wy,
                      int shift) {
  const uint32_t upper = (((p00 >> shift) & 0xFFu) * (4096 - wx) + ((p10 >> shift) & 0xFFu) * wx + 8) >> 4;
  const uint32_t lower = (((p01 >> shift) & 0xFFu) * (4096 - wx) + ((p11 >> shift) & 0xFFu) * wx + 8) >> 4;
  return (upper * (4096 - wy) + lower * wy + 2048) >> 12;
}

// Bilinear samples of the taps, channels in 8.8 (each weight within 1/8192 of the exact one).
inline void Bilinear(const Taps& q, Block& out) {
  for (int k = 0; k < kBlock; ++k) {
    out.r[k] = Lerp2(q.p00[k], q.p10[k], q.p01[k], q.p11[k], q.wx[k], q.wy[k], 16);
    out.g[k] = Lerp2(q.p00[k], q.p10[k], q.p01[k], q.p11[k], q.wx[k], q.wy[k], 8);
    out.b[k] = Lerp2(q.p00[k], q.p10[k], q.p01[k], q.p11[k], q.wx[k], q.wy[k], 0);
    out.a[k] = Lerp2(q.p00[k], q.p10[k], q.p01[k], q.p11[k], q.wx[k], q.wy[k], 24);
  }
}

// All eight pixels of one colour (channels r, g, b, a in 8.8).
inline void FillColour(Block& c, const uint32_t colour[4]) {
  for (int k = 0; k < kBlock; ++k) {
    c.r[k] = colour[0];
    c.g[k] = colour[1];
    c.b[k] = colour[2];
    c.a[k] = colour[3];
  }
}

}  // namespace platform::soft
