// AbstractButton: the base of every clickable widget. It follows the mouse over the widget's
// sprite, plays the hover and click sounds, switches between the normal, hovered and pressed
// looks and tells its parent about clicks.
#pragma once
#include <cstdint>
#include <string>

#include "framework/Actor.h"
#include "sound/SoundSystem.h"

class Sprite;

// The looks handed to ShowLook.
enum ButtonLook : int32_t { kLookNormal = 0, kLookHovered = 1, kLookPressed = 2 };

// Enter, leave, left button down and up, opaque: what a widget's sprite listens to.
constexpr uint32_t kButtonEventMask = 1054;
// The value 1 of the click notification (0, 4, 0).
constexpr int32_t kButtonClicked = 4;

class AbstractButton : public Actor {
 public:
  AbstractButton() = default;

  int32_t OnMouse(int32_t event, int32_t regionId) override;
  // Slots 7 to 10.
  virtual void ReleasedLook();
  virtual void PressedLook();
  // The sprite that is hit-tested and shown; owners may move or hide it.
  virtual Sprite* GetSprite() = 0;
  virtual void ShowLook(int32_t look) = 0;

  // Loads the sample now; an unknown name leaves the widget silent.
  void SetPointSound(const std::string& name);
  void SetClickSound(const std::string& name);
  // Puts the sprite on the layer, makes it this widget's hit region and refreshes.
  void Place(int32_t layer);
  // Recomputes the look from enabled, pressed and whether the mouse is over the region.
  void Refresh();
  // Sets enabled and refreshes; a disabled widget shows its normal look and ignores clicks.
  void SetEnabled(bool enabled);

  bool IsEnabled() const { return enabled_; }
  bool IsHovered() const { return hovered_; }
  bool IsPressed() const { return pressed_; }

 protected:
  // Whether the mouse is inside the hit region of the sprite.
  static bool MouseInside(Sprite* sprite);
  void PlayPointSound() const;
  void PlayClickSound() const;

  SoundId pointSound_ = 0;
  SoundId clickSound_ = 0;
  bool enabled_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
};
