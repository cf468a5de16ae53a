// Fades, scales and rotations. The constants (255.0, 0.5, 6.2831855, 3.1415927) are part of
// the look: the values each step produces are expected exactly.
#include "anim/LookCommands.h"

#include <cmath>

#include "anim/SineMemo.h"
#include "anim/TargetCast.h"
#include "scene/PckResource.h"
#include "scene/Sprite.h"

namespace {

// Turns a step and its duration into an alpha, scale or angle and writes it to the target sprite,
// computing it afresh from the step each time instead of adding to the last value. Where a pivot
// or scaling centre matters, Prepare sets it and Apply relies on it. The rocking commands read
// their sines from tables shared by commands of the same duration. A null target is skipped.
double Fraction(int32_t step, int32_t duration) {
  return static_cast<double>(step) / static_cast<double>(duration);
}

constexpr float kTwoPi = 6.2831855f;
constexpr float kPi = 3.1415927f;

}  // namespace

void SSC_Wait::Apply(int32_t, int32_t) {}

void SSC_Appear::Apply(int32_t step, int32_t duration) {
  // Multiplies before dividing, so the last step gives exactly 255; the cast drops the fraction,
  // so step 1 of 4 gives 63.75 and alpha 63.
  if (target_) target_->SetAlpha(static_cast<int32_t>(step * 255.0 / duration));
}

void SSC_Dissapear::Apply(int32_t step, int32_t duration) {
  if (target_) target_->SetAlpha(static_cast<int32_t>((1.0 - Fraction(step, duration)) * 255.0));
}

void SSC_AlphaFromTo::Prepare() {
  value_ = from_;
}

void SSC_AlphaFromTo::Apply(int32_t step, int32_t duration) {
  value_ = from_ + (to_ - from_) * static_cast<float>(step) / static_cast<float>(duration);
  if (target_) target_->SetAlpha(static_cast<int32_t>(value_));
}

void SSC_ScaleFromTo::Prepare() {
  if (target_) target_->SetScaleAboutCentre(true);
  value_ = from_;
}

void SSC_ScaleFromTo::Apply(int32_t step, int32_t duration) {
  value_ = from_ + (to_ - from_) * step / duration;
  if (target_) target_->SetScale(static_cast<float>(value_), static_cast<float>(value_));
}

void SSC_ScaleFromToEX::Prepare() {
  if (target_) target_->SetScaleAboutCentre(true);
  valueX_ = fromX_;
  valueY_ = fromY_;
}

void SSC_ScaleFromToEX::Apply(int32_t step, int32_t duration) {
  const double t = Fraction(step, duration);
  valueX_ = fromX_ + (toX_ - fromX_) * t;
  valueY_ = fromY_ + (toY_ - fromY_) * t;
  if (target_) target_->SetScale(static_cast<float>(valueX_), static_cast<float>(valueY_));
}

void SSC_Stretch::Prepare() {
  if (target_) target_->SetScaleAboutCentre(true);
  value_ = 1.0;
}

void SSC_Stretch::Apply(int32_t step, int32_t duration) {
  const double h = duration / 2.0;
  const double s = step;
  // Rises and falls linearly around h, with the midpoint itself taking the second branch. For
  // duration 10, step 2 gives 1 + 0.5 * (1 - 3/5) = 1.2, step 5 gives 1.5 and step 10 gives 1.0.
  value_ = h > s ? 1.0 + 0.5 * (1.0 - (h - s) / h) : 1.0 + 0.5 * (1.0 - (s - h) / h);
  if (target_) target_->SetScale(static_cast<float>(value_), static_cast<float>(value_));
}

void SSC_RotateFromTo::Prepare() {
  if (target_) target_->CentrePivot();
  value_ = 0.0;
}

void SSC_RotateFromTo::Apply(int32_t step, int32_t duration) {
  value_ = from_ + Fraction(step, duration) * (to_ - from_);
  if (target_) target_->SetRotation(static_cast<float>(value_));
}

void SSC_Raskachivanie::Prepare() {
  auto* pck = AsPckSprite(target_);
  // Without a picture there is no frame size to halve, so the pivot stays as it was.
  if (!pck || !pck->GetPicture()) return;
  const PckResource* picture = pck->GetPicture();
  pck->SetPivot(static_cast<float>(picture->FrameWidth(0) * 0.5),
                static_cast<float>(picture->FrameHeight(0) * 0.5));
}

void SSC_Raskachivanie::Apply(int32_t step, int32_t duration) {
  // Null on the first call, and again if the duration changes, because At checks that the table
  // belongs to this duration; ApplyUntabled then fetches the right one.
  const float* sine = sines_ ? sines_->At(step, duration) : nullptr;
  if (!sine || !target_) {
    ApplyUntabled(step, duration);
    return;
  }
  target_->SetRotation(*sine * (static_cast<float>(direction_) * amplitude_) + baseAngle_);
}

// Out of line: taken once per command and duration, or for a step the table does not hold.
void SSC_Raskachivanie::ApplyUntabled(int32_t step, int32_t duration) {
  struct SwingStepsTag {};
  // The table belongs to thread-local storage and lives as long as the thread, so the command only
  // borrows it and must stay on that thread. Durations outside 1 to 4096 give null.
  sines_ = TableOfSteps<SwingStepsTag, float>(duration, [](int32_t s, int32_t d) {
    return std::sin(kTwoPi * static_cast<float>(s) / static_cast<float>(d));
  });
  if (!target_) return;
  const float swing = static_cast<float>(direction_) * amplitude_;
  if (const float* sine = sines_ ? sines_->At(step, duration) : nullptr) {
    target_->SetRotation(*sine * swing + baseAngle_);
    return;
  }
  // Reached when no table holds the step; uses the same phase formula as the table, so the angle
  // follows the same curve.
  const float phase = kTwoPi * static_cast<float>(step) / static_cast<float>(duration);
  target_->SetRotation(RememberedSin(phase) * swing + baseAngle_);
}

void SSC_Pokachivanie::Prepare() {
  auto* pck = AsPckSprite(target_);
  if (!pck || !pck->GetPicture()) return;
  pck->SetPivot(static_cast<float>(pck->GetPicture()->FrameWidth(0) * 0.5), 5.0f);
}

void SSC_SinRotate::Prepare() {
  // Only the difference of the two angles counts: 10 and 30 give amplitude 20, and Apply swings
  // around zero from +20 through about 0 at half time to -20.
  amplitude_ = second_ - first_;
  if (target_) target_->SetPivot(static_cast<float>(pivotX_), static_cast<float>(pivotY_));
}

void SSC_SinRotate::Apply(int32_t step, int32_t duration) {
  const float phase = kPi * static_cast<float>(step) / static_cast<float>(duration);
  if (target_) target_->SetRotation(std::cos(phase) * amplitude_);
}
