// The saved-game question: three buttons over the dusk picture, sparkles while it waits.
#include "screens/AskScreen.h"

#include "scene/Pictures.h"
#include "screens/ScreenButtons.h"
#include "ui/AbstractButton.h"
#include "ui/Button.h"

namespace {
// Indices of "ask_continue", "ask_new_game" and "small_exit" among the menu buttons.
constexpr int32_t kContinuePicture = 27;
constexpr int32_t kNewGamePicture = 28;
constexpr int32_t kClosePicture = 17;
constexpr const char* kWaitEffect = "fx_wait1.fx";
}  // namespace

AskScreen::AskScreen(int32_t layer) : layer_(layer) {
  HoldShownPicture("saved");
  sprite_.SetPicture(Pic("saved"), 0);
  sprite_.SetLayer(layer);
  sprite_.SetPosition(0, 0);
  sprite_.SetAlpha(0);
  const int32_t top = layer + 2;
  buttons_[0] = MakeScreenButton(PicMenuButton(kContinuePicture), 275, 169, top, this, kContinue);
  buttons_[1] = MakeScreenButton(PicMenuButton(kNewGamePicture), 325, 239, top, this, kNewGame);
  buttons_[2] = MakeScreenButton(PicMenuButton(kClosePicture), 590, 75, top, this, kClose);
  fadeInLength_ = 40;
  showLength_ = -1;
  fadeOutLength_ = 40;
  // Needs all three buttons, since it goes through their sprites. Alpha is still 0 here; the first
  // Update raises it to 131 (128 / 40 + 128, cut to a whole number).
  ApplyAlpha();
}

AskScreen::~AskScreen() {
  for (Button* b : buttons_) b->Kill();
  sparkles_.ClearEffect();
}

Button* AskScreen::ButtonOf(int32_t choice) const {
  return choice >= kContinue && choice <= kClose ? buttons_[choice - 1] : nullptr;
}

int32_t AskScreen::OnNotify(int32_t childId, int32_t, int32_t v2, int32_t) {
  // Unlike the base class, which fades out on any message, only a click from one of the three
  // buttons counts. The buttons' child ids are the Choice values, so childId can be stored as the
  // answer.
  if (v2 != kButtonClicked || childId < kContinue || childId > kClose) return 1;
  if (state_ == kFadingIn || state_ == kShown) {
    // Set only on this path: a click on another button during the fade-out hastens the end but
    // does not change the answer.
    chosen_ = childId;
    StartFadeOut();
  } else if (state_ == kFadingOut) {
    // Impatient: the answer already given goes at once.
    alpha_ = 0;
    counter_ = 0;
    // In this state neither branch matches a further click, so the parent is notified only once.
    state_ = kFinished;
    OnFadedOut();
    ApplyAlpha();
  }
  return 1;
}

void AskScreen::OnShown() {
  // One layer above the picture and one below the buttons, which stand at layer_ + 2.
  sparkles_.SetLayer(layer_ + 1);
  sparkles_.LoadFX(kWaitEffect);
}

// Also runs when a button is clicked during the fade-in, before OnShown has loaded the effect.
void AskScreen::OnFadeOutStart() {
  sparkles_.ClearEffect();
  ClearAllParticles();
}

void AskScreen::OnFadedOut() { Notify(chosen_, 0, 0); }

void AskScreen::ApplyAlpha() {
  sprite_.SetAlpha(alpha_);
  for (Button* b : buttons_) b->GetSprite()->SetAlpha(alpha_);
}

int32_t AskScreen::FadeInCurve(float x) { return static_cast<int32_t>(x * 128.0f + 128.0f); }
