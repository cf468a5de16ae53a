// The cursor sprite: a PckSprite showing a picture's frame 0, driven by the framework's
// cursor rule through CursorTarget.
#pragma once
#include "framework/Cursor.h"
#include "scene/Sprite.h"

class SpriteCursor : public CursorTarget {
 public:
  // Null shows nothing (a missing cursor picture leaves the sprite empty).
  explicit SpriteCursor(PckResource* picture);

  void SetLayer(int layer) override { sprite_.SetLayer(layer); }
  void SetVisible(bool visible) override { sprite_.SetVisible(visible); }
  void SetPosition(int x, int y) override { sprite_.SetPosition(x, y); }

  PckSprite& Sprite() { return sprite_; }

 private:
  PckSprite sprite_;
};
