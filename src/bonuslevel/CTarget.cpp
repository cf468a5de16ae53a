// A creature or a shot of the bonus level: set-up from the configuration, flight, the idle
// frame loops and the hit and escape sequences.
#include "bonuslevel/CTarget.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "anim/FrameCommands.h"
#include "anim/InstantCommands.h"
#include "anim/LookCommands.h"
#include "anim/MoveCommands.h"
#include "anim/SSC_Dual.h"
#include "anim/SlideShow.h"
#include "config/GameConfig.h"
#include "framework/Files.h"
#include "game/hud/Scoring.h"
#include "overlays/Spoilers.h"
#include "scene/PckResource.h"
#include "scene/Pictures.h"
#include "sound/Sound.h"

namespace {
// Child ids of the parts and the values their closing messages carry.
enum : int32_t { kPartBody = 1, kPartWings = 2, kPartEffect = 3 };
// SSC_Msg hands one of these to OnNotify as v3. Only the body ever sends kMsgRemove, so a target
// with wings is still removed once.
enum : int32_t { kMsgRemove = 1, kMsgBodyLoop = 2, kMsgWingsLoop = 3 };

// The order must match TargetKind, since Index(kind) picks the entry.
constexpr const char* kNames[5] = {"volan", "bug_big", "bug_middle", "bug_small", "bug_godcow"};
constexpr float kPi = 3.1415927f;
// Ticks of the hit and escape animations.
constexpr int32_t kHitTicks = 20;
constexpr int32_t kShotFadeTicks = 2;
constexpr int32_t kGodcowFadeTicks = 5;
// A fly-back longer than this would only mean a speed configured near zero.
constexpr int32_t kLongestFlight = 800;

// Clamped so that a kind outside the enum still finds an entry in the five-entry tables: 7 becomes
// 4, -1 becomes 0.
size_t Index(TargetKind kind) { return static_cast<size_t>(std::clamp<int32_t>(kind, 0, 4)); }

// Returns the same pointer with its own type, so a command can be built, timed and queued in one
// expression.
template <typename C>
C* Timed(C* command, int32_t ticks) {
  command->SetDuration(ticks);
  return command;
}

// Shots and godcows have a single picture set. The bugs draw one of nine variants, "01" to "09",
// anew for each creature.
PckResource* BodyPicture(TargetKind kind) {
  if (kind == kTargetShot || kind == kTargetGodcow) return PicShootBody(kNames[Index(kind)], 4, 4);
  const std::string variant = FormatText("%02d", std::rand() % 9 + 1);
  return PicShootBody(kNames[Index(kind)], variant, 4, 4);
}

// Null for a shot: Hit runs on both the shot and the creature it struck, and only the creature is
// heard.
const char* HitSound(TargetKind kind) {
  static const char* const kMedium[3] = {"bonusgame_medium1", "bonusgame_medium2",
                                         "bonusgame_medium3"};
  static const char* const kSmall[3] = {"bonusgame_small1", "bonusgame_small2",
                                        "bonusgame_small3"};
  switch (kind) {
    case kTargetBig: return "bonusgame_big1";
    case kTargetMiddle: return kMedium[std::rand() % 3];
    case kTargetSmall: return kSmall[std::rand() % 3];
    case kTargetGodcow: return "bonusgame_goodx";
    default: return nullptr;
  }
}

// Fade-out, shrink to a fifth and one full turn, side by side.
SlideShowCommand* SpinAway() {
  return new SSC_Dual(Timed(new SSC_Dissapear(), kHitTicks),
                      Timed(new SSC_ScaleFromTo(1.0, 0.2), kHitTicks),
                      Timed(new SSC_RotateFromTo(0.0, 2.0 * kPi), kHitTicks));
}

// trunc(distance / speed) + extra, at least 2; bounded where the speed is near zero or the
// division gives no number.
int32_t TicksFor(double distance, double speed, int32_t extra) {
  // Distance 100 at speed 3 with extra 2 gives trunc(33.3) + 2 = 35.
  const double ticks = std::trunc(distance / speed) + extra;
  // The test is negated so that NaN (0 / 0), for which every comparison is false, also ends up as
  // 2. Infinity passes it and is cut to kLongestFlight below.
  if (!(ticks >= 2.0)) return 2;
  return static_cast<int32_t>(std::min(ticks, static_cast<double>(kLongestFlight)));
}
}  // namespace

// The steps depend on each other: the picture gives the half sizes, these give the centre, and
// Place needs both before the sprites can be put at their starting point.
CTarget::CTarget(TargetKind kind, int32_t leftX, int32_t y) : kind_(kind) {
  const GameConfig& config = Config();
  PckResource* picture = BodyPicture(kind);
  body_ = new SlideShow();
  body_->SetParent(this, kPartBody);
  body_->sprite.SetPicture(picture, 0);
  body_->sprite.SetLayer(kTargetBodyLayer);
  halfWidth_ = picture->FrameWidth(0) / 2;
  halfHeight_ = picture->FrameHeight(0) / 2;
  if (kind != kTargetShot) {
    wings_ = new SlideShow();
    wings_->SetParent(this, kPartWings);
    wings_->sprite.SetPicture(PicShootWing(kNames[Index(kind)], 4, 4), 0);
    wings_->sprite.SetLayer(kTargetWingsLayer);
  }
  effect_ = new SlideShowFX();
  effect_->SetParent(this, kPartEffect);
  effect_->sprite.SetLayer(kTargetEffectLayer);

  // x_ and y_ hold the centre, not the corner. With leftX -50 and a picture 65 wide, the half
  // width is 32 and x_ starts at -18.
  x_ = static_cast<float>(leftX + halfWidth_);
  y_ = baseY_ = static_cast<float>(y);
  const size_t k = Index(kind);
  speed_ = config.bonusLevelSpeeds[k];
  // Without a nonzero bonuslvlsin entry for the kind, amplitude_ stays 0 and period_ 1, which
  // makes the flight a straight line at exactly the configured speed.
  if (kind != kTargetShot && config.level.bonuslvlsin[k] != 0) {
    switch (kind) {
      case kTargetBig:
        // Big bugs get a period of 100 to 149 and an amplitude of 10 to 19 pixels; the other cases
        // read the same way, the modulus giving the spread and the addend the lowest value.
        period_ = std::rand() % 50 + 100;
        amplitude_ = std::rand() % 10 + 10;
        break;
      case kTargetMiddle:
        period_ = std::rand() % 100 + 75;
        amplitude_ = std::rand() % 20 + 20;
        break;
      case kTargetSmall:
        period_ = std::rand() % 100 + 150;
        amplitude_ = std::rand() % 10 + 30;
        break;
      default: break;
    }
    // A factor from 1.000 to 1.099, so creatures of one kind drift apart. A godcow whose entry is
    // set gets this too, though its line stays straight.
    speed_ *= 1.0f + static_cast<float>(std::rand() % 100) / 1000.0f;
  }
  Place();
  QueueBodyLoop();
  if (wings_) QueueWingsLoop();
}

CTarget::~CTarget() {
  body_->Kill();
  if (wings_) wings_->Kill();
  effect_->Kill();
}

// Eight ticks forward and eight back, then the message that makes OnNotify call this again. The
// wings run the same scheme with ten and ten, so the two cycles last 16 and 20 ticks and keep
// shifting against each other.
void CTarget::QueueBodyLoop() {
  PckResource* picture = body_->sprite.GetPicture();
  body_->AddCommand(Timed(new SSC_Forward(picture), 8));
  body_->AddCommand(Timed(new SSC_Backward(picture), 8));
  body_->AddCommand(new SSC_Msg(1, kMsgBodyLoop));
}

void CTarget::QueueWingsLoop() {
  PckResource* picture = wings_->sprite.GetPicture();
  wings_->AddCommand(Timed(new SSC_Forward(picture), 10));
  wings_->AddCommand(Timed(new SSC_Backward(picture), 10));
  wings_->AddCommand(new SSC_Msg(1, kMsgWingsLoop));
}

// Drives the loops and the removal. The ending_ tests keep a loop message that arrives after
// StopFlapping from queueing idle frames behind the hit or escape sequence.
int32_t CTarget::OnNotify(int32_t childId, int32_t, int32_t, int32_t v3) {
  if (IsDead()) return 1;
  if (childId == kPartBody && v3 == kMsgRemove) {
    Kill();
  } else if (childId == kPartBody && v3 == kMsgBodyLoop && !ending_) {
    QueueBodyLoop();
  } else if (childId == kPartWings && v3 == kMsgWingsLoop && !ending_ && wings_) {
    QueueWingsLoop();
  }
  return 1;
}

// Turns the centre into the top left corner the sprites are placed by. The wings use the body's
// half sizes and so share its corner; the effect is not moved here, Hit places it.
void CTarget::Place() {
  const float left = x_ - static_cast<float>(halfWidth_);
  const float top = y_ - static_cast<float>(halfHeight_);
  body_->sprite.SetPositionF(left, top);
  if (wings_) wings_->sprite.SetPositionF(left, top);
}

// The height is worked out afresh from baseY_ and x_ each tick, so no error builds up. A full wave
// spans 2 * period_ pixels: with period 100 and amplitude 20, x = 50 gives sin(pi / 2) = 1 and y =
// baseY_ + 20.
void CTarget::Move() {
  x_ += speed_;
  y_ = baseY_ + static_cast<float>(amplitude_) *
                    std::sin(x_ * kPi / static_cast<float>(std::max(period_, 1)));
  Place();
}

// ending_ is never cleared again, so it also makes Hit and Escape exclude each other: whichever
// comes first wins, and points are given once.
void CTarget::StopFlapping() {
  ending_ = true;
  body_->Stop();
  if (wings_) wings_->Stop();
}

void CTarget::Hit(Scoring& score) {
  if (ending_) return;
  // The price table is indexed by kind with the shot at 0, so a successful shot adds the shot's
  // own entry as well as the creature's.
  score.PlainPoints(Config().bonusLevelPrices[Index(kind_)]);
  const int32_t x = static_cast<int32_t>(x_);
  const int32_t y = static_cast<int32_t>(y_);
  // The number in the file name is the kind, so a godcow loads fx_shootbonus_4.fx.
  effect_->sprite.LoadFX(FormatText("fx_shootbonus_%d.fx", static_cast<int32_t>(Index(kind_))));
  effect_->sprite.SetEmitting(true);
  effect_->sprite.SetPosition(x, y);
  if (const char* sound = HitSound(kind_)) PlaySound(sound);
  StopFlapping();
  if (kind_ == kTargetShot) {
    body_->AddCommand(Timed(new SSC_Dissapear(), kShotFadeTicks));
  } else if (kind_ == kTargetGodcow) {
    // The godcow turns about and flies back out to the left, its effect trailing after.
    const double left = static_cast<double>(x_) - halfWidth_;
    // Three times the flight speed for the way back. With the left edge at 500 and speed 2, 500 /
    // 6.0001 gives 83, plus 2 makes 85 ticks. The 0.0001 keeps the divisor from being 0 at speed
    // 0, where the result is then cut to 800.
    const int32_t d = TicksFor(left, 3.0 * speed_ + 0.0001, 2);
    const int32_t top = y - halfHeight_;
    for (SlideShow* part : {body_, wings_}) {
      if (!part) continue;
      part->AddCommand(Timed(new SSC_ScaleFromToEX(1.0, 1.0, -1.0, 1.0), kHitTicks));
      part->AddCommand(Timed(new SSC_MorphTo(-halfWidth_, top), d));
      part->AddCommand(Timed(new SSC_Dissapear(), kGodcowFadeTicks));
    }
    // The wait lasts as long as the turn of body and wings, so the effect sets off together with
    // them and travels for the same d ticks.
    effect_->AddCommand(Timed(new SSC_Wait(kHitTicks), kHitTicks));
    effect_->AddCommand(Timed(new SSC_MorphTo(0, y), d));
  } else {
    body_->AddCommand(SpinAway());
    if (wings_) wings_->AddCommand(SpinAway());
  }
  // Queued last, so it is sent only after the animation above has run: for a godcow with d = 85
  // that is after 20 + 85 + 5 = 110 ticks.
  body_->AddCommand(new SSC_Msg(1, kMsgRemove));
}

// The caller drops the creature from its list, so Move no longer runs for it. The queued morph
// carries the flight on until the closing message removes it.
void CTarget::Escape(Scoring& score) {
  if (ending_) return;
  if (kind_ == kTargetGodcow) {
    PckResource* picture = Pic("messages//msg_congratulations");
    // Half the picture's width is taken off so that the text is centred on x 400.
    auto* text = new BonusPlusTextSpoiler(picture, 400, 400 - picture->FrameWidth(0) / 2, 250);
    text->Start();
    score.BonusPoints(3);
  }
  PlaySound("bonusgame_lostobj");
  StopFlapping();
  // The ticks that half a width takes at the creature's own speed, so the pace does not visibly
  // change: half width 40 at speed 1.5 gives 26.
  const int32_t a = TicksFor(halfWidth_, speed_, 0);
  body_->AddCommand(Timed(new SSC_PositionMorph(halfWidth_, 0), a));
  if (wings_) wings_->AddCommand(Timed(new SSC_PositionMorph(halfWidth_, 0), a));
  body_->AddCommand(new SSC_Msg(1, kMsgRemove));
}

// Two tests must pass: the vertical distance is below the summed half heights, and the centres are
// closer than the summed half widths. With half widths 40 and 15 the reach is 55; dx 30 and dy 40
// give 2500 < 3025, a hit if the half heights sum to more than 40. Touching exactly is a miss.
bool ShotHits(const CTarget& creature, const CTarget& shot) {
  const int32_t cx = static_cast<int32_t>(creature.X());
  const int32_t cy = static_cast<int32_t>(creature.Y());
  const int32_t sx = static_cast<int32_t>(shot.X());
  const int32_t sy = static_cast<int32_t>(shot.Y());
  // Widened to 64 bits before subtracting, so neither the differences nor their squares below can
  // overflow for ordinary pixel positions.
  const int64_t dy = std::abs(int64_t{cy} - sy);
  const int64_t dx = int64_t{cx} - sx;
  if (dy >= creature.HalfHeight() + shot.HalfHeight() || cx >= kBirdLine) return false;
  const int64_t reach = creature.HalfWidth() + shot.HalfWidth();
  return dx * dx + dy * dy < reach * reach;
}
