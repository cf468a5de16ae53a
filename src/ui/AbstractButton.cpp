// AbstractButton: the mouse rules shared by the buttons and the look refresh.
#include "ui/AbstractButton.h"

#include "framework/HitRegions.h"
#include "framework/InputHook.h"
#include "scene/Sprite.h"
#include "sound/Sound.h"

void AbstractButton::ReleasedLook() {}
void AbstractButton::PressedLook() {}

void AbstractButton::SetPointSound(const std::string& name) {
  pointSound_ = LoadEffect(name);
}
void AbstractButton::SetClickSound(const std::string& name) {
  clickSound_ = LoadEffect(name);
}

void AbstractButton::PlayPointSound() const {
  if (pointSound_ != 0) PlayEffect(pointSound_);
}

void AbstractButton::PlayClickSound() const {
  if (clickSound_ != 0) PlayEffect(clickSound_);
}

void AbstractButton::Place(int32_t layer) {
  Sprite* sprite = GetSprite();
  sprite->SetLayer(layer);
  sprite->BindMouse(kButtonEventMask, this, 0);
  Refresh();
}

void AbstractButton::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

bool AbstractButton::MouseInside(Sprite* sprite) {
  const int32_t handle = sprite->Binding().handle;
  if (handle == 0) return false;
  const HitRegion* region = FindRegion(handle);
  return region && (region->flags & kRegionInside) != 0;
}

// Coming over the widget plays the point sound once; staying over it only re-shows the
// hovered look.
void AbstractButton::Refresh() {
  const bool h = enabled_ && MouseInside(GetSprite());
  if (h && pressed_) {
    ShowLook(kLookPressed);
    hovered_ = true;
  }
  if (h == hovered_ && h && !pressed_) ShowLook(kLookHovered);
  if (h == hovered_) return;
  if (h) {
    PlayPointSound();
    ShowLook(kLookHovered);
    hovered_ = true;
  } else {
    ShowLook(kLookNormal);
    hovered_ = false;
  }
}

// Dragging out of a pressed button and back in with the button held keeps it pressed;
// releasing outside does nothing.
int32_t AbstractButton::OnMouse(int32_t event, int32_t) {
  switch (event) {
    case kEventEnter: pressed_ = pressed_ && Mouse().leftDown; break;
    case kEventLeave: break;
    case kEventLeftDown:
      if (hovered_) PressedLook();
      pressed_ = true;
      break;
    case kEventLeftUp:
      if (hovered_ && pressed_) {
        ReleasedLook();
        PlayClickSound();
        Notify(0, kButtonClicked, 0);
      }
      pressed_ = false;
      break;
    default: return 0;
  }
  Refresh();
  return 1;
}
