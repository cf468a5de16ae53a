// Setting up a triangle's planes and shading its spans pixel by pixel (the general way; the
// quick ways of common quads are in SoftQuad.cpp).
#include "platform/soft/SoftShade.h"

#include <cmath>

#include "platform/Letterbox.h"
#include "platform/soft/SoftBlock.h"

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

namespace {

inline int ClampIndex(int i, int size) { return i < 0 ? 0 : (i >= size ? size - 1 : i); }

// The taps of a bilinear sample at 32.32 texel coordinates, in lane k.
inline void TapInto(const SoftTexture& t, int64_t u, int64_t v, Taps& q, int k) {
  const int ix = static_cast<int>(u >> 32), iy = static_cast<int>(v >> 32);
  q.wx[k] = ((static_cast<uint32_t>(u >> 19) & 0x1FFFu) + 1u) >> 1;
  q.wy[k] = ((static_cast<uint32_t>(v >> 19) & 0x1FFFu) + 1u) >> 1;
  const int x0 = ClampIndex(ix, t.width), x1 = ClampIndex(ix + 1, t.width);
  const uint32_t* top = &t.pixels[static_cast<size_t>(ClampIndex(iy, t.height)) * static_cast<size_t>(t.width)];
  const uint32_t* bottom = &t.pixels[static_cast<size_t>(ClampIndex(iy + 1, t.height)) * static_cast<size_t>(t.width)];
  q.p00[k] = top[x0];
  q.p10[k] = top[x1];
  q.p01[k] = bottom[x0];
  q.p11[k] = bottom[x1];
}

inline uint32_t Clamp88(int64_t value) {
  return value < 0 ? 0u : (value > kOne ? kOne : static_cast<uint32_t>(value));
}

}  // namespace

void ShadeSpan(const Shading& s, int py, int x0, int x1) {
  uint32_t* row = s.frame + static_cast<size_t>(py) * kLogicalWidth;
  Block t, c;
  Taps q{};
  const uint32_t white[4] = {kOne, kOne, kOne, kOne};
  FillColour(t, white);
  FillColour(c, s.uniform88);
  // Values at pixel 0 of the row, stepped exactly in integers from there.
  int64_t u = 0, v = 0;
  int64_t col[4] = {0, 0, 0, 0};
  if (s.fixed) {
    if (s.texture) {
      u = ToFixed(s.u.At(0, py), kFix32) + s.uDx * x0;
      v = ToFixed(s.v.At(0, py), kFix32) + s.vDx * x0;
    }
    if (!s.uniformColour)
      for (int i = 0; i < 4; ++i) col[i] = ToFixed(s.colour[i].At(0, py), kFix16) + s.colourDx[i] * x0;
  }
  for (int px = x0; px < x1; px += kBlock) {
    const int count = x1 - px < kBlock ? x1 - px : kBlock;
    for (int k = 0; k < count; ++k) {
      if (s.fixed) {
        if (s.texture) {
          TapInto(*s.texture, u, v, q, k);
          u += s.uDx;
          v += s.vDx;
        }
        if (!s.uniformColour) {
          c.r[k] = Clamp88(col[0] >> 8);
          c.g[k] = Clamp88(col[1] >> 8);
          c.b[k] = Clamp88(col[2] >> 8);
          c.a[k] = Clamp88(col[3] >> 8);
          for (int i = 0; i < 4; ++i) col[i] += s.colourDx[i];
        }
        continue;
      }
      // Far-reaching planes: each pixel on its own in floating point, clamped first.
      if (s.texture) {
        const double fu = ClampTo(s.u.At(px + k, py), -1.0, s.texture->width);
        const double fv = ClampTo(s.v.At(px + k, py), -1.0, s.texture->height);
        TapInto(*s.texture, ToFixed(fu, kFix32), ToFixed(fv, kFix32), q, k);
      }
      if (!s.uniformColour) {
        uint32_t* lanes[4] = {c.r, c.g, c.b, c.a};
        for (int i = 0; i < 4; ++i)
          lanes[i][k] = static_cast<uint32_t>(std::lround(ClampTo(s.colour[i].At(px + k, py), 0.0, 255.0) * 256.0));
      }
    }
    if (s.texture) Bilinear(q, t);
    BlendBlock(s.blend, row + px, t, c, count);
  }
}

}  // namespace platform::soft
