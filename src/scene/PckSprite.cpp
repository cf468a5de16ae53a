// PckSprite: one frame of a picture, drawn as one quad with the sprite's drawing parameters.
#include "scene/PckResource.h"
#include "scene/Sprite.h"

PckSprite::~PckSprite() { Refresh(); }

void PckSprite::SetPicture(PckResource* picture, int32_t frame) {
  // The frame's numbers are copied below, so setting the same picture and frame again does not
  // pick up frames changed since.
  if (picture == picture_ && frame == frame_) return;
  picture_ = picture;
  frame_ = frame;
  if (picture) {
    // The sprite's own size comes from frame 0, whichever frame is shown; only the source
    // rectangle follows the chosen frame.
    height_ = picture->FrameHeight(0);
    width_ = picture->FrameWidth(0);
    srcX_ = picture->FrameX(frame);
    srcY_ = picture->FrameY(frame);
    srcWidth_ = picture->FrameWidth(frame);
    srcHeight_ = picture->FrameHeight(frame);
    textureName_ = picture->TextureName();
  } else {
    height_ = width_ = 0;
    srcX_ = srcY_ = srcWidth_ = srcHeight_ = 0;
    textureName_.clear();
  }
  Refresh();
}

void PckSprite::Draw(int32_t, int32_t, int32_t, int32_t) {
  // A frame number outside the picture was stored with width 0, so it draws nothing.
  if (!picture_ || srcWidth_ <= 0) return;
  const ImageCorners corners = DrawingParameters(x_, y_, srcWidth_, srcHeight_);
  DrawImage(x_, y_, textureName_, srcX_, srcY_, srcWidth_, srcHeight_, &corners);
}

// Covers the shown frame at its scale, without rotation or pivot. Fractions are cut: 33 pixels at
// 0.5 give 16.
SpriteRect PckSprite::GetRect() {
  if (!picture_) return SpriteRect{};
  const int32_t left = static_cast<int32_t>(x_);
  const int32_t top = static_cast<int32_t>(y_);
  return {left, top, left + static_cast<int32_t>(static_cast<float>(srcWidth_) * scaleX_),
          top + static_cast<int32_t>(static_cast<float>(srcHeight_) * scaleY_)};
}
