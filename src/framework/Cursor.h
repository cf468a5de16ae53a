// The cursor sprite: a picture that replaces the system cursor over the client area.
#pragma once

// What the cursor rule needs of the sprite that stands for the cursor.
class CursorTarget {
 public:
  virtual ~CursorTarget() = default;
  virtual void SetLayer(int layer) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetPosition(int x, int y) = 0;
};

constexpr int kCursorLayer = 1000000;

// Puts the sprite on top, hidden, remembers it and the hot spot, then applies the rule.
void InstallCursor(CursorTarget* sprite, int hotX, int hotY);
// Forgets the sprite (before it is destroyed) and gives the system cursor back.
void UninstallCursor();
// The cursor rule: custom wanted hides the system cursor and shows the sprite; otherwise a
// hidden system cursor comes back and the sprite is hidden.
void UpdateCursor(bool customWanted);
// Moves the sprite to the mouse position less the hot spot (start of every frame step).
void MoveCursor();
bool SystemCursorHidden();
