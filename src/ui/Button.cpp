// Button and ComplexButton: construction and the three looks as slide-show frame changes.
#include "ui/Button.h"

#include "anim/AnimatedSprites.h"
#include "anim/InstantCommands.h"
#include "anim/SlideShow.h"

namespace {
// The period of the highlight's fade in and out, in ticks.
constexpr int32_t kHighlightPeriod = 40;
}  // namespace

// Place calls GetSprite, and through Refresh possibly ShowLook, while the object is still being
// built. These calls resolve to Button's own versions, so picture_ and show_ have to be set before
// it.
Button::Button(PckResource* picture, int32_t layer) : picture_(picture), show_(new SlideShow()) {
  show_->SetParent(this, 0);
  show_->AddCommand(new SSC_SetPck(picture_, 0));
  Place(layer);
}

Button::Button(PckResource* picture, int32_t x, int32_t y, int32_t layer) : Button(picture, layer) {
  show_->AddCommand(new SSC_Move(x, y));
}

// The region goes first, so that no event can reach this button once it is gone.
Button::~Button() {
  show_->sprite.UnbindMouse();
  show_->Kill();
}

// OnMouse calls this only while the button is hovered, hence the hovered frame and not the normal
// one.
void Button::ReleasedLook() {
  ShowLook(kLookHovered);
}
void Button::PressedLook() {
  ShowLook(kLookPressed);
}
Sprite* Button::GetSprite() {
  return &show_->sprite;
}
void Button::ShowLook(int32_t look) {
  // The look doubles as the frame number: kLookPressed (2) shows frame 2.
  show_->AddCommand(new SSC_SetPck(picture_, look));
}

ComplexButton::ComplexButton(PckResource* main, PckResource* overlay, PckResource* highlight,
                             int32_t layer)
    : main_(main),
      overlay_(overlay),
      highlightPicture_(highlight),
      mainShow_(new SlideShow()),
      overlayShow_(new SlideShow()),
      highlight_(new FlashingSprite(highlight, 0, 0, kHighlightPeriod)) {
  mainShow_->SetParent(this, 0);
  mainShow_->AddCommand(new SSC_SetPck(main_, 0));
  overlayShow_->SetParent(this, 0);
  overlayShow_->AddCommand(new SSC_SetPck(overlay_, 0));
  // Place sets only the main sprite's layer, so the others are set here: with layer 10 the main
  // picture is on 10, the highlight on 12 and the overlay on 13.
  overlayShow_->AddCommand(new SSC_SetLayer(layer + 3));
  highlight_->SetParent(this, 0);
  highlight_->Show()->sprite.SetLayer(layer + 2);
  SetHighlightFrame(0);
  Place(layer);
}

ComplexButton::~ComplexButton() {
  // Only the main sprite was bound to the mouse, so it alone is unbound, before its show is
  // killed.
  mainShow_->sprite.UnbindMouse();
  mainShow_->Kill();
  overlayShow_->Kill();
  highlight_->Kill();
}

void ComplexButton::SetHighlightFrame(int32_t frame) {
  highlight_->Show()->sprite.SetPicture(highlightPicture_, frame);
}

void ComplexButton::ReleasedLook() {
  mainShow_->AddCommand(new SSC_SetPck(main_, 1));
  overlayShow_->AddCommand(new SSC_SetPck(overlay_, 1));
  SetHighlightFrame(1);
}

void ComplexButton::PressedLook() {
  mainShow_->AddCommand(new SSC_SetPck(main_, 2));
  overlayShow_->AddCommand(new SSC_SetPck(overlay_, 1));
  SetHighlightFrame(1);
}

Sprite* ComplexButton::GetSprite() {
  return &mainShow_->sprite;
}

void ComplexButton::ShowLook(int32_t look) {
  mainShow_->AddCommand(new SSC_SetPck(main_, look));
  // The overlay uses frames 0 and 1 only: looks 0, 1 and 2 become frames 0, 1 and 1, while the
  // main picture and highlight take the look unchanged.
  overlayShow_->AddCommand(new SSC_SetPck(overlay_, look == kLookPressed ? 1 : look));
  SetHighlightFrame(look);
}
