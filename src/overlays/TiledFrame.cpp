// The tiled frame: corners, edges and the scaled fill, moved, faded and re-layered together.
#include "overlays/TiledFrame.h"

#include "scene/Pictures.h"

namespace {
// Builds a rectangular border from equal tiles plus one stretched fill sprite and then handles
// them as a single object. The constructor places the tiles through AddPiece and creates the fill
// last. SetLayer, MoveBy and SetAlpha each walk the tiles and then the fill, so they rely on both
// being there.
constexpr int32_t kTile = 25;
constexpr int32_t kPieceLayer = 510;
constexpr int32_t kFillLayer = 500;
enum FramePiece {
  kTopLeft = 0, kTop = 1, kTopRight = 2, kLeft = 3, kRight = 5,
  kBottomLeft = 6, kBottom = 7, kBottomRight = 8,
};
}  // namespace

TiledFrame::TiledFrame(int32_t x, int32_t y, int32_t rows, int32_t columns) {
  // Offset of the far corner tiles, not the outer size: 20 columns give w = 525, and the tile
  // placed there ends at 550, which is SizeFor(20).
  const int32_t w = kTile * columns + kTile;
  const int32_t h = kTile * rows + kTile;
  AddPiece(kTopLeft, x, y);
  AddPiece(kTopRight, x + w, y);
  AddPiece(kBottomLeft, x, y + h);
  AddPiece(kBottomRight, x + w, y + h);
  for (int32_t i = 0; i < rows; ++i) {
    AddPiece(kLeft, x, y + kTile + kTile * i);
    AddPiece(kRight, x + w, y + kTile + kTile * i);
  }
  for (int32_t j = 0; j < columns; ++j) {
    AddPiece(kTop, x + kTile + kTile * j, y);
    AddPiece(kBottom, x + kTile + kTile * j, y + h);
  }
  fill_ = std::make_unique<PckSprite>();
  fill_->SetPicture(Pic("transparent"), 0);
  fill_->SetLayer(kFillLayer);
  fill_->SetPosition(x + 14, y + 12);
  // For 20 columns the horizontal scale is (500 + 22) / 32 = 16.3125.
  fill_->SetScale(static_cast<float>(kTile * columns + 22) / 32.0f,
                  static_cast<float>(kTile * rows + 26) / 32.0f);
}

TiledFrame::~TiledFrame() {
  for (auto& piece : pieces_) piece->SetPicture(nullptr, 0);
  fill_->SetPicture(nullptr, 0);
}

void TiledFrame::AddPiece(int32_t frame, int32_t x, int32_t y) {
  auto piece = std::make_unique<PckSprite>();
  piece->SetPicture(Pic("frame"), frame);
  piece->SetLayer(kPieceLayer);
  piece->SetPosition(x, y);
  pieces_.push_back(std::move(piece));
}

void TiledFrame::SetLayer(int32_t layer) {
  for (auto& piece : pieces_) piece->SetLayer(layer + 1);
  fill_->SetLayer(layer);
}

void TiledFrame::MoveBy(int32_t dx, int32_t dy) {
  auto move = [dx, dy](PckSprite& s) {
    // The offset is added to the current position, so repeated moves add up.
    s.SetPositionF(s.X() + static_cast<float>(dx), s.Y() + static_cast<float>(dy));
  };
  for (auto& piece : pieces_) move(*piece);
  move(*fill_);
}

void TiledFrame::SetAlpha(int32_t alpha) {
  for (auto& piece : pieces_) piece->SetAlpha(alpha);
  fill_->SetAlpha(alpha);
}
