// The shift clock and the level time bar: counting, expiry and drawing.
#include "game/hud/Timers.h"

#include <algorithm>

#include "scene/PckResource.h"
#include "scene/Pictures.h"
#include "scene/VisibleSteps.h"

namespace {
// Counts ticks against a period and turns the fraction gone into a picture, a turning hand or a
// sliding bar. Set gives the period and shows or hides the timer through the virtual methods,
// Start lets Update count, and Update passes the fraction to Draw. Counting goes on past the
// period until Stop, so the drawing code caps the fraction at 1.
constexpr int32_t kTicksPerSecond = 80;
constexpr float kFullTurn = 6.2831855f;
constexpr int32_t kBarRight = 235;
constexpr int32_t kBarY = 19;
}  // namespace

void AbstractTimer::Show(int32_t) {}
void AbstractTimer::Hide() {}
void AbstractTimer::Draw(float) {}

void AbstractTimer::Update() {
  if (period_ == 0 || !running_) return;
  elapsed_ += 1;
  Draw(static_cast<float>(elapsed_) / static_cast<float>(period_));
}

void AbstractTimer::Set(int32_t seconds) {
  period_ = std::max(0, seconds) * kTicksPerSecond;
  if (period_ != 0) {
    // The period must be set by now, since LevelTimer::Show reads it. Passing 0 also resets that
    // timer's direction, so a reversed bar needs its own Show call after Set.
    Show(0);
  } else {
    Hide();
  }
  elapsed_ = 0;
}

int32_t AbstractTimer::Remaining() const { return std::max(0, period_ - elapsed_); }

bool AbstractTimer::Expired() const { return period_ != 0 && elapsed_ >= period_; }

// Needs Set first: with 10 seconds (800 ticks) and 200 remaining, elapsed becomes 600 and 0.75 is
// drawn.
void AbstractTimer::Restore(int32_t remaining) {
  if (period_ == 0) return;
  elapsed_ = period_ - remaining;
  Draw(static_cast<float>(elapsed_) / static_cast<float>(period_));
}

ShiftTimer::ShiftTimer() {
  clock_.SetLayer(200);
  clock_.SetPosition(181, 18);
  hand_.SetLayer(201);
  hand_.SetPosition(180, 15);
}

void ShiftTimer::Show(int32_t) {
  clock_.SetPicture(Pic("timerclock"), 0);
  hand_.SetPicture(Pic("timerarrow"), 0);
  hand_.CentrePivot();
}

void ShiftTimer::Hide() {
  clock_.SetPicture(nullptr, 0);
  hand_.SetPicture(nullptr, 0);
}

void ShiftTimer::Draw(float fraction) {
  hand_.CentrePivot();
  hand_.SetRotation(-kFullTurn * std::min(fraction, 1.0f));
}

void ShiftTimer::Reset() {
  // The base only clears the count and draws nothing, so the hand is turned back separately.
  AbstractTimer::Reset();
  hand_.SetRotation(0.0f);
}

void ShiftTimer::SetVisible(bool visible) {
  clock_.SetVisible(visible);
  hand_.SetVisible(visible);
}

LevelTimer::LevelTimer() { bar_.SetLayer(147); }

void LevelTimer::Show(int32_t value) {
  direction_ = value;
  if (period_ == 0) {
    Hide();
    return;
  }
  if (value != 0) {
    PckResource* picture = Pic("panel_info_bar_r");
    bar_.SetPicture(picture, 0);
    bar_.SetPosition(kBarRight - picture->FrameWidth(0), kBarY);
  } else {
    bar_.SetPicture(Pic("panel_info_bar"), 0);
    bar_.SetPosition(kBarRight, kBarY);
  }
}

void LevelTimer::Hide() { bar_.SetPicture(nullptr, 0); }

void LevelTimer::Draw(float fraction) {
  const float f = std::min(fraction, 1.0f);
  const float width = static_cast<float>(bar_.GetWidth());
  // For a bar 200 wide at a quarter of the time, x is 235 - 50 = 185 forwards and 235 - 150 = 85
  // with a direction.
  const float part = direction_ != 0 ? 1.0f - f : f;
  // In whole pixels: the bar creeps by a fraction of a pixel a tick and is drawn again only
  // when it has moved by one.
  bar_.SetPositionF(WholePixel(static_cast<float>(kBarRight) - width * part), static_cast<float>(kBarY));
}
