// Sprite: the base of everything drawn, kept in one process-wide chain sorted by layer, and
// PckSprite, which shows one frame of a picture resource.
#pragma once
#include <cstdint>
#include <string>

#include "render/QDraw.h"

class Actor;
class PckResource;

// A rectangle by its edges, both ends inclusive; (0, 0, -1, -1) is the empty one.
struct SpriteRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = -1;
  int32_t bottom = -1;
  bool operator==(const SpriteRect&) const = default;
};

// The hit region that follows a sprite, and who hears its events under which id.
struct MouseBinding {
  int32_t handle = 0;  // 0: not bound
  Actor* listener = nullptr;
  int32_t regionId = 0;
};

// At most this many sprites live at once.
constexpr int32_t kMaxSprites = 2000;

class Sprite {
 public:
  // Joins the chain at the bottom; throws std::overflow_error when kMaxSprites live already.
  Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  // Slot order matters: every sprite class keeps it and appends its own operations after.
  // Moves the bound hit region to GetRect and the sprite's layer. The setters call it only
  // while a region is bound.
  virtual void Refresh();
  // Leaves the chain and drops the mouse binding.
  virtual ~Sprite() = 0;
  // Clip rectangle by its edges; sprites may ignore it.
  virtual void Draw(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
  virtual SpriteRect GetRect() = 0;
  virtual void SetPositionF(float x, float y);
  virtual void SetPosition(int32_t x, int32_t y);
  virtual void SetAlpha(int32_t alpha);
  virtual void SetColor(int32_t red, int32_t green, int32_t blue);
  // Re-sorts the sprite in the chain at once.
  virtual void SetLayer(int32_t layer);
  // Hidden sprites are not drawn, but their hit region keeps working.
  virtual void SetVisible(bool visible);
  virtual void SetScale(float scaleX, float scaleY);
  virtual void SetScaleAboutCentre(bool on);
  virtual void SetRotation(float radians);
  virtual void SetPivot(float x, float y);
  virtual void CentrePivot();
  virtual int32_t GetWidth();
  virtual int32_t GetHeight();

  // Registers a hit region (empty at first, the layer as priority) bound to the listener,
  // dropping any earlier binding, then places it with Refresh.
  void BindMouse(uint32_t eventMask, Actor* listener, int32_t regionId);
  void UnbindMouse();
  const MouseBinding& Binding() const { return binding_; }
  // The actor is woken (Actor::Wake) whenever the colour changes: one that rests while the
  // colour is what it set itself hears of any other change. Null for none.
  void WakeOnColourChange(Actor* watcher) { colourWatcher_ = watcher; }

  // The corners and colour of an image of source size (w, h) drawn at (x, y) with this
  // sprite's scale, pivot, rotation, colour and alpha.
  ImageCorners DrawingParameters(float x, float y, int32_t w, int32_t h) const;

  float X() const { return x_; }
  float Y() const { return y_; }
  int32_t Layer() const { return layer_; }
  bool IsVisible() const { return visible_ != 0; }
  float ScaleX() const { return scaleX_; }
  float ScaleY() const { return scaleY_; }
  float Rotation() const { return rotation_; }
  float PivotX() const { return pivotX_; }
  float PivotY() const { return pivotY_; }
  bool ScaleAboutCentre() const { return scaleAboutCentre_ != 0; }
  int32_t Red() const { return red_; }
  int32_t Green() const { return green_; }
  int32_t Blue() const { return blue_; }
  int32_t Alpha() const { return alpha_; }

  // Neighbours in the chain: upper towards higher layers, lower towards lower ones.
  Sprite* Upper() const { return upper_; }
  Sprite* Lower() const { return lower_; }

 protected:
  // What the running commands set every tick (position, rotation) and what their setters
  // read (the binding's handle) lie together at the front.
  float x_ = 0.0f;
  float y_ = 0.0f;
  float rotation_ = 0.0f;
  int32_t layer_ = 0;
  MouseBinding binding_;
  int32_t visible_ = 1;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  float pivotX_ = 0.0f;
  float pivotY_ = 0.0f;
  uint8_t scaleAboutCentre_ = 0;
  int32_t height_ = 0;
  int32_t width_ = 0;
  int32_t red_ = 255;
  int32_t green_ = 255;
  int32_t blue_ = 255;
  int32_t alpha_ = 255;

 private:
  friend class SpriteChainAccess;
  // Refresh concerns the bound hit region only: without one there is nothing to move.
  void RefreshBound() {
    if (binding_.handle != 0) Refresh();
  }
  Sprite* upper_ = nullptr;
  Sprite* lower_ = nullptr;
  // The layer under which the chain filed this sprite (the chain's index of layers uses it).
  int32_t chainLayer_ = 0;
  Actor* colourWatcher_ = nullptr;
};

// One frame of a picture resource (not owned). Its own size is frame 0's size; drawing and
// hit-testing use the current frame's size.
class PckSprite : public Sprite {
 public:
  PckSprite() = default;
  ~PckSprite() override;

  void Draw(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
  SpriteRect GetRect() override;

  // Nothing when both equal the current ones; null clears the sprite.
  void SetPicture(PckResource* picture, int32_t frame);
  PckResource* GetPicture() const { return picture_; }
  int32_t Frame() const { return frame_; }
  int32_t SourceX() const { return srcX_; }
  int32_t SourceY() const { return srcY_; }
  int32_t SourceWidth() const { return srcWidth_; }
  int32_t SourceHeight() const { return srcHeight_; }
  const std::string& TextureName() const { return textureName_; }

 private:
  PckResource* picture_ = nullptr;
  int32_t frame_ = 0;
  int32_t srcX_ = 0;
  int32_t srcY_ = 0;
  int32_t srcWidth_ = 0;
  int32_t srcHeight_ = 0;
  std::string textureName_;
};

// The chain, walked bottom to top when drawing.
Sprite* ChainTop();
Sprite* ChainBottom();
int32_t SpriteCount();
// Once per frame: throws std::logic_error "The chain of sprites is not ordered!" or
// "Number of sprites mismatches to the count of them!" when the chain is broken. The walk is
// left out while the chain is unchanged since the last check that passed, for at most 63
// checks in a row.
void CheckSpriteChain();
// Clears to black and draws every visible sprite from the lowest layer to the highest with
// the clip rectangle (0, 0, 799, 599); draws nothing when the scene cannot begin.
void DrawFrame();
// Test seam: overwrites the recorded count so that the check's second rule can be shown.
void SetSpriteCountForTest(int32_t count);
