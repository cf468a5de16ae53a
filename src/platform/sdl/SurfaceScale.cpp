// Nearest-neighbour scaling of the logical frame into the letterbox.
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
}  // namespace

void SurfaceScaler::SetBox(const Letterbox& box) {
  box_ = box;
  columns_.resize(static_cast<size_t>(std::max(box.width, 0)));
  rows_.resize(static_cast<size_t>(std::max(box.height, 0)));
  for (int x = 0; x < box.width; ++x)
    columns_[static_cast<size_t>(x)] = static_cast<int>(static_cast<long long>(x) * kLogicalWidth / box.width);
  for (int y = 0; y < box.height; ++y)
    rows_[static_cast<size_t>(y)] = static_cast<int>(static_cast<long long>(y) * kLogicalHeight / box.height);
}

WindowRect SurfaceScaler::Cover(const ClipRect& area) const {
  // Not-a-number bounds fail every comparison: such an area is the whole frame.
  const float leftF = area.left >= 0 ? area.left : 0, topF = area.top >= 0 ? area.top : 0;
  const float rightF = area.right <= kLogicalWidth ? area.right : kLogicalWidth;
  const float bottomF = area.bottom <= kLogicalHeight ? area.bottom : kLogicalHeight;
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
