// The falling leaf: a slow fall with a sideways swing and a gentle turn, faded in at the
// branch and out before it starts again.
#include "game/hud/DecorationsLeaf.h"

#include <algorithm>
#include <cmath>

#include "framework/Process.h"
#include "scene/VisibleSteps.h"

namespace {
constexpr int32_t kLeafLayer = 52;
constexpr int32_t kFadeTicks = 40;
constexpr float kSwayPixels = 8.0f;
constexpr float kSwayAngle = 0.35f;
constexpr float kTwoPi = 6.2831855f;
}  // namespace

CLeaf::CLeaf() {
  sprite_.SetLayer(kLeafLayer);
  sprite_.SetVisible(false);
}

void CLeaf::Start(int32_t x, int32_t y, PckResource* picture, float speed, int32_t period) {
  startX_ = x;
  startY_ = y;
  speed_ = speed;
  period_ = std::max(1, period);
  phase_ = 0;
  running_ = true;
  sprite_.SetPicture(picture, 0);
  sprite_.CentrePivot();
  sprite_.SetVisible(true);
  Place();
}

void CLeaf::Stop() {
  running_ = false;
  sprite_.SetVisible(false);
}

void CLeaf::Update() {
  if (!running_) return;
  phase_ = (phase_ + 1) % period_;
  if (AmbientBeat()) Place();
}

// Two swings per period; the alpha rises over the first ticks and falls over the last. The
// leaf drifts by a fraction of a pixel a tick: it is shown in whole pixels and in turns of
// a pixel at its edge.
void CLeaf::Place() {
  const float t = static_cast<float>(phase_);
  const float swing = std::sin(kTwoPi * 2.0f * t / static_cast<float>(period_));
  sprite_.SetPositionF(WholePixel(static_cast<float>(startX_) + kSwayPixels * swing),
                       WholePixel(static_cast<float>(startY_) + speed_ * t));
  const float reach = 0.5f * std::hypot(static_cast<float>(sprite_.GetWidth()),
                                        static_cast<float>(sprite_.GetHeight()));
  sprite_.SetRotation(VisibleAngle(kSwayAngle * swing, reach));
  const int32_t edge = std::min(phase_, period_ - 1 - phase_);
  sprite_.SetAlpha(std::min(255, edge * 255 / kFadeTicks));
}
