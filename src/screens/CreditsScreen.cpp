// The credits plate over the main-menu background, with its fades and the back button.
#include "screens/CreditsScreen.h"

#include <algorithm>

#include "framework/HitRegions.h"
#include "scene/Pictures.h"
#include "screens/ScreenButtons.h"
#include "ui/Button.h"

namespace {
// Fades a picture plate in over an opaque background, keeps it up, and fades it out on the first
// notification. Update advances state_ and alpha_, and ApplyAlpha puts the alpha on the plate and
// the button alike. OnNotify only starts the fade-out; the parent is told from Update when it
// ends.
constexpr int32_t kBackPicture = 6;  // "u_back" among the menu buttons
constexpr int32_t kFadeInTicks = 50;
constexpr int32_t kFadeOutStep = 10;
constexpr uint32_t kPlateMask = 1535;
}  // namespace

CreditsScreen::CreditsScreen(PckResource* plate, int32_t layer) {
  background_.SetPicture(Pic("_mm_bkg"), 0);
  background_.SetLayer(layer - 1);
  background_.SetPosition(0, 0);
  plate_.SetPicture(plate, 0);
  plate_.SetLayer(layer);
  plate_.SetPosition(400 - plate_.GetWidth() / 2, 300 - plate_.GetHeight() / 2);
  plate_.BindMouse(kPlateMask, this, 0);
  back_ = MakeScreenButton(PicMenuButton(kBackPicture), 362, 492, layer + 1, this, 0);
  ApplyAlpha();
}

CreditsScreen::~CreditsScreen() {
  plate_.UnbindMouse();
  back_->Kill();
}

void CreditsScreen::Update() {
  if (state_ == kFadingIn) {
    counter_ += 1;
    // Tick 1 gives 1 * 128 / 50 + 128 = 130 and tick 49 gives 253; tick 50 gives 256, capped to
    // 255, which ends the fade-in.
    alpha_ = std::min(255, counter_ * 128 / kFadeInTicks + 128);
    if (alpha_ >= 255) state_ = kShown;
  } else if (state_ == kFadingOut) {
    alpha_ -= kFadeOutStep;
    if (alpha_ < 0) {
      state_ = kDone;
      alpha_ = 0;
      Notify(0, 0, 0);
      Kill();
    }
  }
  ApplyAlpha();
}

int32_t CreditsScreen::OnMouse(int32_t, int32_t) { return 1; }

int32_t CreditsScreen::OnNotify(int32_t, int32_t, int32_t, int32_t) {
  // A fade-in cut short fades out from the alpha it had reached.
  if (state_ == kFadingIn || state_ == kShown) state_ = kFadingOut;
  return 1;
}

void CreditsScreen::ApplyAlpha() {
  const int32_t a = std::clamp(alpha_, 0, 255);
  plate_.SetAlpha(a);
  back_->GetSprite()->SetAlpha(a);
}
