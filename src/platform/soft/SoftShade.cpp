// Setting up a triangle's planes and shading its spans pixel by pixel (the general way; the
// quick ways of common quads are in SoftQuad.cpp).
#include "platform/soft/SoftShade.h"

#include <cmath>

#include "platform/Letterbox.h"

namespace platform::soft {

namespace {

constexpr double kFix32 = 4294967296.0;
constexpr double kFix16 = 65536.0;
// Texel coordinates beyond this are far outside any texture; planes that reach it anywhere
// on the frame are worked out in floating point.
constexpr double kPlaneLimit = 268435456.0;  // 2^28

Plane PlaneOf(double ax, double ay, double bx, double by, double cx, double cy, double fa, double fb,
              double fc) {
  const double area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
  Plane p;
  p.dx = (fa * (by - cy) + fb * (cy - ay) + fc * (ay - by)) / area;
  p.dy = (fa * (cx - bx) + fb * (ax - cx) + fc * (bx - ax)) / area;
  p.at0 = fa + p.dx * (0.5 - ax) + p.dy * (0.5 - ay);
  return p;
}

// The plane stays within the limit at every pixel of the frame (its extremes are at corners).
bool Bounded(const Plane& p) {
  const int xs[2] = {0, kLogicalWidth - 1}, ys[2] = {0, kLogicalHeight - 1};
  for (int x : xs)
    for (int y : ys) {
      const double value = p.At(x, y);
      if (!(std::fabs(value) <= kPlaneLimit)) return false;
    }
  return true;
}

double ClampTo(double value, double lo, double hi) {
  if (!(value >= lo)) return lo;  // also not-a-number
  return value > hi ? hi : value;
}

uint32_t Channel(uint32_t argb, int i) {
  static constexpr int kShift[4] = {16, 8, 0, 24};
  return (argb >> kShift[i]) & 0xFFu;
}

// Bilinear sample at 32.32 texel coordinates (texel centres on integers), channels r, g, b, a
// in 8.8. The weights have 12 bits: each is within 1/8192 of the exact one.
inline void Sample(const SoftTexture& t, int64_t u, int64_t v, uint32_t out[4]) {
  const int ix = static_cast<int>(u >> 32);
  const int iy = static_cast<int>(v >> 32);
  const uint32_t wx = ((static_cast<uint32_t>(u >> 19) & 0x1FFFu) + 1u) >> 1;
  const uint32_t wy = ((static_cast<uint32_t>(v >> 19) & 0x1FFFu) + 1u) >> 1;
  const uint32_t p00 = ClampedTexel(t, ix, iy), p10 = ClampedTexel(t, ix + 1, iy);
  const uint32_t p01 = ClampedTexel(t, ix, iy + 1), p11 = ClampedTexel(t, ix + 1, iy + 1);
  for (int i = 0; i < 4; ++i) {
    const uint32_t top = (Channel(p00, i) * (4096 - wx) + Channel(p10, i) * wx + 8) >> 4;
    const uint32_t bottom = (Channel(p01, i) * (4096 - wx) + Channel(p11, i) * wx + 8) >> 4;
    out[i] = (top * (4096 - wy) + bottom * wy + 2048) >> 12;
  }
}

int64_t ToFixed(double value, double scale) { return std::llround(value * scale); }

}  // namespace

void SetUpShading(Shading& s, const DrawTarget& target, const DrawVertex& a, const DrawVertex& b,
                  const DrawVertex& c) {
  s.frame = target.frame;
  s.texture = target.texture;
  s.blend = target.blend;
  const double ax = a.x, ay = a.y, bx = b.x, by = b.y, cx = c.x, cy = c.y;
  s.fixed = true;
  if (s.texture) {
    const double w = s.texture->width, h = s.texture->height;
    s.u = PlaneOf(ax, ay, bx, by, cx, cy, a.u * w - 0.5, b.u * w - 0.5, c.u * w - 0.5);
    s.v = PlaneOf(ax, ay, bx, by, cx, cy, a.v * h - 0.5, b.v * h - 0.5, c.v * h - 0.5);
    s.fixed = Bounded(s.u) && Bounded(s.v);
    if (s.fixed) {
      s.uDx = ToFixed(s.u.dx, kFix32);
      s.vDx = ToFixed(s.v.dx, kFix32);
    }
  }
  s.uniformColour = a.colour == b.colour && a.colour == c.colour;
  for (int i = 0; i < 4; ++i) {
    s.uniform88[i] = Channel(a.colour, i) * 256u;
    if (s.uniformColour) continue;
    s.colour[i] = PlaneOf(ax, ay, bx, by, cx, cy, Channel(a.colour, i), Channel(b.colour, i),
                          Channel(c.colour, i));
    if (!Bounded(s.colour[i])) s.fixed = false;
  }
  if (s.fixed && !s.uniformColour)
    for (int i = 0; i < 4; ++i) s.colourDx[i] = ToFixed(s.colour[i].dx, kFix16);
}

void ShadeSpan(const Shading& s, int py, int x0, int x1) {
  uint32_t* row = s.frame + static_cast<size_t>(py) * kLogicalWidth;
  uint32_t t[4] = {kOne, kOne, kOne, kOne};
  uint32_t c[4] = {s.uniform88[0], s.uniform88[1], s.uniform88[2], s.uniform88[3]};
  if (s.fixed) {
    // Values at pixel 0 of the row, stepped exactly in integers from there.
    int64_t u = 0, v = 0;
    if (s.texture) {
      u = ToFixed(s.u.At(0, py), kFix32) + s.uDx * x0;
      v = ToFixed(s.v.At(0, py), kFix32) + s.vDx * x0;
    }
    int64_t col[4] = {0, 0, 0, 0};
    if (!s.uniformColour)
      for (int i = 0; i < 4; ++i) col[i] = ToFixed(s.colour[i].At(0, py), kFix16) + s.colourDx[i] * x0;
    for (int px = x0; px < x1; ++px) {
      if (s.texture) {
        Sample(*s.texture, u, v, t);
        u += s.uDx;
        v += s.vDx;
      }
      if (!s.uniformColour)
        for (int i = 0; i < 4; ++i) {
          const int64_t c88 = col[i] >> 8;
          c[i] = c88 < 0 ? 0 : (c88 > kOne ? kOne : static_cast<uint32_t>(c88));
          col[i] += s.colourDx[i];
        }
      BlendPixel(row[px], t, c, s.blend);
    }
    return;
  }
  for (int px = x0; px < x1; ++px) {
    if (s.texture) {
      const double u = ClampTo(s.u.At(px, py), -1.0, s.texture->width);
      const double v = ClampTo(s.v.At(px, py), -1.0, s.texture->height);
      Sample(*s.texture, ToFixed(u, kFix32), ToFixed(v, kFix32), t);
    }
    if (!s.uniformColour)
      for (int i = 0; i < 4; ++i)
        c[i] = static_cast<uint32_t>(std::lround(ClampTo(s.colour[i].At(px, py), 0.0, 255.0) * 256.0));
    BlendPixel(row[px], t, c, s.blend);
  }
}

}  // namespace platform::soft
