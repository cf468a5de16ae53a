// The tiled frame of panels and tip bubbles: 25-pixel pieces of the picture "frame" around
// a fill of "transparent".
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "scene/Sprite.h"

class TiledFrame {
 public:
  // Top-left corner (x, y) and the inner size in 25-pixel cells.
  TiledFrame(int32_t x, int32_t y, int32_t rows, int32_t columns);
  ~TiledFrame();
  TiledFrame(const TiledFrame&) = delete;
  TiledFrame& operator=(const TiledFrame&) = delete;

  // The outer size in pixels of a frame of n cells.
  static int32_t SizeFor(int32_t cells) { return 25 * cells + 50; }
  // Every piece to layer + 1, the fill to the layer itself.
  void SetLayer(int32_t layer);
  void MoveBy(int32_t dx, int32_t dy);
  void SetAlpha(int32_t alpha);

  const std::vector<std::unique_ptr<PckSprite>>& Pieces() const { return pieces_; }
  PckSprite& Fill() { return *fill_; }

 private:
  void AddPiece(int32_t frame, int32_t x, int32_t y);

  std::vector<std::unique_ptr<PckSprite>> pieces_;
  std::unique_ptr<PckSprite> fill_;
};
