// Scaling the logical frame into the letterbox: nearest neighbour at whole scales, bilinear
// filtering at the others.
#include "platform/sdl/SurfaceScale.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::sdl {

namespace {
// The first box pixel (of size boxSide) whose logical pixel is at or past the logical one.
int FirstShowing(int logical, int boxSide, int logicalSide) {
  return static_cast<int>((static_cast<long long>(logical) * boxSide + logicalSide - 1) / logicalSide);
}

// Logical pixels the filter may read beside the one nearest a window pixel (the sample point
// lies up to one pixel away and its right or lower neighbour is read too; below the logical
// size a window pixel spans more than one).
constexpr int kFilterReach = 2;

// The sample point of each box pixel, (i + 1/2) * logical / box - 1/2 logical pixels: the
// pixel at or left of it and the next one's weight out of 256, clamped at the frame's edges.
void SamplePoints(int boxSide, int logicalSide, std::vector<int>& left, std::vector<uint32_t>& weight) {
  left.assign(static_cast<size_t>(std::max(boxSide, 0)), 0);
  weight.assign(left.size(), 0);
  const long long den = 2LL * boxSide;
  for (int i = 0; i < boxSide; ++i) {
    const long long num = (2LL * i + 1) * logicalSide - boxSide;
    if (num <= 0) continue;  // left of the first pixel's centre: that pixel alone
    long long whole = num / den;
    long long w = ((num - whole * den) * 256 + den / 2) / den;
    if (w == 256) {
      ++whole;
      w = 0;
    }
    if (whole >= logicalSide - 1) {
      whole = logicalSide - 1;
      w = 0;
    }
    left[static_cast<size_t>(i)] = static_cast<int>(whole);
    weight[static_cast<size_t>(i)] = static_cast<uint32_t>(w);
  }
}

// a and b mixed, b weighing w of 256; red and blue travel together in one word.
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
  const uint32_t v = 256 - w;
  const uint32_t rb = (((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w + 0x800080u) >> 8) & 0xFF00FFu;
  const uint32_t g = (((a & 0xFF00u) * v + (b & 0xFF00u) * w + 0x8000u) >> 8) & 0xFF00u;
  return 0xFF000000u | rb | g;
}

// Eight pixels mixed at once, each pair with its own weight, channel by channel in 16 bits
// (255 * 256 + 128 still fits): fixed-length loops of 16-bit lanes become vector code at -O2.
// The same values as Mix.
constexpr int kLanes = 8;

// One channel of eight pixel pairs.
inline void MixChannel(const uint16_t* a, const uint16_t* b, const uint16_t* wa, const uint16_t* wb, uint16_t* out) {
  for (int k = 0; k < kLanes; ++k)
    out[k] = static_cast<uint16_t>(static_cast<uint16_t>(a[k] * wa[k] + b[k] * wb[k] + 128) >> 8);
}

inline void MixLanes(const uint32_t* a, const uint32_t* b, const uint32_t* w, uint32_t* out) {
  uint16_t ca[3][kLanes], cb[3][kLanes], wa[kLanes], wb[kLanes], mixed[3][kLanes];
  for (int k = 0; k < kLanes; ++k) {
    wb[k] = static_cast<uint16_t>(w[k]);
    wa[k] = static_cast<uint16_t>(256 - w[k]);
    ca[0][k] = static_cast<uint16_t>(a[k] & 0xFFu);
    ca[1][k] = static_cast<uint16_t>((a[k] >> 8) & 0xFFu);
    ca[2][k] = static_cast<uint16_t>((a[k] >> 16) & 0xFFu);
    cb[0][k] = static_cast<uint16_t>(b[k] & 0xFFu);
    cb[1][k] = static_cast<uint16_t>((b[k] >> 8) & 0xFFu);
    cb[2][k] = static_cast<uint16_t>((b[k] >> 16) & 0xFFu);
  }
  MixChannel(ca[0], cb[0], wa, wb, mixed[0]);
  MixChannel(ca[1], cb[1], wa, wb, mixed[1]);
  MixChannel(ca[2], cb[2], wa, wb, mixed[2]);
  for (int k = 0; k < kLanes; ++k)
    out[k] = 0xFF000000u | static_cast<uint32_t>(mixed[2][k]) << 16 | static_cast<uint32_t>(mixed[1][k]) << 8 |
             mixed[0][k];
}

// n pixels of two rows mixed with one weight.
void MixRows(const uint32_t* a, const uint32_t* b, uint32_t w, uint32_t* out, int n) {
  uint32_t weights[kLanes];
  for (uint32_t& v : weights) v = w;
  int x = 0;
  for (; x + kLanes <= n; x += kLanes) MixLanes(a + x, b + x, weights, out + x);
  for (; x < n; ++x) out[x] = Mix(a[x], b[x], w);
}
}  // namespace

void SurfaceScaler::SetBox(const Letterbox& box) {
  box_ = box;
  columns_.resize(static_cast<size_t>(std::max(box.width, 0)));
  rows_.resize(static_cast<size_t>(std::max(box.height, 0)));
  for (int x = 0; x < box.width; ++x)
    columns_[static_cast<size_t>(x)] = static_cast<int>(static_cast<long long>(x) * kLogicalWidth / box.width);
  for (int y = 0; y < box.height; ++y)
    rows_[static_cast<size_t>(y)] = static_cast<int>(static_cast<long long>(y) * kLogicalHeight / box.height);
  // Whole scales stay nearest neighbour: each logical pixel is a square of window pixels.
  const bool whole = box.width > 0 && box.width % kLogicalWidth == 0 && box.height % kLogicalHeight == 0 &&
                     box.width / kLogicalWidth == box.height / kLogicalHeight;
  filtered_ = box.width > 0 && box.height > 0 && !whole;
  if (filtered_) {
    SamplePoints(box.width, kLogicalWidth, leftColumns_, columnWeights_);
    rightColumns_.resize(leftColumns_.size());
    for (size_t i = 0; i < leftColumns_.size(); ++i)
      rightColumns_[i] = std::min(leftColumns_[i] + 1, kLogicalWidth - 1);
    SamplePoints(box.height, kLogicalHeight, leftRows_, rowWeights_);
  }
}

WindowRect SurfaceScaler::Cover(const ClipRect& area) const {
  // Not-a-number bounds fail every comparison: such an area is the whole frame.
  const float reach = filtered_ ? kFilterReach : 0;
  const float leftF = area.left - reach >= 0 ? area.left - reach : 0;
  const float topF = area.top - reach >= 0 ? area.top - reach : 0;
  const float rightF = area.right + reach <= kLogicalWidth ? area.right + reach : kLogicalWidth;
  const float bottomF = area.bottom + reach <= kLogicalHeight ? area.bottom + reach : kLogicalHeight;
  const int left = std::clamp(static_cast<int>(std::floor(leftF)), 0, kLogicalWidth);
  const int top = std::clamp(static_cast<int>(std::floor(topF)), 0, kLogicalHeight);
  const int right = std::clamp(static_cast<int>(std::ceil(rightF)), 0, kLogicalWidth);
  const int bottom = std::clamp(static_cast<int>(std::ceil(bottomF)), 0, kLogicalHeight);
  if (right <= left || bottom <= top || box_.width <= 0 || box_.height <= 0) return {};
  const int x0 = FirstShowing(left, box_.width, kLogicalWidth), x1 = FirstShowing(right, box_.width, kLogicalWidth);
  const int y0 = FirstShowing(top, box_.height, kLogicalHeight), y1 = FirstShowing(bottom, box_.height, kLogicalHeight);
  return {box_.x + x0, box_.y + y0, x1 - x0, y1 - y0};
}

void SurfaceScaler::Scale(const uint32_t* frame, const WindowRect& rect, uint32_t* target, int pitch) const {
  const int x0 = std::max(rect.x, box_.x) - box_.x, x1 = std::min(rect.x + rect.width, box_.x + box_.width) - box_.x;
  const int y0 = std::max(rect.y, box_.y) - box_.y, y1 = std::min(rect.y + rect.height, box_.y + box_.height) - box_.y;
  if (x1 <= x0 || y1 <= y0) return;
  if (filtered_) {
    // Rows filtered across are worth keeping only within this call: the frame changes.
    across_[0].row = across_[1].row = -1;
    for (int y = y0; y < y1; ++y)
      FilterRow(frame, y, x0, x1,
                target + static_cast<size_t>(box_.y + y) * static_cast<size_t>(pitch) + static_cast<size_t>(box_.x));
    return;
  }
  const bool sameSize = box_.width == kLogicalWidth && box_.height == kLogicalHeight;
  for (int y = y0; y < y1; ++y) {
    const uint32_t* from = frame + static_cast<size_t>(rows_[static_cast<size_t>(y)]) * kLogicalWidth;
    uint32_t* to = target + static_cast<size_t>(box_.y + y) * static_cast<size_t>(pitch) + static_cast<size_t>(box_.x);
    if (sameSize) {
      std::memcpy(to + x0, from + x0, static_cast<size_t>(x1 - x0) * sizeof(uint32_t));
      continue;
    }
    for (int x = x0; x < x1; ++x) to[x] = from[columns_[static_cast<size_t>(x)]];
  }
}

const uint32_t* SurfaceScaler::Across(const uint32_t* frame, int row, int x0, int x1) const {
  for (int i = 0; i < 2; ++i) {
    const AcrossRow& a = across_[i];
    if (a.row != row || a.frame != frame || a.x0 != x0 || a.x1 != x1) continue;
    nextAcross_ = i ^ 1;  // the row in use is kept for the one asked for next
    return a.pixels.data();
  }
  // Rows are asked for in order, so the older of the two is the one to replace.
  AcrossRow& a = across_[nextAcross_];
  nextAcross_ ^= 1;
  a.row = row;
  a.frame = frame;
  a.x0 = x0;
  a.x1 = x1;
  a.pixels.resize(static_cast<size_t>(x1 - x0));
  const uint32_t* from = frame + static_cast<size_t>(row) * kLogicalWidth;
  uint32_t* to = a.pixels.data();
  const int* left = leftColumns_.data();
  const int* right = rightColumns_.data();
  const uint32_t* weight = columnWeights_.data();
  int x = x0;
  for (; x + kLanes <= x1; x += kLanes) {
    uint32_t l[kLanes], r[kLanes];
    for (int k = 0; k < kLanes; ++k) {
      l[k] = from[left[x + k]];
      r[k] = from[right[x + k]];
    }
    MixLanes(l, r, weight + x, to + (x - x0));
  }
  for (; x < x1; ++x) to[x - x0] = Mix(from[left[x]], from[right[x]], weight[x]);
  return a.pixels.data();
}

void SurfaceScaler::FilterRow(const uint32_t* frame, int y, int x0, int x1, uint32_t* to) const {
  const int top = leftRows_[static_cast<size_t>(y)];
  const uint32_t w = rowWeights_[static_cast<size_t>(y)];
  const uint32_t* upper = Across(frame, top, x0, x1);
  if (w == 0) {
    std::memcpy(to + x0, upper, static_cast<size_t>(x1 - x0) * sizeof(uint32_t));
    return;
  }
  const uint32_t* lower = Across(frame, std::min(top + 1, kLogicalHeight - 1), x0, x1);
  MixRows(upper, lower, w, to + x0, x1 - x0);
}

void SurfaceScaler::FillBars(uint32_t* target, int pitch, int width, int height) const {
  const uint32_t black = 0xFF000000u;
  for (int y = 0; y < height; ++y) {
    uint32_t* row = target + static_cast<size_t>(y) * static_cast<size_t>(pitch);
    if (y < box_.y || y >= box_.y + box_.height) {
      std::fill(row, row + width, black);
      continue;
    }
    std::fill(row, row + std::clamp(box_.x, 0, width), black);
    std::fill(row + std::clamp(box_.x + box_.width, 0, width), row + width, black);
  }
}

}  // namespace platform::sdl
