// The grid of 32-pixel tiles over the logical screen on which the frame skipper gathers what
// changed and where its kept layer still holds what lies below the changes.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/RenderDevice.h"

namespace platform::tiles {

constexpr int kTile = 16;
constexpr int kScreenWidth = 800, kScreenHeight = 600;
constexpr int kTilesX = (kScreenWidth + kTile - 1) / kTile;
constexpr int kTilesY = (kScreenHeight + kTile - 1) / kTile;
constexpr int kTileCount = kTilesX * kTilesY;

struct TileSpan {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive; empty when x1 < x0
  bool Empty() const { return x1 < x0 || y1 < y0; }
};

inline size_t TileIndex(int x, int y) { return static_cast<size_t>(y * kTilesX + x); }

// The tiles a shape with these bounds touches (a point on a tile's edge touches the tile on
// its right and below). Bounds that are not numbers touch nothing here.
inline TileSpan TilesTouched(const ClipRect& r) {
  TileSpan s;
  if (!(r.left <= r.right) || !(r.top <= r.bottom)) return s;
  if (r.right < 0 || r.bottom < 0 || r.left >= kScreenWidth || r.top >= kScreenHeight) return s;
  s.x0 = std::clamp(static_cast<int>(std::floor(r.left)) / kTile, 0, kTilesX - 1);
  s.x1 = std::clamp(static_cast<int>(std::floor(r.right)) / kTile, 0, kTilesX - 1);
  s.y0 = std::clamp(static_cast<int>(std::floor(r.top)) / kTile, 0, kTilesY - 1);
  s.y1 = std::clamp(static_cast<int>(std::floor(r.bottom)) / kTile, 0, kTilesY - 1);
  return s;
}

// The tiles inside an area made of whole tiles (its right and bottom edges are open).
inline TileSpan TilesInside(const ClipRect& area) {
  TileSpan s;
  if (!(area.left < area.right) || !(area.top < area.bottom)) return s;
  s.x0 = std::clamp(static_cast<int>(std::floor(area.left)) / kTile, 0, kTilesX - 1);
  s.x1 = std::clamp((static_cast<int>(std::ceil(area.right)) - 1) / kTile, 0, kTilesX - 1);
  s.y0 = std::clamp(static_cast<int>(std::floor(area.top)) / kTile, 0, kTilesY - 1);
  s.y1 = std::clamp((static_cast<int>(std::ceil(area.bottom)) - 1) / kTile, 0, kTilesY - 1);
  return s;
}

}  // namespace platform::tiles
