// The new-game options page: fade-in from half transparent, three check boxes bound to the
// player's record, and OK.
#include "screens/AskScreen2.h"

#include <algorithm>

#include "anim/InstantCommands.h"
#include "anim/SlideShow.h"
#include "config/GameConfig.h"
#include "scene/Pictures.h"
#include "screens/ScreenButtons.h"
#include "ui/AbstractButton.h"
#include "ui/Button.h"
#include "ui/ButtonFlag.h"

namespace {
constexpr int32_t kOkPicture = 9;  // "u_ok" among the menu buttons
constexpr int32_t kFadeInTicks = 40;
constexpr int32_t kFadeOutStep = 10;
constexpr int32_t kFlagX = 574;
// In the order of the child ids: timer, statistics, hints.
constexpr int32_t kFlagY[3] = {155, 229, 304};
constexpr const char* kWaitEffect = "fx_wait1.fx";
}  // namespace

AskScreen2::AskScreen2(int32_t layer) : layer_(layer) {
  picture_.SetPicture(Pic("advanced"), 0);
  picture_.SetLayer(layer);
  picture_.SetPosition(0, 0);
  const int32_t top = layer + 2;
  ok_ = MakeScreenButton(PicMenuButton(kOkPicture), 353, 377, top, this, kOk);
  const PlayerRecord& p = Config().player;
  // The order must match kTimer, kStats and kHints: box i becomes child kTimer + i, and Flag()
  // turns the id back into the index.
  const bool states[3] = {p.timerEnabled != 0, p.statsEnabled != 0, p.showHints != 0};
  for (int32_t i = 0; i < 3; ++i) {
    auto* flag = new ButtonFlag(Pic("_mo_galochka"), states[i], top);
    UseInterfaceSounds(flag);
    flag->SetParent(this, kTimer + i);
    flag->Show()->AddCommand(new SSC_Move(kFlagX, kFlagY[i]));
    flags_[i] = flag;
  }
  // Goes through ok_ and every flag, so it must come after they are built.
  ApplyAlpha();
}

AskScreen2::~AskScreen2() {
  ok_->Kill();
  for (ButtonFlag* f : flags_) f->Kill();
  sparkles_.ClearEffect();
}

ButtonFlag* AskScreen2::Flag(int32_t child) const {
  return child >= kTimer && child <= kHints ? flags_[child - kTimer] : nullptr;
}

void AskScreen2::Update() {
  if (state_ == kFadingIn) {
    counter_ += 1;
    // Whole-number steps: tick 1 gives 3 + 128 = 131, tick 20 gives 192, and tick 40 gives 256,
    // capped at 255, which ends the fade-in.
    alpha_ = std::min(255, counter_ * 128 / kFadeInTicks + 128);
    if (alpha_ >= 255) {
      state_ = kShown;
      sparkles_.SetLayer(layer_ + 1);
      sparkles_.LoadFX(kWaitEffect);
    }
  } else if (state_ == kFadingOut) {
    // Starts from the alpha reached so far. From 255, 25 ticks leave 5 and the 26th goes below
    // zero and finishes; an OK at 192 during the fade-in needs only 20 ticks.
    alpha_ -= kFadeOutStep;
    if (alpha_ < 0) Finish();
  }
  ApplyAlpha();
}

int32_t AskScreen2::OnNotify(int32_t childId, int32_t, int32_t v2, int32_t) {
  // Once the page has reported, late messages change nothing and cannot cause a second report.
  if (state_ == kDone) return 1;
  if (childId == kOk) {
    if (v2 != kButtonClicked) return 1;
    if (state_ == kFadingOut) {
      Finish();
    } else {
      StartFadeOut();
    }
  } else if (childId >= kTimer && childId <= kHints) {
    // Not tied to the page's state, so a box changed during the fade-out still counts.
    FlagChanged(childId);
  }
  return 1;
}

// Takes the new value from the box itself, not from the message. The timer and statistics settings
// change only the record in memory here.
void AskScreen2::FlagChanged(int32_t child) {
  GameConfig& config = Config();
  const bool on = Flag(child)->IsChecked();
  switch (child) {
    case kTimer: config.player.timerEnabled = on ? 1 : 0; break;
    case kStats: config.player.statsEnabled = on ? 1 : 0; break;
    default:
      // Written at once; a failed write still keeps the new value for this run.
      if ((config.player.showHints != 0) != on) config.ToggleShowHints();
      break;
  }
}

void AskScreen2::StartFadeOut() {
  sparkles_.ClearEffect();
  ClearAllParticles();
  state_ = kFadingOut;
}

// Reached from the running fade or from a second OK. kDone is set before Notify, so a message
// arriving during the report is already ignored.
void AskScreen2::Finish() {
  state_ = kDone;
  alpha_ = 0;
  ApplyAlpha();
  Notify(1, 0, 0);
  Kill();
}

void AskScreen2::ApplyAlpha() {
  const int32_t a = std::clamp(alpha_, 0, 255);
  picture_.SetAlpha(a);
  ok_->GetSprite()->SetAlpha(a);
  for (ButtonFlag* f : flags_) f->GetSprite()->SetAlpha(a);
}
