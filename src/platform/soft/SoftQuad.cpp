// Quads: the common kinds drawn the quick way, the rest as the two triangles 0,1,2 and 2,3,0.
//
// The quick kinds are axis-aligned quads of one colour whose texture coordinates follow the
// corners (TL, TR, BR, BL). They cover exactly the pixels the two triangles would: after the
// triangles' winding is made the same, the top and left sides own no pixel centres and the
// bottom and right sides do, so a centre (cx, cy) is covered when left < cx <= right and
// top < cy <= bottom, in the same 1/256-pixel snapping. Among them:
//  - untextured: one colour, filled or blended through per-channel tables;
//  - texels falling 1:1 on pixels at an integer offset: the bilinear sample there is the texel
//    itself, fetched directly (opaque texels alpha-blended with white are row copies);
//  - any other scale or mirroring: the sampling positions and weights of each column and row
//    are worked out once.
// Texels outside the texture's visible box draw nothing and are skipped.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Letterbox.h"
#include "platform/soft/SoftBlock.h"
#include "platform/soft/SoftRows.h"
#include "platform/soft/SoftShade.h"

namespace platform::soft {

namespace {

constexpr double kSub = 256.0;
constexpr double kQuickLimit = 16384.0;  // corners further out go the general way

int64_t FloorDiv(int64_t n, int64_t d) {
  const int64_t q = n / d;
  return (n % d != 0 && n < 0) ? q - 1 : q;
}

// Pixels whose centres lie in (a, b] (pixels, snapped to 1/256), within the clip's lo..hi.
void CoveredRange(double a, double b, int lo, int hi, int& first, int& end) {
  const int64_t from = std::llround(std::min(a, b) * kSub), to = std::llround(std::max(a, b) * kSub);
  first = static_cast<int>(std::max<int64_t>(lo, FloorDiv(from - 128, 256) + 1));
  end = static_cast<int>(std::min<int64_t>(hi, FloorDiv(to - 128, 256) + 1));
}

bool Quick(const DrawVertex* v) {
  if (!(v[0].y == v[1].y && v[1].x == v[2].x && v[2].y == v[3].y && v[3].x == v[0].x)) return false;
  if (!(v[0].u == v[3].u && v[1].u == v[2].u && v[0].v == v[1].v && v[2].v == v[3].v)) return false;
  if (v[0].colour != v[1].colour || v[0].colour != v[2].colour || v[0].colour != v[3].colour) return false;
  if (v[0].x == v[1].x || v[0].y == v[3].y) return false;  // nothing covered; NaN fails below
  for (float c : {v[0].x, v[0].y, v[2].x, v[2].y})
    if (!(std::fabs(c) <= kQuickLimit)) return false;
  for (float c : {v[0].u, v[0].v, v[2].u, v[2].v})
    if (!std::isfinite(c)) return false;
  return true;
}

uint32_t Byte(uint32_t argb, int shift) { return (argb >> shift) & 0xFFu; }

void FillUntextured(const DrawTarget& t, const PixelBox& box, uint32_t colour) {
  const uint32_t c88[4] = {Byte(colour, 16) * 256, Byte(colour, 8) * 256, Byte(colour, 0) * 256,
                           Byte(colour, 24) * 256};
  const uint32_t white[4] = {kOne, kOne, kOne, kOne};
  if ((t.blend & 2) && Byte(colour, 24) == 255) {
    // Opaque over: the source itself (white when the colour is added to white).
    const uint32_t fill = (t.blend & 1) ? 0xFFFFFFFFu : (colour | 0xFF000000u);
    FillBox(t.frame, box, fill);
    return;
  }
  ChannelTables tables;
  for (uint32_t d = 0; d < 256; ++d) {
    uint32_t pixel = 0xFF000000u | (d << 16) | (d << 8) | d;
    BlendPixel(pixel, white, c88, t.blend);
    tables.r[d] = static_cast<uint8_t>(Byte(pixel, 16));
    tables.g[d] = static_cast<uint8_t>(Byte(pixel, 8));
    tables.b[d] = static_cast<uint8_t>(Byte(pixel, 0));
  }
  for (int y = box.y0; y < box.y1; ++y)
    ApplyTables(t.frame + static_cast<size_t>(y) * kLogicalWidth + box.x0, box.x1 - box.x0, tables);
}

// Texels (bytes) of a run with a vertex colour other than white, or a blend other than the
// row kernels'.
void BlendTexelsTinted(uint32_t* row, const uint32_t* texels, int count, uint32_t colour, int blend) {
  const uint32_t c88[4] = {Byte(colour, 16) * 256, Byte(colour, 8) * 256, Byte(colour, 0) * 256,
                           Byte(colour, 24) * 256};
  Block c, s;
  FillColour(c, c88);
  for (int x = 0; x < count; x += kBlock) {
    const int n = count - x < kBlock ? count - x : kBlock;
    uint32_t seen = 0;
    for (int k = 0; k < n; ++k) {
      const uint32_t p = texels[x + k];
      seen |= p;
      s.r[k] = Byte(p, 16) * 256;
      s.g[k] = Byte(p, 8) * 256;
      s.b[k] = Byte(p, 0) * 256;
      s.a[k] = Byte(p, 24) * 256;
    }
    if ((seen >> 24) != 0) BlendBlock(blend, row + x, s, c, n);
  }
}

// Texel (tx, ty) falls on pixel (tx - ox, ty - oy).
void DrawOneToOne(const DrawTarget& t, PixelBox box, int ox, int oy, uint32_t colour) {
  const SoftTexture& tex = *t.texture;
  box.x0 = std::max(box.x0, tex.x0 - ox);
  box.x1 = std::min(box.x1, tex.x1 - ox);
  box.y0 = std::max(box.y0, tex.y0 - oy);
  box.y1 = std::min(box.y1, tex.y1 - oy);
  if (box.Empty()) return;
  const int count = box.x1 - box.x0;
  const bool white = colour == 0xFFFFFFFFu;
  for (int y = box.y0; y < box.y1; ++y) {
    uint32_t* row = t.frame + static_cast<size_t>(y) * kLogicalWidth + box.x0;
    const uint32_t* texels = &tex.pixels[static_cast<size_t>(y + oy) * static_cast<size_t>(tex.width) +
                                         static_cast<size_t>(box.x0 + ox)];
    if (white && t.blend == 2 && tex.opaque) {
      std::memcpy(row, texels, static_cast<size_t>(count) * sizeof(uint32_t));
    } else if (white && t.blend == 2) {
      BlendRowOver(row, texels, count);
    } else if (white && t.blend == 0) {
      BlendRowAdd(row, texels, count);
    } else {
      BlendTexelsTinted(row, texels, count, colour, t.blend);
    }
  }
}

// Where one pixel column (or row) samples: the two texels and the weight of the second.
struct Tap {
  int first = 0, second = 0;
  uint32_t weight = 0;  // 0..4096
};

// Taps of pixels from..end - 1 along an axis where the texel coordinate (centres on
// integers) at pixel p is at + step * p; false when none of them reach a visible texel.
bool TapsOf(double at, double step, int from, int end, int size, int visibleFrom, int visibleEnd, Tap* taps) {
  bool any = false;
  for (int p = from; p < end; ++p) {
    const double coordinate = std::clamp(at + step * p, -1.0, static_cast<double>(size));
    const int64_t fixed = std::llround(coordinate * 4294967296.0);
    const int i = static_cast<int>(fixed >> 32);
    Tap& tap = taps[p - from];
    tap.first = std::clamp(i, 0, size - 1);
    tap.second = std::clamp(i + 1, 0, size - 1);
    tap.weight = ((static_cast<uint32_t>(fixed >> 19) & 0x1FFFu) + 1u) >> 1;
    // Both texels outside the visible box: alpha 0 there.
    if (tap.second >= visibleFrom && tap.first < visibleEnd) any = true;
  }
  return any;
}

void DrawScaled(const DrawTarget& t, const PixelBox& box, const DrawVertex* v) {
  const SoftTexture& tex = *t.texture;
  // Texel coordinate as a function of the pixel index: at pixel p the centre is p + 0.5.
  const double w = tex.width, h = tex.height;
  const double du = (static_cast<double>(v[1].u) - v[0].u) * w / (static_cast<double>(v[1].x) - v[0].x);
  const double dv = (static_cast<double>(v[3].v) - v[0].v) * h / (static_cast<double>(v[3].y) - v[0].y);
  const double u0 = v[0].u * w - 0.5 + du * (0.5 - v[0].x);
  const double v0 = v[0].v * h - 0.5 + dv * (0.5 - v[0].y);
  Tap columns[kLogicalWidth], rows[kLogicalHeight];
  if (!TapsOf(u0, du, box.x0, box.x1, tex.width, tex.x0, tex.x1, columns)) return;
  if (!TapsOf(v0, dv, box.y0, box.y1, tex.height, tex.y0, tex.y1, rows)) return;
  const uint32_t colour = v[0].colour;
  const uint32_t c88[4] = {Byte(colour, 16) * 256, Byte(colour, 8) * 256, Byte(colour, 0) * 256,
                           Byte(colour, 24) * 256};
  Block c, s;
  FillColour(c, c88);
  for (int y = box.y0; y < box.y1; ++y) {
    const Tap& ry = rows[y - box.y0];
    if (ry.second < tex.y0 || ry.first >= tex.y1) continue;
    const uint32_t* top = &tex.pixels[static_cast<size_t>(ry.first) * static_cast<size_t>(tex.width)];
    const uint32_t* bottom = &tex.pixels[static_cast<size_t>(ry.second) * static_cast<size_t>(tex.width)];
    uint32_t* row = t.frame + static_cast<size_t>(y) * kLogicalWidth;
    Taps q{};
    for (int k = 0; k < kBlock; ++k) q.wy[k] = ry.weight;
    for (int x = box.x0; x < box.x1; x += kBlock) {
      const int count = box.x1 - x < kBlock ? box.x1 - x : kBlock;
      uint32_t seen = 0;
      for (int k = 0; k < count; ++k) {
        const Tap& rx = columns[x + k - box.x0];
        q.p00[k] = top[rx.first];
        q.p10[k] = top[rx.second];
        q.p01[k] = bottom[rx.first];
        q.p11[k] = bottom[rx.second];
        q.wx[k] = rx.weight;
        seen |= q.p00[k] | q.p10[k] | q.p01[k] | q.p11[k];
      }
      Bilinear(q, s);
      // Only transparent texels under these pixels: nothing to draw.
      if ((seen >> 24) != 0) BlendBlock(t.blend, row + x, s, c, count);
    }
  }
}

}  // namespace

bool CoversOpaquely(const DrawTarget& target, const DrawVertex* v, const PixelBox& box) {
  if (!(target.blend & 2) || (v[0].colour >> 24) != 0xFFu || !Quick(v)) return false;
  if (target.texture && !target.texture->opaque) return false;
  PixelBox covered;
  CoveredRange(v[0].x, v[1].x, target.clip.x0, target.clip.x1, covered.x0, covered.x1);
  CoveredRange(v[0].y, v[3].y, target.clip.y0, target.clip.y1, covered.y0, covered.y1);
  return covered.x0 <= box.x0 && covered.x1 >= box.x1 && covered.y0 <= box.y0 && covered.y1 >= box.y1;
}

void DrawQuad(const DrawTarget& target, const DrawVertex* v) {
  if (target.clip.Empty()) return;
  // Wholly beside the clip (a redraw inside a small area sees most quads of the frame).
  const float minX = std::min(std::min(v[0].x, v[1].x), std::min(v[2].x, v[3].x));
  const float maxX = std::max(std::max(v[0].x, v[1].x), std::max(v[2].x, v[3].x));
  const float minY = std::min(std::min(v[0].y, v[1].y), std::min(v[2].y, v[3].y));
  const float maxY = std::max(std::max(v[0].y, v[1].y), std::max(v[2].y, v[3].y));
  if (maxX < static_cast<float>(target.clip.x0) || minX > static_cast<float>(target.clip.x1) ||
      maxY < static_cast<float>(target.clip.y0) || minY > static_cast<float>(target.clip.y1))
    return;
  if (!Quick(v)) {
    DrawTriangle(target, v[0], v[1], v[2]);
    DrawTriangle(target, v[2], v[3], v[0]);
    return;
  }
  PixelBox box;
  CoveredRange(v[0].x, v[1].x, target.clip.x0, target.clip.x1, box.x0, box.x1);
  CoveredRange(v[0].y, v[3].y, target.clip.y0, target.clip.y1, box.y0, box.y1);
  if (box.Empty()) return;
  if (!target.texture) {
    FillUntextured(target, box, v[0].colour);
    return;
  }
  const SoftTexture& tex = *target.texture;
  if (tex.x0 >= tex.x1) return;  // nothing visible in it
  // Texels 1:1 on pixels: the texel coordinate at pixel p is p + offset, an integer.
  const double w = tex.width, h = tex.height;
  const double spanX = static_cast<double>(v[1].x) - v[0].x, spanY = static_cast<double>(v[3].y) - v[0].y;
  const double ox = v[0].u * w - v[0].x, oy = v[0].v * h - v[0].y;
  const double rx = std::round(ox), ry = std::round(oy);
  // Within 1/4096 of a texel of 1:1 over the whole quad, the bilinear sample is within 0.15 of
  // the texel's value: as good as exact (atlas coordinates are rarely exact in floats).
  constexpr double kNear = 1.0 / 4096;
  if (std::fabs((static_cast<double>(v[1].u) - v[0].u) * w - spanX) <= kNear &&
      std::fabs((static_cast<double>(v[3].v) - v[0].v) * h - spanY) <= kNear && std::fabs(ox - rx) <= kNear &&
      std::fabs(oy - ry) <= kNear && std::fabs(rx) < 65536 && std::fabs(ry) < 65536) {
    const int ix = static_cast<int>(rx), iy = static_cast<int>(ry);
    // Pixels whose texels fall outside the texture sample its clamped edge: not the quick way.
    if (box.x0 + ix >= 0 && box.x1 + ix <= tex.width && box.y0 + iy >= 0 && box.y1 + iy <= tex.height) {
      DrawOneToOne(target, box, ix, iy, v[0].colour);
      return;
    }
  }
  DrawScaled(target, box, v);
}

}  // namespace platform::soft
