// The title screen with its letters, loading bar and the preloading behind it.
#include "screens/TitleScreenv2.h"

#include <string>

#include "anim/InstantCommands.h"
#include "anim/LookCommands.h"
#include "anim/MoveCommands.h"
#include "anim/SlideShow.h"
#include "framework/HitRegions.h"
#include "scene/PckResource.h"
#include "scene/Pictures.h"
#include "screens/ScreenKit.h"
#include "sound/Sound.h"

namespace {
// Runs the title as a chain of phases driven by a countdown. A phase that waits for animations
// sets counter_ to the number of slide shows that will end with an SSC_Msg; OnNotify counts these
// down and starts the next phase at zero. Loading differs: Update does one step a tick until
// RemoveBar takes over. Click, key or button then leads to Finish, and three last messages kill
// the title. The order is background, letters, loading, bar gone, waiting, finishing, which is not
// the numeric order of the enum.
constexpr uint32_t kOpaqueMask = 1535;
constexpr uint32_t kPassingMask = 511;
constexpr int32_t kBackgroundLayer = 1000;
constexpr int32_t kLineLayer = 1001;
constexpr int32_t kBarLayer = 1002;
constexpr int32_t kBlackLayer = 1005;
constexpr int32_t kLetterTopLayer = 1015;
constexpr int32_t kContinueId = 10;
constexpr int32_t kContinuePicture = 20;  // "clickhere"
constexpr int32_t kLetterX[14] = {348, 30, 78, 132, 197, 251, 345, 398, 460, 520, 578, 638, 699, 221};
constexpr int32_t kLetterY[14] = {7, 88, 74, 65, 53, 46, 39, 42, 46, 51, 59, 71, 89, 0};

void (*g_loadingStep)(int32_t) = [](int32_t step) { PreloadPictures(step); };

SlideShow* NewShow(Actor* parent, int32_t layer) {
  auto* show = new SlideShow();
  show->SetParent(parent, 0);
  show->sprite.SetLayer(layer);
  return show;
}
}  // namespace

// The step is shared by all titles; null brings back the picture preload.
void SetTitleLoadingStep(void (*step)(int32_t)) {
  g_loadingStep = step ? step : [](int32_t s) { PreloadPictures(s); };
}

TitleScreenv2::TitleScreenv2() {
  background_ = NewShow(this, kBackgroundLayer);
  background_->sprite.SetPicture(Pic("_title"), 0);
  background_->sprite.SetAlpha(0);
  background_->sprite.SetScaleAboutCentre(true);
  background_->sprite.BindMouse(kOpaqueMask, this, 0);
  background_->AddCommand(Timed(new SSC_Appear(), 40));
  background_->AddCommand(new SSC_Msg(1, 0));
  loadingLine_ = NewShow(this, kLineLayer);
  for (SlideShow*& piece : bar_) piece = NewShow(this, kBarLayer);
  for (SlideShow*& letter : letters_) letter = NewShow(this, kLetterTopLayer);
  black_ = NewShow(this, kBlackLayer);
  black_->sprite.SetPicture(Pic("black"), 0);
  black_->sprite.SetAlpha(0);
  black_->sprite.SetScale(100.0f, 100.0f);
}

TitleScreenv2::~TitleScreenv2() {
  // The mouse region calls back into this title, so it is unbound before the show that carries it
  // is killed.
  background_->sprite.UnbindMouse();
  background_->Kill();
  loadingLine_->Kill();
  for (SlideShow* piece : bar_) piece->Kill();
  for (SlideShow* letter : letters_) letter->Kill();
  black_->Kill();
  KillAndForget(continue_);
}

int32_t TitleScreenv2::OnMouse(int32_t event, int32_t) {
  if (event == kEventLeftUp && phase_ == kWaiting) Finish();
  return 1;
}

void TitleScreenv2::Skip() {
  if (phase_ == kWaiting) Finish();
}

void TitleScreenv2::Update() {
  if (phase_ == kLoading) LoadingStepNow();
}

int32_t TitleScreenv2::OnNotify(int32_t childId, int32_t, int32_t, int32_t) {
  // The button has its own id so that its report is not counted as an animation message; those
  // come from children with id 0.
  if (childId == kContinueId) {
    if (phase_ == kWaiting) Finish();
    return 1;
  }
  if (counter_ <= 0) return 1;
  counter_ -= 1;
  if (counter_ != 0) return 1;
  switch (phase_) {
    case kBackground: FlyLetters(); break;
    case kLetters:
      loadingLine_->sprite.SetPicture(PicLoadingLine(0), 0);
      loadingLine_->sprite.SetPosition(250, 521);
      phase_ = kLoading;
      break;
    case kBarGone:
      continue_ = MenuButton(PicMenuButton(kContinuePicture), 258, 554, kLineLayer, this,
                             kContinueId);
      phase_ = kWaiting;
      break;
    case kFinishing: Kill(); break;
    default: break;
  }
  return 1;
}

void TitleScreenv2::FlyLetters() {
  counter_ = kLetterCount;
  phase_ = kLetters;
  for (int32_t i = 0; i < kLetterCount; ++i) {
    SlideShow& letter = *letters_[static_cast<size_t>(i)];
    letter.sprite.SetPicture(PicTitleLetter(i), 0);
    letter.sprite.SetLayer(kLetterTopLayer - i);
    if (i < kLetterCount - 1) {
      letter.AddCommand(new SSC_SetAlpha(0));
      letter.AddCommand(new SSC_Move(384, 357));
      // Letter 0 waits 1 tick, letter 5 waits 51 and letter 12 waits 121, so they set off one
      // after another, hidden at alpha 0 until then.
      letter.AddCommand(Timed(new SSC_Wait(1 + 10 * i), 1 + 10 * i));
      letter.AddCommand(new SSC_Sound("title_letter" + std::to_string(i)));
      letter.AddCommand(Together(new SSC_RoundMove(kLetterX[i], kLetterY[i], 0),
                                 new SSC_AlphaFromTo(100, 255), 20));
      letter.AddCommand(
          Together(new SSC_Raskachivanie(-1, 0.19634955f, 0.0f), new SSC_Stretch(), 20));
    } else {
      // The last letter starts just above the top edge and drops in after 151 ticks, 30 after
      // letter 12 set off.
      letter.AddCommand(new SSC_Move(kLetterX[i], -letter.sprite.GetHeight()));
      letter.AddCommand(Timed(new SSC_Wait(151), 151));
      letter.AddCommand(new SSC_Sound("title_bar"));
      letter.AddCommand(Timed(new SSC_SinusMorphTo(kLetterX[i], kLetterY[i]), 20));
    }
    letter.AddCommand(new SSC_Msg(1, 0));
  }
}

void TitleScreenv2::LoadingStepNow() {
  const int32_t s = step_;
  if (s == 0) {
    bar_[0]->sprite.SetPicture(PicLoadingLine(1), 0);
    bar_[0]->sprite.SetPosition(251, 523);
  } else {
    // The former tip becomes a middle piece where it stands: step 1 put the tip, piece 2, at 267 +
    // 20 = 287, and step 2 gives piece 2 the place 247 + 40 = 287.
    bar_[static_cast<size_t>(s)]->sprite.SetPicture(PicLoadingLine(2), 0);
    bar_[static_cast<size_t>(s)]->sprite.SetPosition(247 + 20 * s, 523);
  }
  // Each step also fills piece s + 1, which is why 16 steps need 17 pieces.
  bar_[static_cast<size_t>(s + 1)]->sprite.SetPicture(PicLoadingLine(3), 0);
  bar_[static_cast<size_t>(s + 1)]->sprite.SetPosition(267 + 20 * s, 523);
  g_loadingStep(s);
  step_ = s + 1;
  if (step_ >= kLoadingSteps) RemoveBar();
}

void TitleScreenv2::RemoveBar() {
  // One message from the loading line and one from each of the 17 pieces.
  counter_ = 1 + kBarPieces;
  phase_ = kBarGone;
  loadingLine_->AddCommand(Timed(new SSC_Dissapear(), 10));
  loadingLine_->AddCommand(new SSC_Msg(1, 0));
  for (SlideShow* piece : bar_) {
    piece->AddCommand(Timed(new SSC_Dissapear(), 10));
    piece->AddCommand(new SSC_Msg(1, 0));
  }
}

void TitleScreenv2::Finish() {
  KillAndForget(continue_);
  // The background reports after its 80-tick fade; black_ and loadingLine_ get no fade here, only
  // their message.
  counter_ = 3;
  phase_ = kFinishing;
  background_->AddCommand(Timed(new SSC_Dissapear(), 80));
  for (SlideShow* letter : letters_) letter->AddCommand(Timed(new SSC_Dissapear(), 80));
  background_->sprite.BindMouse(kPassingMask, this, 0);
  background_->AddCommand(new SSC_Msg(1, 0));
  black_->AddCommand(new SSC_Msg(1, 0));
  loadingLine_->AddCommand(new SSC_Msg(1, 0));
  PlaySound("button_click");
  // Sent last, when phase_ is already kFinishing, so a parent that calls back into Skip cannot
  // finish the title twice.
  Notify(0, 0, 0);
}
