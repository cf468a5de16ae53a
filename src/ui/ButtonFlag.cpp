// ButtonFlag: toggling on release and the frame runs of the two states.
#include "ui/ButtonFlag.h"

#include "anim/FrameCommands.h"
#include "anim/InstantCommands.h"
#include "anim/SlideShow.h"
#include "framework/HitRegions.h"

// The starting state is stored before ShowLook runs, so a box built as checked queues the forward
// run from frame 0. Nothing is notified here.
ButtonFlag::ButtonFlag(PckResource* picture, bool checked, int32_t layer)
    : picture_(picture), show_(new SlideShow()) {
  show_->SetParent(this, 0);
  show_->AddCommand(new SSC_SetPck(picture_, 0));
  Place(layer);
  checked_ = checked;
  ShowLook(kLookNormal);
}

ButtonFlag::~ButtonFlag() {
  show_->sprite.UnbindMouse();
  show_->Kill();
}

int32_t ButtonFlag::OnMouse(int32_t event, int32_t) {
  if (event != kEventLeftUp || !enabled_ || !MouseInside(GetSprite())) return 1;
  // The state flips first because ShowLook picks the run's direction from checked_, and a parent
  // that answers the notification by calling IsChecked must get the new state.
  checked_ = !checked_;
  ShowLook(kLookNormal);
  PlayClickSound();
  Notify(0, 0, 0);
  return 1;
}

Sprite* ButtonFlag::GetSprite() {
  return &show_->sprite;
}

void ButtonFlag::ShowLook(int32_t) {
  if (checked_) {
    show_->AddCommand(new SSC_Forward(picture_));
  } else {
    show_->AddCommand(new SSC_Backward(picture_));
  }
}
