// Slider: layout of knob, track and buttons, dragging, the buttons' steps and the adjusters.
#include "ui/Slider.h"

#include <algorithm>

#include "anim/InstantCommands.h"
#include "anim/SlideShow.h"
#include "framework/HitRegions.h"
#include "framework/InputHook.h"
#include "scene/PckResource.h"
#include "ui/Button.h"

namespace {
constexpr int32_t kPlusId = 1;
constexpr int32_t kMinusId = 2;
constexpr int32_t kTrackRegion = 1;
// The track only takes the left button, so that a release beside the knob ends a drag.
constexpr uint32_t kTrackEventMask = 1048;
constexpr int32_t kStep = 10;

// A missing picture counts as size 0, so the layout sums below work without it.
int32_t Width(const PckResource* p) {
  return p ? p->FrameWidth(0) : 0;
}
int32_t Height(const PckResource* p) {
  return p ? p->FrameHeight(0) : 0;
}
}  // namespace

Slider::Slider(PckResource* knob, PckResource* track, PckResource* plus, PckResource* minus,
               int32_t x, int32_t y, int32_t layer)
    : knob_(knob), knobShow_(new SlideShow()), trackShow_(new SlideShow()) {
  knobShow_->SetParent(this, 0);
  knobShow_->AddCommand(new SSC_SetPck(knob_, 0));
  knobShow_->AddCommand(new SSC_Move(x, y - Height(knob) / 2));
  // The knob lies one layer above the buttons and two above the track.
  Place(layer + 1);

  trackShow_->SetParent(this, 0);
  trackShow_->AddCommand(new SSC_SetPck(track, 0));
  trackShow_->AddCommand(new SSC_Move(x, y - Height(track) / 2));
  trackShow_->AddCommand(new SSC_SetLayer(layer - 1));
  trackShow_->sprite.BindMouse(kTrackEventMask, this, kTrackRegion);

  // Each button overlaps the track by 10 pixels: plus starts 10 before the track's right end, and
  // minus ends 10 after its left end.
  plus_ = new Button(plus, x + Width(track) - 10, y - Height(plus) / 2, layer);
  plus_->SetParent(this, kPlusId);
  minus_ = new Button(minus, x - Width(minus) + 10, y - Height(minus) / 2, layer);
  minus_->SetParent(this, kMinusId);

  trackLeft_ = x;
  knobY_ = y - Height(knob) / 2;
  // Positions refer to the knob's left edge, so its travel is shorter than the track by the knob's
  // width: a track of 200 and a knob of 20 leave 180.
  trackLength_ = Width(track) - Width(knob);
  halfKnob_ = Width(knob) / 2;
  Refresh();
}

Slider::~Slider() {
  knobShow_->sprite.UnbindMouse();
  trackShow_->sprite.UnbindMouse();
  knobShow_->Kill();
  trackShow_->Kill();
  plus_->Kill();
  minus_->Kill();
}

Sprite* Slider::GetSprite() {
  return &knobShow_->sprite;
}

void Slider::SetKnobFrame(int32_t frame) {
  knobShow_->AddCommand(new SSC_SetPck(knob_, frame));
}

void Slider::ShowLook(int32_t look) {
  SetKnobFrame(look != kLookNormal ? 1 : 0);
}

// The region is ignored: a press counts only inside the knob's sprite, while a release on either
// knob or track ends the drag. In between, pressed_ lets Update move the value.
int32_t Slider::OnMouse(int32_t event, int32_t) {
  switch (event) {
    case kEventEnter:
    case kEventLeave: Refresh(); break;
    case kEventLeftDown:
      if (enabled_ && MouseInside(GetSprite())) {
        SetKnobFrame(1);
        PlayClickSound();
        pressed_ = true;
      }
      break;
    case kEventLeftUp:
      if (pressed_) {
        SetKnobFrame(0);
        PlayClickSound();
        Notify(0, 0, 0);
        pressed_ = false;
      }
      break;
    default: break;
  }
  return 1;
}

// The knob's centre follows the mouse; a release anywhere ends the drag after this tick.
void Slider::Update() {
  if (!enabled_ || !pressed_) return;
  // The button state is read first but applied last, so the tick that sees the release still takes
  // over the final mouse position.
  const bool released = !Mouse().leftDown;
  if (trackLength_ > 0) {
    // With trackLeft_ 80, halfKnob_ 10 and trackLength_ 180, a mouse at 180 gives p = 90 and value
    // 50. The check above keeps the division from a zero length and clamp from a negative upper
    // bound.
    const int32_t p = std::clamp(Mouse().x - halfKnob_ - trackLeft_, 0, trackLength_);
    SetValue(p * 100 / trackLength_);
  } else {
    SetValue(0);
  }
  if (released) pressed_ = false;
}

int32_t Slider::OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) {
  if (childId == kPlusId) {
    SetValue(value_ + kStep);
  } else if (childId == kMinusId) {
    SetValue(value_ - kStep);
  } else {
    return Actor::OnNotify(childId, v1, v2, v3);
  }
  return 1;
}

void Slider::SetValue(int32_t value) {
  value_ = std::clamp(value, 0, 100);
  // Inverse of the sum in Update, rounded down: value 50 on a travel of 180 puts the knob 90
  // pixels right of trackLeft_. The parent is notified even if the value stays the same.
  knobShow_->AddCommand(new SSC_Move(value_ * trackLength_ / 100 + trackLeft_, knobY_));
  Notify(0, 0, 0);
}

void Slider::AdjustTrack(int32_t a, int32_t b) {
  trackLeft_ += a;
  // Both ends are taken off the length because the left end has moved as well: 17 and 17 turn a
  // travel of 180 into 146.
  trackLength_ -= a + b;
  Refresh();
}

void Slider::ShiftKnobY(int32_t a) {
  knobY_ += a;
  Refresh();
}

void Slider::MoveButton(Button* button, int32_t dx, int32_t dy) {
  const Sprite* sprite = button->GetSprite();
  // The offset counts from where the sprite is at the time of the call, not from the place the
  // constructor gave it.
  button->Show()->AddCommand(
      new SSC_Move(static_cast<int32_t>(sprite->X()) + dx, static_cast<int32_t>(sprite->Y()) + dy));
}

void Slider::MovePlus(int32_t dx, int32_t dy) {
  MoveButton(plus_, dx, dy);
  Refresh();
}

void Slider::MoveMinus(int32_t dx, int32_t dy) {
  MoveButton(minus_, dx, dy);
  Refresh();
}
