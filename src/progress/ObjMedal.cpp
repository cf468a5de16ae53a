// The medal picture and its award animation.
#include "progress/ObjMedal.h"

#include "anim/InstantCommands.h"
#include "anim/LookCommands.h"
#include "anim/SSC_Dual.h"
#include "anim/SlideShow.h"
#include "progress/StatsRules.h"
#include "scene/Pictures.h"
#include "sound/Sound.h"

namespace {
constexpr uint32_t kMedalMask = 1535;  // every event; stops the regions below
// Used twice, for the shrink with its fade and for the wait after the burst, so a full award takes
// about 160 ticks.
constexpr int32_t kAwardTicks = 80;
enum : int32_t { kShrunkIn = 1, kBurstDone = 2 };
enum : int32_t { kChildPicture = 0, kChildEffect = 1, kChildSpare = 2 };
}  // namespace

ObjMedal::ObjMedal(int32_t medal, int32_t layer, bool owned)
    : picture_(new SlideShow()), effect_(new SlideShowFX()), spare_(new SlideShow()),
      medal_(medal), shown_(owned) {
  picture_->SetParent(this, kChildPicture);
  effect_->SetParent(this, kChildEffect);
  spare_->SetParent(this, kChildSpare);
  const MedalPlace place = MedalPosition(medal);
  PckSprite& s = picture_->sprite;
  s.SetPicture(PicMedal(medal), 0);
  s.SetLayer(layer);
  s.SetPosition(place.x, place.y);
  // The award starts at four times the size, and scaling about the centre keeps the medal over its
  // seat while it shrinks.
  s.SetScaleAboutCentre(true);
  s.SetVisible(owned);
  s.BindMouse(kMedalMask, this, 0);
  effect_->sprite.SetLayer(layer + 1);
}

ObjMedal::~ObjMedal() {
  picture_->sprite.UnbindMouse();
  picture_->Kill();
  effect_->Kill();
  spare_->Kill();
}

int32_t ObjMedal::OnMouse(int32_t, int32_t) { return 1; }

// Runs at most once per medal, because finished_ is not reset. Alpha 0 and scale 4 are set here so
// that the full picture does not flash before the first command runs.
void ObjMedal::Award() {
  if (awarding_ || finished_) return;
  awarding_ = true;
  shown_ = true;
  PckSprite& s = picture_->sprite;
  s.SetVisible(true);
  s.SetAlpha(0);
  s.SetScale(4.0f, 4.0f);
  auto* scale = new SSC_ScaleFromTo(4.0, 1.0);
  scale->SetDuration(kAwardTicks);
  auto* appear = new SSC_Appear();
  appear->SetDuration(kAwardTicks);
  // The shrink and the fade share one queue entry, so the message after it goes out when both are
  // over.
  picture_->AddCommand(new SSC_Dual(scale, appear));
  picture_->AddCommand(new SSC_Msg(kShrunkIn, 0));
}

int32_t ObjMedal::OnNotify(int32_t childId, int32_t, int32_t v2, int32_t) {
  if (!awarding_) return 1;
  if (childId == kChildPicture && v2 == kShrunkIn) {
    PckSprite& s = picture_->sprite;
    effect_->sprite.LoadFX("fx_medal.fx");
    // The picture is placed by its corner, the effect by its middle, hence the half sizes.
    effect_->sprite.SetPosition(static_cast<int32_t>(s.X()) + s.GetWidth() / 2,
                                static_cast<int32_t>(s.Y()) + s.GetHeight() / 2);
    effect_->sprite.SetEmitting(true);
    PlaySound("medal");
    spare_->AddCommand(new SSC_Wait(kAwardTicks));
    spare_->AddCommand(new SSC_Msg(kBurstDone, 0));
  } else if (childId == kChildSpare && v2 == kBurstDone) {
    StopAward();
  }
  return 1;
}

// The natural end and an early button press both come here. The queues are stopped before scale
// and alpha are set, or a running command could overwrite the final look.
void ObjMedal::StopAward() {
  if (!awarding_) return;
  awarding_ = false;
  finished_ = true;
  picture_->Stop();
  spare_->Stop();
  PckSprite& s = picture_->sprite;
  s.SetScale(1.0f, 1.0f);
  s.SetAlpha(255);
  effect_->sprite.SetEmitting(false);
}

void ObjMedal::SetAlpha(int32_t alpha) {
  // An award in progress fades on its own.
  if (!awarding_) picture_->sprite.SetAlpha(alpha);
}
