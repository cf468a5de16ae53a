// Moves. Positions are read as the sprite's real coordinates truncated to whole pixels.
#include "anim/MoveCommands.h"

#include <cmath>

#include "anim/SineMemo.h"
#include "scene/Sprite.h"

namespace {

// Prepare notes where the sprite stands, and Apply places it from that fixed start on each step,
// so rounding does not pile up along the way. Straight moves interpolate between start and end,
// eased moves pass their progress through Ease to PlaceAt, and arcs add a half sine wave to one
// axis.
constexpr float kPi = 3.1415927f;

double Fraction(int32_t step, int32_t duration) {
  return static_cast<double>(step) / static_cast<double>(duration);
}

// The casts cut toward zero, so 12.9 reads as 12 and -0.5 as 0. Without a sprite the start is (0,
// 0).
void ReadPosition(const Sprite* sprite, int32_t& x, int32_t& y) {
  x = sprite ? static_cast<int32_t>(sprite->X()) : 0;
  y = sprite ? static_cast<int32_t>(sprite->Y()) : 0;
}

}  // namespace

void SSC_MorphTo::Prepare() {
  ReadPosition(target_, startX_, startY_);
  endX_ = x_;
  endY_ = y_;
}

void SSC_MorphTo::Apply(int32_t, int32_t) {
  if (target_) target_->SetPosition(Interpolate(startX_, endX_), Interpolate(startY_, endY_));
}

void SSC_PositionMorph::Prepare() {
  ReadPosition(target_, startX_, startY_);
  // Here x_ and y_ are offsets, made absolute so that the inherited Apply works unchanged: start
  // 100 with offset -30 ends at 70.
  endX_ = startX_ + x_;
  endY_ = startY_ + y_;
}

void SSC_SpeedyMorph::Prepare() {
  ReadPosition(target_, startX_, startY_);
}

void SSC_SpeedyMorph::Apply(int32_t step, int32_t duration) {
  PlaceAt(Ease(Fraction(step, duration)));
}

void SSC_SpeedyMorph::PlaceAt(double e) {
  // The scaled distance is truncated before the start is added: from 10 to 25 at e = 0.5 gives 10
  // + 7 = 17.
  const int32_t y = startY_ + static_cast<int32_t>(e * (toY_ - startY_));
  const int32_t x = startX_ + static_cast<int32_t>(e * (toX_ - startX_));
  if (target_) target_->SetPosition(x, y);
}

namespace {

// Subtracting the sine holds progress back in the first half and pushes it ahead in the second:
// 0.25 gives about 0.09, 0.5 gives 0.5 and 0.75 gives about 0.91.
double SinusEase(double t) { return t - std::sin(t * 6.283185307) / 6.283185307; }

}  // namespace

void SSC_SinusMorphTo::Apply(int32_t step, int32_t duration) {
  if (const double* e = eases_ ? eases_->At(step, duration) : nullptr) {
    PlaceAt(*e);
    return;
  }
  ApplyUntabled(step, duration);
}

// Out of line: taken once per command and duration, or for a step the table does not hold.
void SSC_SinusMorphTo::ApplyUntabled(int32_t step, int32_t duration) {
  struct SinusStepsTag {};
  eases_ = TableOfSteps<SinusStepsTag, double>(
      duration, [](int32_t s, int32_t d) { return SinusEase(Fraction(s, d)); });
  const double* e = eases_ ? eases_->At(step, duration) : nullptr;
  // Durations outside 1 to 4096 have no table, so Ease supplies the same curve for them.
  PlaceAt(e ? *e : Ease(Fraction(step, duration)));
}

// The whole curve is remembered, not only its sine: the division is as slow as the look-up.
double SSC_SinusMorphTo::Ease(double t) {
  struct SinusEaseTag {};
  return Remembered<SinusEaseTag>(t, SinusEase);
}

double SSC_SpeedUpTo::Ease(double t) {
  return t * t;
}

double SSC_SpeedDownTo::Ease(double t) {
  return std::sqrt(t);
}

void SSC_RoundMove::Prepare() {
  ReadPosition(target_, startX_, startY_);
  if (radius_ != 0) return;
  // Widened before subtracting, so far apart coordinates cannot overflow. Offsets of 300 and 400
  // give distance 500 and radius 250.
  const int64_t dx = static_cast<int64_t>(targetX_) - startX_;
  const int64_t dy = static_cast<int64_t>(targetY_) - startY_;
  const float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
  radius_ = static_cast<int32_t>(0.5 * distance);
}

void SSC_RoundMove::Apply(int32_t step, int32_t duration) {
  if (!target_) return;
  // The end is set directly because kPi is rounded: its sine is not quite zero, and truncation
  // could then leave the sprite a pixel short.
  if (step == duration) {
    target_->SetPosition(targetX_, targetY_);
    return;
  }
  const double t = Fraction(step, duration);
  const double bulge = std::sin(kPi * t) * radius_;
  // Halfway from x 100 to 200 with radius 50, the bulge cancels the 50 pixels travelled and x is
  // 100.
  target_->SetPosition(startX_ + static_cast<int32_t>((targetX_ - startX_) * t - bulge),
                       startY_ + static_cast<int32_t>((targetY_ - startY_) * t));
}

void SSC_RoundMove_Store::Apply(int32_t step, int32_t duration) {
  if (!target_) return;
  if (step == duration) {
    target_->SetPosition(targetX_, targetY_);
    return;
  }
  const double t = Fraction(step, duration);
  const double bulge = std::sin(kPi * t) * radius_;
  target_->SetPosition(startX_ + static_cast<int32_t>((targetX_ - startX_) * t),
                       startY_ + static_cast<int32_t>((targetY_ - startY_) * t - bulge));
}
