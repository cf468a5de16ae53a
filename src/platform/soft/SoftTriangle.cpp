// Which pixels a triangle covers, row by row. Corners are snapped to 1/256 of a pixel and the
// edge functions are exact integers, so each row's span is solved exactly; a pixel centre on
// an edge belongs to the triangle only for edges going down, or left along a row: edges two
// triangles share run in opposite directions, so exactly one of them draws it. Triangles
// reaching far outside the frame are first cut to a guard band around it.
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Letterbox.h"
#include "platform/soft/SoftShade.h"

namespace platform::soft {

namespace {

constexpr int64_t kSub = 256;  // subpixel steps of a pixel
// Corners within this many pixels of the frame are snapped as they are; triangles reaching
// further are cut to it first. Edge functions then stay within 2^49.
constexpr double kGuard = 16384.0;

int64_t FloorDiv(int64_t n, int64_t d) {  // d > 0
  const int64_t q = n / d;
  return (n % d != 0 && n < 0) ? q - 1 : q;
}
int64_t CeilDiv(int64_t n, int64_t d) { return -FloorDiv(-n, d); }

struct Point {
  double x = 0, y = 0;
};

struct Edge {
  int64_t x = 0, y = 0, dx = 0, dy = 0;  // from (x, y), direction (dx, dy), in subpixels
  bool owned = false;
};

Edge EdgeOf(int64_t fromX, int64_t fromY, int64_t toX, int64_t toY) {
  Edge e{fromX, fromY, toX - fromX, toY - fromY, false};
  e.owned = e.dy > 0 || (e.dy == 0 && e.dx < 0);
  return e;
}

// Narrows [lo, hi) to the pixels of row centre cy inside the edge.
void Narrow(const Edge& e, int64_t cy, int64_t& lo, int64_t& hi) {
  // E(px) = dx * (cy - y) - dy * (cx - x) with cx = px * kSub + kSub / 2.
  const int64_t k = e.dx * (cy - e.y) + e.dy * e.x;
  if (e.dy == 0) {
    const int64_t value = k;
    if (value < 0 || (value == 0 && !e.owned)) hi = lo;
    return;
  }
  if (e.dy > 0) {
    const int64_t n = k - e.dy * (kSub / 2), d = e.dy * kSub;
    const int64_t end = e.owned ? FloorDiv(n, d) + 1 : CeilDiv(n, d);
    if (end < hi) hi = end;
  } else {
    const int64_t n = -k + e.dy * (kSub / 2), d = -e.dy * kSub;
    const int64_t start = e.owned ? CeilDiv(n, d) : FloorDiv(n, d) + 1;
    if (start > lo) lo = start;
  }
}

// Covers the triangle of snapped corners p0, p1, p2 inside the clip, shading each span.
void Cover(const Shading& s, const PixelBox& clip, const Point& p0, const Point& p1, const Point& p2) {
  int64_t x[3] = {std::llround(p0.x * kSub), std::llround(p1.x * kSub), std::llround(p2.x * kSub)};
  int64_t y[3] = {std::llround(p0.y * kSub), std::llround(p1.y * kSub), std::llround(p2.y * kSub)};
  const int64_t area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
  if (area == 0) return;
  if (area < 0) {
    std::swap(x[1], x[2]);
    std::swap(y[1], y[2]);
  }
  const Edge edges[3] = {EdgeOf(x[1], y[1], x[2], y[2]), EdgeOf(x[2], y[2], x[0], y[0]),
                         EdgeOf(x[0], y[0], x[1], y[1])};
  const int64_t minY = std::min({y[0], y[1], y[2]}), maxY = std::max({y[0], y[1], y[2]});
  const int64_t minX = std::min({x[0], x[1], x[2]}), maxX = std::max({x[0], x[1], x[2]});
  // Rows and columns whose centres can lie inside.
  const int64_t row0 = std::max<int64_t>(clip.y0, CeilDiv(minY - kSub / 2, kSub));
  const int64_t row1 = std::min<int64_t>(clip.y1, FloorDiv(maxY - kSub / 2, kSub) + 1);
  const int64_t col0 = std::max<int64_t>(clip.x0, CeilDiv(minX - kSub / 2, kSub));
  const int64_t col1 = std::min<int64_t>(clip.x1, FloorDiv(maxX - kSub / 2, kSub) + 1);
  for (int64_t py = row0; py < row1; ++py) {
    const int64_t cy = py * kSub + kSub / 2;
    int64_t lo = col0, hi = col1;
    for (const Edge& e : edges) Narrow(e, cy, lo, hi);
    if (lo < hi) ShadeSpan(s, static_cast<int>(py), static_cast<int>(lo), static_cast<int>(hi));
  }
}

// Cuts the polygon to one side of an axis-aligned line (the kept side: sign * coordinate <=
// limit).
int CutPolygon(const Point* in, int count, Point* out, bool alongX, double sign, double limit) {
  int n = 0;
  for (int i = 0; i < count; ++i) {
    const Point& p = in[i];
    const Point& q = in[(i + 1) % count];
    const double dp = sign * (alongX ? p.x : p.y) - limit;
    const double dq = sign * (alongX ? q.x : q.y) - limit;
    if (dp <= 0) out[n++] = p;
    if ((dp < 0 && dq > 0) || (dp > 0 && dq < 0)) {
      const double t = dp / (dp - dq);
      out[n++] = {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
    }
  }
  return n;
}

}  // namespace

void DrawTriangle(const DrawTarget& target, const DrawVertex& a, const DrawVertex& b,
                  const DrawVertex& c) {
  if (target.clip.Empty()) return;
  const double coords[6] = {a.x, a.y, b.x, b.y, c.x, c.y};
  bool inGuard = true;
  for (double v : coords) {
    if (!std::isfinite(v)) return;
    if (std::fabs(v) > kGuard) inGuard = false;
  }
  // Nothing of it on the clip.
  const double minX = std::min({coords[0], coords[2], coords[4]});
  const double maxX = std::max({coords[0], coords[2], coords[4]});
  const double minY = std::min({coords[1], coords[3], coords[5]});
  const double maxY = std::max({coords[1], coords[3], coords[5]});
  if (maxX < target.clip.x0 || minX > target.clip.x1 || maxY < target.clip.y0 || minY > target.clip.y1)
    return;
  Shading s;
  SetUpShading(s, target, a, b, c);
  const Point p[3] = {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}};
  if (inGuard) {
    Cover(s, target.clip, p[0], p[1], p[2]);
    return;
  }
  // At most 7 corners after four cuts; the fan's inner edges run both ways, so shared
  // pixels are still drawn once.
  Point bufferA[8], bufferB[8];
  int n = 3;
  for (int i = 0; i < 3; ++i) bufferA[i] = p[i];
  n = CutPolygon(bufferA, n, bufferB, true, 1.0, kGuard);
  n = CutPolygon(bufferB, n, bufferA, true, -1.0, kGuard);
  n = CutPolygon(bufferA, n, bufferB, false, 1.0, kGuard);
  n = CutPolygon(bufferB, n, bufferA, false, -1.0, kGuard);
  for (int i = 1; i + 1 < n; ++i) Cover(s, target.clip, bufferA[0], bufferA[i], bufferA[i + 1]);
}

void FillBox(uint32_t* frame, const PixelBox& box, uint32_t argb) {
  const uint32_t colour = argb | 0xFF000000u;
  for (int y = box.y0; y < box.y1; ++y) {
    uint32_t* row = frame + static_cast<size_t>(y) * kLogicalWidth;
    for (int x = box.x0; x < box.x1; ++x) row[x] = colour;
  }
}

}  // namespace platform::soft
