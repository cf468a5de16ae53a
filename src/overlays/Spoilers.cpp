// The spoiler framework (phases advanced by counted slide-show messages) and the four
// spoilers the game shows.
#include "overlays/Spoilers.h"

#include <algorithm>

#include "anim/InstantCommands.h"
#include "anim/LookCommands.h"
#include "anim/MoveCommands.h"
#include "anim/SSC_Dual.h"
#include "framework/HitRegions.h"
#include "scene/PckResource.h"
#include "scene/Pictures.h"

namespace {
// Returns the command with its own type, so it can be timed inside the call that queues it.
template <typename C>
C* Timed(C* command, int32_t ticks) {
  command->SetDuration(ticks);
  return command;
}

SSC_Dual* Together(SlideShowLongCommand* a, SlideShowLongCommand* b, int32_t ticks) {
  return new SSC_Dual(Timed(a, ticks), Timed(b, ticks));
}

constexpr uint32_t kSplashMask = 1535;
int32_t g_plusOffset = 0;
}  // namespace

PckResource* MessagePicture(int32_t index) { return PicMessage(std::clamp(index, 0, 15)); }

AbstractSpoiler::AbstractSpoiler() {
  show_ = new SlideShow();
  show_->SetParent(this, 0);
}

AbstractSpoiler::~AbstractSpoiler() { show_->Kill(); }

void AbstractSpoiler::QueueMessage(SlideShow& show) {
  // Counted before it is queued: on an idle slide show the message comes back at once.
  expected_ += 1;
  show.AddCommand(new SSC_Msg(1, 0));
}

// This is kept apart from construction because a message may come back at once: inside the base
// constructor, Phase1 would not yet reach the derived class's override.
void AbstractSpoiler::Start() { WaitOneMessage(); }

int32_t AbstractSpoiler::OnNotify(int32_t, int32_t, int32_t, int32_t) {
  // Late messages, such as those still queued when a click has ended a splash, are ignored here.
  if (IsDead() || expected_ <= 0) return 1;
  expected_ -= 1;
  if (expected_ > 0) return 1;
  // Phase 4's messages are all back, so the spoiler ends. Each phase must queue at least one
  // message, or the count never reaches 0 again and the spoiler stays.
  if (phase_ >= 4) {
    OnEnd();
    Kill();
    return 1;
  }
  // The phase is raised before its method runs, since a message queued there may come back at once
  // and re-enter this function.
  phase_ += 1;
  switch (phase_) {
    case 1: Phase1(); break;
    case 2: Phase2(); break;
    case 3: Phase3(); break;
    default: Phase4(); break;
  }
  return 1;
}

void AbstractSpoiler::Phase1() { WaitOneMessage(); }
void AbstractSpoiler::Phase2() { WaitOneMessage(); }
void AbstractSpoiler::Phase3() { WaitOneMessage(); }
void AbstractSpoiler::Phase4() { WaitOneMessage(); }
void AbstractSpoiler::OnEnd() {}

BonusTextSpoiler::BonusTextSpoiler(PckResource* picture, int32_t layer, int32_t x, int32_t y)
    : x_(x), y_(y) {
  PckSprite& s = show_->sprite;
  s.SetPicture(picture, 0);
  s.SetLayer(layer);
  s.SetAlpha(192);
  s.SetPosition(x, y);
  s.SetScale(1.0f, 1.0f);
}

void BonusTextSpoiler::Phase1() {
  show_->AddCommand(Timed(new SSC_MorphTo(x_, y_ - 100), 30));
  WaitOneMessage();
}

// Targets are measured from the starting y, not from where phase 1 stopped: a text placed at 300
// rises to 200, then to 150. The fade starts at 192, the alpha set in the constructor; change both
// together.
void BonusTextSpoiler::Phase4() {
  show_->AddCommand(Together(new SSC_MorphTo(x_, y_ - 150), new SSC_AlphaFromTo(192, 0), 15));
  WaitOneMessage();
}

BonusPlusTextSpoiler::BonusPlusTextSpoiler(PckResource* picture, int32_t layer, int32_t x,
                                           int32_t y)
    : x_(x), y_(y + g_plusOffset) {
  // The initialiser above has already used the old offset; this sets the one for the next text.
  // From 0, successive texts are placed at y, y + 200, y - 100, y + 200 and so on.
  g_plusOffset = g_plusOffset <= 0 ? 200 : -100;
  PckSprite& s = show_->sprite;
  s.SetPicture(picture, 0);
  s.SetLayer(layer);
  s.SetAlpha(128);
  s.SetPosition(x_, y_);
}

int32_t BonusPlusTextSpoiler::SharedOffset() { return g_plusOffset; }
void BonusPlusTextSpoiler::ResetSharedOffset() { g_plusOffset = 0; }

void BonusPlusTextSpoiler::Phase1() {
  show_->AddCommand(Timed(new SSC_MorphTo(x_, y_ - 15), 15));
  WaitOneMessage();
}

// Rises from y - 15 to y - 60, 45 pixels in 45 ticks, which keeps phase 1's average pace of one
// pixel per tick.
void BonusPlusTextSpoiler::Phase4() {
  show_->AddCommand(Together(new SSC_MorphTo(x_, y_ - 60), new SSC_AlphaFromTo(128, 0), 45));
  WaitOneMessage();
}

SplashSpoiler::SplashSpoiler(PckResource* picture, int32_t layer) {
  PckSprite& s = show_->sprite;
  s.SetPicture(picture, 0);
  s.SetLayer(layer);
  s.SetAlpha(0);
  s.SetScaleAboutCentre(true);
  s.SetScale(0.7f, 0.7f);
  s.SetPosition(400 - s.GetWidth() / 2, 300 - s.GetHeight() / 2);
  s.BindMouse(kSplashMask, this, 0);
}

// A click skips the remaining phases, but still goes through OnEnd so that the parent is told.
int32_t SplashSpoiler::OnMouse(int32_t event, int32_t) {
  if (event != static_cast<int32_t>(kEventLeftUp) || IsDead()) return 1;
  OnEnd();
  Kill();
  return 1;
}

// Each scaling starts where the last one stopped (0.7 to 0.9, 0.9 to 1.1, 1.1 to 1.2); a gap
// between them would show as a jump.
void SplashSpoiler::Phase1() {
  show_->AddCommand(Together(new SSC_Appear(), new SSC_ScaleFromTo(0.7, 0.9), 50));
  WaitOneMessage();
}

void SplashSpoiler::Phase3() {
  show_->AddCommand(Timed(new SSC_ScaleFromTo(0.9, 1.1), 30));
  WaitOneMessage();
}

void SplashSpoiler::Phase4() {
  show_->AddCommand(Together(new SSC_Dissapear(), new SSC_ScaleFromTo(1.1, 1.2), 30));
  WaitOneMessage();
}

void SplashSpoiler::OnEnd() {
  // Both a click and the end of phase 4 lead here; the flag keeps the parent, which may be
  // counting messages, from being notified twice.
  if (reported_) return;
  reported_ = true;
  show_->sprite.UnbindMouse();
  Notify(0, 0, 0);
}
