// The fade framework of full-screen pictures, the click-to-close title picture and the pause
// veil built on it.
#include "screens/AbstractScreen.h"

#include "framework/HitRegions.h"
#include "scene/PckResource.h"
#include "screens/Dispatcher.h"

namespace {
constexpr uint32_t kScreenMask = 1535;

// A length of zero or less counts as complete, which also avoids dividing by zero.
float Progress(int32_t counter, int32_t length) {
  return length > 0 ? static_cast<float>(counter) / static_cast<float>(length) : 1.0f;
}
}  // namespace

// One call is one tick. counter_ serves every phase in turn, so it goes back to 0 at each change
// of state. With the base curve and a length of 40, tick 10 gives 0.25 * 255, cut to alpha 63. The
// finished state is met only on the call after the fade ends, so OnFadedOut has run before Kill.
void CAbstractScreen::Update() {
  switch (state_) {
    case kFadingIn:
      counter_ += 1;
      alpha_ = FadeInCurve(Progress(counter_, fadeInLength_));
      if (counter_ >= fadeInLength_) {
        state_ = kShown;
        // Replaces whatever the curve gave for the last tick, and is set before OnShown so that
        // the hook finds the final values.
        alpha_ = 255;
        counter_ = 0;
        OnShown();
      }
      break;
    case kShown:
      // A negative length keeps the picture up until something else calls StartFadeOut.
      if (showLength_ >= 0) {
        counter_ += 1;
        if (counter_ >= showLength_) StartFadeOut();
      }
      break;
    case kFadingOut:
      counter_ += 1;
      alpha_ = fadeStartAlpha_ - FadeOutDrop(Progress(counter_, fadeOutLength_));
      if (counter_ >= fadeOutLength_) {
        alpha_ = 0;
        counter_ = 0;
        state_ = kFinished;
        OnFadedOut();
      }
      break;
    default:
      Kill();
      break;
  }
  ApplyAlpha();
}

void CAbstractScreen::StartFadeOut() {
  // A repeated call must not restart the counter or run OnFadeOutStart again.
  if (state_ != kFadingIn && state_ != kShown) return;
  // The base FadeOutDrop scales this value, so a fade-out begun halfway through the fade-in goes
  // on from the current brightness without a jump.
  fadeStartAlpha_ = alpha_;
  state_ = kFadingOut;
  counter_ = 0;
  OnFadeOutStart();
}

int32_t CAbstractScreen::OnNotify(int32_t, int32_t, int32_t, int32_t) {
  StartFadeOut();
  return 1;
}

void CAbstractScreen::OnShown() {}
void CAbstractScreen::OnFadeOutStart() {}
void CAbstractScreen::OnFadedOut() {}
void CAbstractScreen::ApplyAlpha() { sprite_.SetAlpha(alpha_); }
int32_t CAbstractScreen::FadeInCurve(float x) { return static_cast<int32_t>(x * 255.0f); }
int32_t CAbstractScreen::FadeOutDrop(float x) {
  return static_cast<int32_t>(static_cast<float>(fadeStartAlpha_) * x);
}

TitleScreen::TitleScreen(PckResource* picture, int32_t layer) {
  sprite_.SetPicture(picture, 0);
  sprite_.SetLayer(layer);
  // Centres on the point (400, 300), so the picture must already be set: a width of 300 gives x =
  // 250.
  sprite_.SetPosition(400 - sprite_.GetWidth() / 2, 300 - sprite_.GetHeight() / 2);
  sprite_.SetAlpha(0);
  sprite_.BindMouse(kScreenMask, this, 0);
  fadeInLength_ = 20;
  showLength_ = -1;
  fadeOutLength_ = 10;
}

int32_t TitleScreen::OnMouse(int32_t event, int32_t) {
  if (event != static_cast<int32_t>(kEventLeftUp)) return 1;
  if (state_ == kShown) {
    StartFadeOut();
  } else if (state_ == kFadingOut) {
    // A click during the fade-out ends it at once; the next Update then removes the screen. Clicks
    // during the fade-in do nothing.
    alpha_ = 0;
    counter_ = 0;
    state_ = kFinished;
    OnFadedOut();
    ApplyAlpha();
  }
  return 1;
}

void TitleScreen::OnFadeOutStart() { Notify(0, 0, 0); }
// Runs from 128 through 192 at the half to 256 at the end, where Update puts 255 in its place
// before the alpha is applied.
int32_t TitleScreen::FadeInCurve(float x) { return static_cast<int32_t>(x * 128.0f + 128.0f); }
int32_t TitleScreen::FadeOutDrop(float x) { return static_cast<int32_t>(x * 255.0f); }

PauseScreen::PauseScreen(PckResource* picture, int32_t layer) : TitleScreen(picture, layer) {}
void PauseScreen::OnShown() { Notify(kCodePauseShown, 0, 0); }
// Empty, so the (0, 0, 0) report of TitleScreen is not sent and the parent hears only the two
// pause codes.
void PauseScreen::OnFadeOutStart() {}
void PauseScreen::OnFadedOut() { Notify(kCodePauseHidden, 0, 0); }
