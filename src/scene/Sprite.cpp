// The Sprite base: defaults, the setters that compare before storing, the mouse binding and
// the drawing parameters of an image (scale about centre, pivot, rotation, colour).
#include "scene/Sprite.h"

#include <cmath>

#include "framework/Actor.h"
#include "framework/HitRegions.h"
#include "scene/SpriteChain.h"

// Joins with layer 0, below the sprites already in that layer, so of equals the newest is drawn
// first.
Sprite::Sprite() { SpriteChainAccess::Join(this); }

Sprite::~Sprite() {
  SpriteChainAccess::Leave(this);
  UnbindMouse();
}

void Sprite::Refresh() {
  if (binding_.handle == 0) return;
  HitRegion* region = FindRegion(binding_.handle);
  if (!region) return;
  const SpriteRect r = GetRect();
  // The edges are inclusive, hence the + 1: 100 to 199 is 100 wide, and the empty rectangle (0, 0,
  // -1, -1) becomes 0 x 0.
  SetRegionRect(region, r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1);
  if (region->priority != layer_) SetRegionPriority(region, layer_);
}

void Sprite::SetPositionF(float x, float y) {
  if (x == x_ && y == y_) return;
  x_ = x;
  y_ = y;
  RefreshBound();
}

void Sprite::SetPosition(int32_t x, int32_t y) {
  const float fx = static_cast<float>(x);
  // Compared as floats, the form in which the position is stored.
  const float fy = static_cast<float>(y);
  if (fx == x_ && fy == y_) return;
  x_ = fx;
  y_ = fy;
  RefreshBound();
}

void Sprite::SetAlpha(int32_t alpha) {
  if (alpha == alpha_) return;
  alpha_ = alpha;
  RefreshBound();
}

void Sprite::SetColor(int32_t red, int32_t green, int32_t blue) {
  if (red == red_ && green == green_ && blue == blue_) return;
  red_ = red;
  green_ = green;
  blue_ = blue;
  // Woken only after all three components are stored, so the actor finds the new colour.
  if (colourWatcher_) colourWatcher_->Wake();
  RefreshBound();
}

void Sprite::SetLayer(int32_t layer) {
  if (layer == layer_) return;
  // Stored before the chain calls because Insert files by layer_, while Remove finds the old index
  // entry through chainLayer_. The neighbour Remove returns is the hint for Insert.
  layer_ = layer;
  Sprite* hint = SpriteChainAccess::Remove(this);
  SpriteChainAccess::Insert(this, hint);
  RefreshBound();
}

void Sprite::SetVisible(bool visible) {
  visible_ = visible ? 1 : 0;
  RefreshBound();
}

// Only stores the values, like the rotation and pivot setters: a bound region is not refreshed
// here.
void Sprite::SetScale(float scaleX, float scaleY) {
  scaleX_ = scaleX;
  scaleY_ = scaleY;
}

void Sprite::SetScaleAboutCentre(bool on) { scaleAboutCentre_ = on ? 1 : 0; }
void Sprite::SetRotation(float radians) { rotation_ = radians; }

void Sprite::SetPivot(float x, float y) {
  pivotX_ = x;
  pivotY_ = y;
}

// Taken from the unscaled size at the time of the call; a later change of size does not move the
// pivot.
void Sprite::CentrePivot() {
  pivotX_ = static_cast<float>(width_) * 0.5f;
  pivotY_ = static_cast<float>(height_) * 0.5f;
}

int32_t Sprite::GetWidth() { return width_; }
int32_t Sprite::GetHeight() { return height_; }

void Sprite::BindMouse(uint32_t eventMask, Actor* listener, int32_t regionId) {
  UnbindMouse();
  binding_.handle = RegisterRegion(0, 0, 0, 0, eventMask, 0, layer_);
  binding_.listener = listener;
  binding_.regionId = regionId;
  BindRegion(binding_.handle, listener, regionId);
  // Comes last, since Refresh finds the region through the stored handle.
  Refresh();
}

void Sprite::UnbindMouse() {
  if (binding_.handle != 0) {
    UnregisterRegion(binding_.handle);
    UnbindRegion(binding_.handle);
  }
  // Resets the handle to 0, so a repeated call, such as the destructor's, unregisters nothing
  // twice.
  binding_ = MouseBinding{};
}

ImageCorners Sprite::DrawingParameters(float x, float y, int32_t w, int32_t h) const {
  // Moves the origin so that the centre stays put: at scale 2 a sprite 100 wide shifts by (1 - 2)
  // * 50 = -50. It uses the sprite's own size, not w and h.
  if (scaleAboutCentre_) {
    x += (1.0f - scaleX_) * static_cast<float>(width_ / 2);
    y += (1.0f - scaleY_) * static_cast<float>(height_ / 2);
  }
  const float px = pivotX_ * scaleX_;
  const float py = pivotY_ * scaleY_;
  const float right = static_cast<float>(w) * scaleX_;
  const float bottom = static_cast<float>(h) * scaleY_;
  ImageCorners out{};
  // Without rotation the pivot has no effect, so the corners need no sine or cosine.
  if (rotation_ == 0.0f) {
    const float xs[4] = {x, x + right, x + right, x};
    const float ys[4] = {y, y, y + bottom, y + bottom};
    for (int i = 0; i < 4; ++i) {
      out.x[i] = xs[i];
      out.y[i] = ys[i];
    }
  } else {
    // Corner offsets from the pivot point P, TL, TR, BR, BL, turned about P.
    const float dx[4] = {-px, right - px, right - px, -px};
    const float dy[4] = {-py, -py, bottom - py, bottom - py};
    // The angle is negated, so with y pointing down a positive rotation turns anticlockwise on the
    // screen: a quarter turn takes the offset (50, -30) to (-30, -50).
    const float c = std::cos(-rotation_);
    const float s = std::sin(-rotation_);
    for (int i = 0; i < 4; ++i) {
      out.x[i] = x + px + (c * dx[i] - s * dy[i]);
      out.y[i] = y + py + (s * dx[i] + c * dy[i]);
    }
  }
  // Packed as ARGB. The masks keep a component from spilling into its neighbour, so 256 wraps to 0
  // and is not clamped; white at alpha 128 gives 0x80FFFFFF.
  out.colour = (static_cast<uint32_t>(alpha_) & 0xFF) << 24 |
               (static_cast<uint32_t>(red_) & 0xFF) << 16 |
               (static_cast<uint32_t>(green_) & 0xFF) << 8 | (static_cast<uint32_t>(blue_) & 0xFF);
  return out;
}
