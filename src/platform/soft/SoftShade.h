// Shading of the pixels a triangle covers: the texture sample and vertex colour at each pixel
// centre, combined and blended into the frame in integers.
//
// Every value on the way is 8.8 fixed point scaled so that 65280 (255 * 256) stands for 1:
// a texel channel after bilinear filtering, a vertex colour channel, their product and the
// source alpha. Each pixel's result depends only on the draw and the pixel, never on where a
// span starts, so a frame drawn again inside a clip gives the same pixels as a whole one.
#pragma once
#include <cstdint>

#include "platform/soft/SoftRaster.h"

namespace platform::soft {

// One in the 8.8 scale of the shading.
constexpr uint32_t kOne = 65280;

// A value that varies linearly over the frame: at the centre of pixel (px, py) it is
// at0 + dx * px + dy * py.
struct Plane {
  double dx = 0, dy = 0, at0 = 0;
  double At(int px, int py) const { return at0 + dx * px + dy * py; }
};

struct Shading {
  uint32_t* frame = nullptr;
  const SoftTexture* texture = nullptr;  // null: white
  int blend = 0;
  // Texel coordinates with texel centres on integers (u * width - 0.5), and the colour's
  // channels in bytes (r, g, b, a).
  Plane u, v;
  Plane colour[4];
  bool uniformColour = false;
  uint32_t uniform88[4] = {0, 0, 0, 0};  // the colour when uniform, 8.8
  // Whether every plane fits 32.32 fixed point over the whole frame; otherwise pixels are
  // worked out one by one in floating point.
  bool fixed = false;
  int64_t uDx = 0, vDx = 0;         // 32.32 steps from one pixel to the next
  int64_t colourDx[4] = {0, 0, 0, 0};  // 16.16 byte steps
};

// The shading of triangle a, b, c (positions in pixels) for the target.
void SetUpShading(Shading& s, const DrawTarget& target, const DrawVertex& a, const DrawVertex& b,
                  const DrawVertex& c);
// Shades pixels x0..x1 - 1 of row py.
void ShadeSpan(const Shading& s, int py, int x0, int x1);

// Combines a texel (8.8 channels r, g, b, a) with the vertex colour and blends the result
// into the destination pixel, unless the alpha test drops it.
inline void BlendPixel(uint32_t& pixel, const uint32_t t[4], const uint32_t c[4], int blend) {
  const uint32_t alphaProduct = t[3] * c[3];
  // An alpha byte of 0 draws nothing: below half a step of 1 / 255.
  if (alphaProduct < kOne * 128u) return;
  const uint32_t a = (alphaProduct + kOne / 2) / kOne;
  const uint32_t d[3] = {(pixel >> 16) & 0xFFu, (pixel >> 8) & 0xFFu, pixel & 0xFFu};
  uint32_t out[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const uint32_t src = (blend & 1) ? (t[i] + c[i] > kOne ? kOne : t[i] + c[i])
                                     : (t[i] * c[i] + kOne / 2) / kOne;
    // src * a / 256 is the source's share in bytes scaled by kOne.
    const uint32_t share = (src * a) >> 8;
    if (blend & 2) {
      out[i] = (share + d[i] * (kOne - a) + kOne / 2) / kOne;
    } else {
      const uint32_t sum = (share + d[i] * kOne + kOne / 2) / kOne;
      out[i] = sum > 255 ? 255 : sum;
    }
  }
  pixel = 0xFF000000u | (out[0] << 16) | (out[1] << 8) | out[2];
}

}  // namespace platform::soft
