// Building a texture's cover mask and mapping it onto an upright quad.
#include "platform/CoverMask.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// A pixel's bilinear sample reaches texels up to 1.5 away from where it falls; two are kept.
constexpr double kFootprint = 2.0;
}  // namespace

CoverMask::CoverMask(int width, int height, const uint32_t* argb) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  columns_ = (width + kBlock - 1) / kBlock;
  rows_ = (height + kBlock - 1) / kBlock;
  blocks_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), false);
  if (!argb) return;
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = argb + static_cast<size_t>(y) * static_cast<size_t>(width);
    for (int x = 0; x < width; ++x)
      if (row[x] >> 24) blocks_[static_cast<size_t>((y / kBlock) * columns_ + x / kBlock)] = true;
  }
}

bool CoverMask::Covered(const DrawVertex* q, std::vector<ClipRect>& out) const {
  if (width_ <= 0) return false;
  // Corners TL, TR, BR, BL of an upright rectangle whose texture coordinates run along its
  // edges (mirrored or not).
  const bool upright = q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[3].x && q[1].x == q[2].x &&
                       q[0].v == q[1].v && q[2].v == q[3].v && q[0].u == q[3].u && q[1].u == q[2].u;
  const double x0 = q[0].x, x1 = q[1].x, y0 = q[0].y, y1 = q[3].y;
  const double u0 = static_cast<double>(q[0].u) * width_, u1 = static_cast<double>(q[1].u) * width_;
  const double v0 = static_cast<double>(q[0].v) * height_, v1 = static_cast<double>(q[3].v) * height_;
  if (!upright || !std::isfinite(x0 + x1 + y0 + y1 + u0 + u1 + v0 + v1) || u0 == u1 || v0 == v1 || x0 == x1 ||
      y0 == y1)
    return false;
  const double sx = (x1 - x0) / (u1 - u0), sy = (y1 - y0) / (v1 - v0);
  const double left = std::min(x0, x1), right = std::max(x0, x1), top = std::min(y0, y1), bottom = std::max(y0, y1);
  // The screen span of texels [a, b] along one axis, cut to the quad.
  const auto span = [](double a, double b, double t0, double origin, double scale, double lo, double hi,
                       double& from, double& to) {
    const double p = origin + (a - t0) * scale, r = origin + (b - t0) * scale;
    from = std::max(lo, std::min(p, r) - 1.0);
    to = std::min(hi, std::max(p, r) + 1.0);
    return from < to;
  };
  // Only the blocks the quad's texture coordinates reach (with the sample's footprint).
  const auto blockRange = [](double t0, double t1, int limit, int& first, int& last) {
    const double lo = std::min(t0, t1) - kFootprint, hi = std::max(t0, t1) + kFootprint;
    first = std::clamp(static_cast<int>(std::floor(lo / kBlock)), 0, limit - 1);
    last = std::clamp(static_cast<int>(std::floor(hi / kBlock)), 0, limit - 1);
  };
  int bx0 = 0, bx1 = 0, by0 = 0, by1 = 0;
  blockRange(u0, u1, columns_, bx0, bx1);
  blockRange(v0, v1, rows_, by0, by1);
  // Texels past the edge are the edge's own (clamped sampling): the edge blocks reach on.
  const auto low = [](int b) { return b == 0 ? -1e9 : b * kBlock - kFootprint; };
  const auto high = [](int b, int limit) { return b == limit - 1 ? 1e9 : (b + 1) * kBlock + kFootprint; };
  for (int by = by0; by <= by1; ++by) {
    double top1 = 0, bottom1 = 0;
    if (!span(low(by), high(by, rows_), v0, y0, sy, top, bottom, top1, bottom1)) continue;
    for (int bx = bx0; bx <= bx1;) {
      if (!At(bx, by)) {
        ++bx;
        continue;
      }
      int end = bx;
      while (end + 1 <= bx1 && At(end + 1, by)) ++end;
      double left1 = 0, right1 = 0;
      if (span(low(bx), high(end, columns_), u0, x0, sx, left, right, left1, right1))
        out.push_back({static_cast<float>(left1), static_cast<float>(top1), static_cast<float>(right1),
                       static_cast<float>(bottom1)});
      bx = end + 1;
    }
  }
  return true;
}

}  // namespace platform
