// PckResource: frame lists, frame rectangles and drawing, glyph trimming, and the loaders
// (extension order, ".map" frames, even grid, blank pictures).
#include "scene/PckResource.h"

#include <algorithm>

#include "framework/Files.h"
#include "framework/Process.h"
#include "platform/FileSystem.h"
#include "render/CTextureBank.h"

PckResource::~PckResource() {
  frameWidths_.clear();
  frameHeights_.clear();
  frameX_.clear();
  frameY_.clear();
}

// The four lists grow together, so one index means the same frame in each of them.
void PckResource::AddFrame(int32_t x, int32_t y, int32_t width, int32_t height) {
  frameX_.push_back(x);
  frameY_.push_back(y);
  frameWidths_.push_back(width);
  frameHeights_.push_back(height);
}

namespace {

int32_t At(const std::vector<int32_t>& list, int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(list.size())) return 0;
  return list[static_cast<size_t>(index)];
}

}  // namespace

int32_t PckResource::FrameX(int32_t index) const { return At(frameX_, index); }
int32_t PckResource::FrameY(int32_t index) const { return At(frameY_, index); }
int32_t PckResource::FrameWidth(int32_t index) const { return At(frameWidths_, index); }
int32_t PckResource::FrameHeight(int32_t index) const { return At(frameHeights_, index); }

void PckResource::SetTexture(const std::string& name, int32_t imageWidth, int32_t imageHeight) {
  textureName_ = name;
  imageWidth_ = imageWidth;
  imageHeight_ = imageHeight;
}

SpriteRect PckResource::FrameRect(int32_t index, int32_t x, int32_t y) const {
  return {x, y, x + FrameWidth(index), y + FrameHeight(index)};
}

// The corner stays put and only the size is scaled: a frame 15 wide at scale 1.5 gives 22.5, cut
// to 22.
SpriteRect PckResource::FrameRect(int32_t index, int32_t x, int32_t y, float scaleX,
                                  float scaleY) const {
  return {x, y, x + static_cast<int32_t>(static_cast<float>(FrameWidth(index)) * scaleX),
          y + static_cast<int32_t>(static_cast<float>(FrameHeight(index)) * scaleY)};
}

void PckResource::DrawPictureFrame(int32_t index, float x, float y, const Sprite* params) const {
  const int32_t w = FrameWidth(index);
  // An index outside the frames has width 0 and ends here too.
  if (w < 1) return;
  const int32_t h = FrameHeight(index);
  if (!params) {
    DrawImage(x, y, textureName_, FrameX(index), FrameY(index), w, h, nullptr);
    return;
  }
  const ImageCorners corners = params->DrawingParameters(x, y, w, h);
  DrawImage(x, y, textureName_, FrameX(index), FrameY(index), w, h, &corners);
}

namespace {

// Ink extent of one pixel row: first visible column and width up to the last visible one.
struct RowInk {
  int32_t first = 0;
  int32_t width = 0;
};

// The top byte of a pixel is its alpha, and any value above 0 counts as visible. In a row of 10
// with ink from column 2 to 6, first is 2, gap is 3 and the width is 10 - 3 - 2 = 5.
RowInk InkOfRow(const uint32_t* row, int32_t width) {
  int32_t first = 0;
  while (first < width && (row[first] >> 24) == 0) ++first;
  // A row without ink must leave here: the backward scan below has no bound of its own and relies
  // on finding a visible pixel.
  if (first == width) return {};
  int32_t gap = 0;
  while ((row[width - 1 - gap] >> 24) == 0) ++gap;
  return {first, width - gap - first};
}

}  // namespace

// Changes the frames in place, so everyone sharing this picture sees the narrower glyphs. Top
// edges and heights stay as they were.
void PckResource::TrimGlyphs() {
  CTextureEntry* entry = TextureBank().FindTexture(textureName_);
  const uint32_t* pixels = TextureBank().LockTopLevel(entry);
  // Without pixels to read, the frames keep their full width.
  if (!pixels) return;
  const int32_t stride = entry->textureWidth;
  // Frame 0 keeps its size; PckSprite::SetPicture takes a sprite's width and height from it.
  for (size_t i = 1; i < frameWidths_.size(); ++i) {
    const int32_t fx = frameX_[i];
    const int32_t fy = frameY_[i];
    // Only the part of the frame inside the texture can be read.
    const int32_t w = std::min(frameWidths_[i], stride - fx);
    const int32_t h = std::min(frameHeights_[i], entry->textureHeight - fy);
    RowInk best;
    // A frame starting at a negative position, or wholly outside the texture, has no row scanned
    // and ends with width 0.
    for (int32_t row = 0; fx >= 0 && fy >= 0 && row < h && w > 0; ++row) {
      const RowInk ink =
          InkOfRow(pixels + static_cast<size_t>(fy + row) * static_cast<size_t>(stride) +
                       static_cast<size_t>(fx),
                   w);
      // Of equally wide rows the topmost counts, because only a wider one replaces it.
      if (ink.width > best.width) best = ink;
    }
    // The left edge moves by the columns cut there, so the narrower frame still begins at the ink.
    // A glyph with no ink gets width 0 and draws nothing.
    frameWidths_[i] = best.width;
    frameX_[i] += best.first;
  }
  TextureBank().UnlockTopLevel(entry);
}
