// Picture resources: an image in the texture bank with its frame rectangles, loaded from the
// pictures folder (frames from a ".map" file or an even grid) or created blank.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scene/Sprite.h"

class PckResource {
 public:
  PckResource() = default;
  PckResource(const PckResource&) = delete;
  PckResource& operator=(const PckResource&) = delete;
  // Empties the frame lists; the texture stays in the bank.
  ~PckResource();

  void AddFrame(int32_t x, int32_t y, int32_t width, int32_t height);
  int32_t FrameCount() const { return static_cast<int32_t>(frameWidths_.size()); }
  // Frame queries give 0 for an index outside the frames (a data file with fewer frames
  // than the code expects), so such a frame draws nothing.
  int32_t FrameX(int32_t index) const;
  int32_t FrameY(int32_t index) const;
  int32_t FrameWidth(int32_t index) const;
  int32_t FrameHeight(int32_t index) const;
  const std::string& TextureName() const { return textureName_; }
  int32_t ImageWidth() const { return imageWidth_; }
  int32_t ImageHeight() const { return imageHeight_; }

  // (x, y, x + width, y + height) of the frame, the size scaled and truncated when given.
  SpriteRect FrameRect(int32_t index, int32_t x, int32_t y) const;
  SpriteRect FrameRect(int32_t index, int32_t x, int32_t y, float scaleX, float scaleY) const;
  // Draws the frame at (x, y) with the sprite's drawing parameters (none: plain, opaque
  // white); a frame narrower than one pixel draws nothing.
  void DrawPictureFrame(int32_t index, float x, float y, const Sprite* params) const;
  // Shrinks every frame but frame 0 to the columns of its widest row of visible pixels.
  void TrimGlyphs();

  // Used by the loaders.
  void SetTexture(const std::string& name, int32_t imageWidth, int32_t imageHeight);

 private:
  std::string textureName_;
  int32_t imageWidth_ = 0;
  int32_t imageHeight_ = 0;
  std::vector<int32_t> frameWidths_;
  std::vector<int32_t> frameHeights_;
  std::vector<int32_t> frameX_;
  std::vector<int32_t> frameY_;
};

// Loads pictures folder + name + ".dds", ".png", ".jpg" or ".tga" (the first that loads).
// Frames come from pictures folder + name + ".map" when it opens, else from an even grid of
// frameCount frames in the given columns. Nothing loadable: frameCount empty frames.
std::unique_ptr<PckResource> LoadPicture(const std::string& name, bool colourKey,
                                         int32_t frameCount, int32_t columns);
// A transparent texture named pictures folder + name + ".png" with one frame of its size,
// or an empty frame when the bank cannot create it.
std::unique_ptr<PckResource> CreateBlankPicture(const std::string& name, int32_t width,
                                                int32_t height);
// Reads the frames of a ".map" text into the picture: "texture X Y W H" per frame, any other
// word skipped; stops at the end, at a number that cannot be read or after 65536 frames. A
// frame with a number larger (either sign) than the largest texture side is kept empty.
void ParseFrameMap(const std::string& text, PckResource& picture);
