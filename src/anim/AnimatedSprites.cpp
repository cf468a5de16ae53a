// FlashingSprite and RepeateSprite: each re-queues its animation when the slide show posts
// message 1 at the end of the previous round.
#include "anim/AnimatedSprites.h"

#include "anim/FrameCommands.h"
#include "anim/InstantCommands.h"
#include "anim/LookCommands.h"
#include "anim/SlideShow.h"
#include "scene/PckResource.h"

namespace {
// Both sprites drive themselves in a loop: they queue a batch of commands ending in a message, and
// OnNotify answers that message by queuing the next batch. Each constructor makes the slide show
// and sets this actor as its parent, so the message comes back here; the destructor kills the
// show.
constexpr int32_t kRoundDone = 1;
}  // namespace

FlashingSprite::FlashingSprite(PckResource* picture, int32_t x, int32_t y, int32_t period)
    : show_(new SlideShow()), picture_(picture), period_(period) {
  show_->SetParent(this, 0);
  show_->AddCommand(new SSC_Move(x, y));
  show_->AddCommand(new SSC_SetPck(picture_, 0));
  QueueFlash();
}

FlashingSprite::~FlashingSprite() {
  show_->Kill();
}

void FlashingSprite::QueueFlash() {
  auto* in = new SSC_Appear();
  // Each half of the flash gets the whole period, so a period of 20 asks for 20 ticks in and 20
  // out.
  in->SetDuration(period_);
  show_->AddCommand(in);
  auto* out = new SSC_Dissapear();
  out->SetDuration(period_);
  show_->AddCommand(out);
  show_->AddCommand(new SSC_Msg(kRoundDone, 0));
}

int32_t FlashingSprite::OnNotify(int32_t, int32_t, int32_t v2, int32_t) {
  if (v2 == kRoundDone) QueueFlash();
  return 1;
}

RepeateSprite::RepeateSprite(PckResource* picture, int32_t x, int32_t y, int32_t period)
    : show_(new SlideShow()), picture_(picture), period_(period) {
  show_->SetParent(this, 0);
  show_->AddCommand(new SSC_Move(x, y));
  show_->AddCommand(new SSC_SetPck(picture_, 0));
  // Only a message is queued here, so the first run is built by OnNotify like the later ones.
  show_->AddCommand(new SSC_Msg(kRoundDone, 0));
}

RepeateSprite::~RepeateSprite() {
  show_->Kill();
}

int32_t RepeateSprite::OnNotify(int32_t, int32_t, int32_t v2, int32_t) {
  if (v2 != kRoundDone) return 1;
  auto* run = new SSC_Forward(picture_);
  run->SetDuration(period_);
  show_->AddCommand(run);
  // Counts at least one frame, so a missing or empty picture cannot cause a division by zero
  // below. Period 30 with 8 frames pauses 30 / 8 = 3 ticks.
  const int32_t frames = picture_ && picture_->FrameCount() > 0 ? picture_->FrameCount() : 1;
  // A pause of 0 ticks would never end and freeze the animation after one round.
  if (period_ / frames > 0) show_->AddCommand(new SSC_Wait(period_ / frames));
  show_->AddCommand(new SSC_Msg(kRoundDone, 0));
  return 1;
}
