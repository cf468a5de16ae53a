// The lose, win and stage screens and the hooks through which the game opens them.
#include "screens/EndScreens.h"

#include "anim/SlideShow.h"
#include "config/GameConfig.h"
#include "framework/HitRegions.h"
#include "framework/StateDumps.h"
#include "game/states/Game.h"
#include "game/hooks/ScreenHooks.h"
#include "overlays/ToolTip.h"
#include "particles/veParticleSystem.h"
#include "scene/Pictures.h"
#include "sound/Sound.h"

namespace {
// Fades an end picture in over the field, holds it until a left click, then fades it out and kills
// the screen. Both classes advance through StepFade once per Update, with the state deciding which
// way the alpha moves. The win/lose screen starts its fade-out on the click itself, whereas the
// stage screen only reports the click and stays opaque until Close is called. The installed hooks
// create the screens under the game, and a global pointer lets them reach the open stage.
constexpr uint32_t kReleaseMask = 1040;
constexpr int32_t kFadeInTicks = 40;
constexpr int32_t kFadeOutStep = 10;
constexpr int32_t kStageLayer = 400;
constexpr int32_t kEndLayer = 400;
constexpr int32_t kTipId = 1055;
constexpr int32_t kBirdX[StageScreen::kBirds] = {60, 123, 205, 275, 347, 432, 28,
                                                 104, 185, 270, 347, 430, 626};
constexpr int32_t kBirdY[StageScreen::kBirds] = {41, 37, 31, 34, 38, 40, 183,
                                                 164, 178, 196, 204, 195, 177};

// The open stage screen, so that the game can ask for it to close.
StageScreen* g_stage = nullptr;
// The newest lose or win screen: the "endscreen" dump tells which picture is up and whether
// it waits for the click.
CWLScreen* g_endScreen = nullptr;
constexpr const char* kEndDump = "endscreen";

// Integer division rounds down: tick 1 gives 6, tick 20 gives 127, tick 39 gives 248 and tick 40
// gives 255.
int32_t FadeIn(int32_t counter) { return counter * 255 / kFadeInTicks; }

enum class FadeStep { kGoingOn, kOpaque, kClear };
// One tick of an end screen's fade: in along the fade-in curve until opaque, out by a fixed
// step until clear; says when either end has been reached.
FadeStep StepFade(bool fadingIn, bool fadingOut, int32_t& counter, int32_t& alpha) {
  if (fadingIn) {
    counter += 1;
    alpha = FadeIn(counter);
    if (alpha > 254) {
      alpha = 255;
      return FadeStep::kOpaque;
    }
  } else if (fadingOut) {
    // From 255 the 25th step leaves 5 and the 26th would give -5, which is clamped to 0 and ends
    // the fade.
    alpha -= kFadeOutStep;
    if (alpha < 0) {
      alpha = 0;
      return FadeStep::kClear;
    }
  }
  return FadeStep::kGoingOn;
}
}  // namespace

CWLScreen::CWLScreen(int32_t layer, const std::string& picture, const std::string& effect)
    : pictureName_(picture) {
  g_endScreen = this;
  RegisterStateDump(kEndDump, [] {
    static const char* const kStates[] = {"fading-in", "shown", "fading-out"};
    // The lambda captures nothing and reads the global, so it describes whichever screen is
    // newest. The names are indexed by the state value and must keep the order of ScreenState.
    return "endscreen " + g_endScreen->pictureName_ + " " + kStates[g_endScreen->state_] + "\n";
  });
  picture_.SetPicture(Pic(picture), 0);
  picture_.SetLayer(layer);
  picture_.SetAlpha(0);
  picture_.BindMouse(kReleaseMask, this, 0);
  effect_.SetLayer(layer + 1);
  effect_.LoadFX(effect);
}

CWLScreen::~CWLScreen() {
  // A screen that has been replaced by a newer one must leave the pointer and the dump alone,
  // because they now belong to the newer one.
  if (g_endScreen == this) {
    g_endScreen = nullptr;
    UnregisterStateDump(kEndDump);
  }
  picture_.UnbindMouse();
  effect_.ClearEffect();
  ParticleSystem().Reset();
}

int32_t CWLScreen::OnMouse(int32_t event, int32_t) {
  // Clicks during either fade are swallowed. The state changes before the report, so a further
  // click cannot report twice.
  if (event == kEventLeftUp && state_ == kShown) {
    state_ = kFadingOut;
    Notify(0, 0, 0);
  }
  return 1;
}

void CWLScreen::Update() {
  const FadeStep step = StepFade(state_ == kFadingIn, state_ == kFadingOut, counter_, alpha_);
  if (step == FadeStep::kOpaque) state_ = kShown;
  if (step == FadeStep::kClear) Kill();
  picture_.SetAlpha(alpha_);
}

StageScreen::StageScreen(int32_t layer, const std::string& picture) {
  picture_.SetPicture(Pic(picture), 0);
  picture_.SetLayer(layer);
  picture_.SetAlpha(0);
  picture_.BindMouse(kReleaseMask, this, 0);
  const EpisodeParams& episode = Config().episode;
  for (int32_t i = 0; i < kBirds; ++i) {
    // The slot stays null for a bird the episode does not have, which is why later loops test each
    // pointer and BirdCount counts the rest.
    if (episode.birds[static_cast<size_t>(i)] == 0) continue;
    auto* bird = new SlideShow();
    bird->SetParent(this, 100 + i);
    bird->sprite.SetPicture(Pic("birds"), i);
    bird->sprite.SetLayer(layer + 1);
    bird->sprite.SetPosition(kBirdX[i], kBirdY[i]);
    bird->sprite.SetAlpha(0);
    birds_[static_cast<size_t>(i)] = bird;
  }
  tip_ = new ToolTip(layer + 2, episode.winscrrentip);
  tip_->SetParent(this, kTipId);
  tip_->SetAlpha(0);
  effect_.SetLayer(layer + 3);
  effect_.LoadFX(episode.fxwinname);
  if (!episode.soundwinname.empty()) LoopSound(episode.soundwinname);
  g_stage = this;
}

StageScreen::~StageScreen() {
  // By now a newer stage may have taken the pointer while this one was still fading out.
  if (g_stage == this) g_stage = nullptr;
  picture_.UnbindMouse();
  for (SlideShow* bird : birds_)
    if (bird) bird->Kill();
  if (tip_) tip_->Kill();
  effect_.ClearEffect();
}

int32_t StageScreen::BirdCount() const {
  int32_t n = 0;
  for (SlideShow* bird : birds_) n += bird != nullptr;
  return n;
}

void StageScreen::ApplyAlpha() {
  picture_.SetAlpha(alpha_);
  for (SlideShow* bird : birds_)
    if (bird) bird->sprite.SetAlpha(alpha_);
  if (tip_) tip_->SetAlpha(alpha_);
}

int32_t StageScreen::OnMouse(int32_t event, int32_t) {
  if (event != kEventLeftUp || state_ != kShown) return 1;
  // Neither fade flag is true in this state, so StepFade leaves the alpha unchanged and the
  // picture stays up until Close.
  state_ = kClosing;
  if (tip_) tip_->Kill();
  // Cleared at once so that ApplyAlpha and the destructor do not touch the killed tip.
  tip_ = nullptr;
  effect_.ClearEffect();
  ParticleSystem().Reset();
  Notify(3, 0, 0);
  return 1;
}

int32_t StageScreen::OnNotify(int32_t childId, int32_t, int32_t, int32_t) {
  // After a report from the tip the screen drops its pointer, and the null tests elsewhere skip
  // it.
  if (childId == kTipId) tip_ = nullptr;
  return 1;
}

// Works from any earlier state and does nothing on a repeated call. Closing during the fade-in
// lowers the alpha from where it stands: from 127 it takes 13 steps to clear.
void StageScreen::Close() {
  if (state_ == kFadingOut) return;
  effect_.ClearEffect();
  ParticleSystem().Reset();
  PlayLoop(0);
  state_ = kFadingOut;
}

void StageScreen::Update() {
  const FadeStep step = StepFade(state_ == kFadingIn, state_ == kFadingOut, counter_, alpha_);
  if (step == FadeStep::kOpaque) state_ = kShown;
  if (step == FadeStep::kClear) Kill();
  ApplyAlpha();
}

void InstallEndScreenHooks() {
  GameScreenHooks& hooks = ScreenHooks();
  hooks.winLose = [](Game& game, const std::string& picture, const std::string& effect,
                     int32_t childId) {
    auto* screen = new CWLScreen(kEndLayer, picture, effect);
    screen->SetParent(&game, childId);
    return true;
  };
  hooks.stage = [](Game& game, int32_t childId) {
    // The old stage has to close before the new one is built. Close stops the loop and resets the
    // particles, which would otherwise hit what the new constructor has just started, and the
    // constructor also redirects the global pointer.
    if (g_stage) g_stage->Close();
    auto* screen = new StageScreen(kStageLayer, "scr_win_s");
    screen->SetParent(&game, childId);
    return true;
  };
  hooks.removeStage = [](Game&) {
    if (g_stage) g_stage->Close();
  };
}
