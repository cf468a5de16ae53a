// The rolling counters: the step rule that carries pending additions into the shown value,
// and the lives, coins and time variants.
#include "game/hud/Counters.h"

#include <cstdio>
#include <cstdlib>

#include "config/GameConfig.h"
#include "framework/Process.h"
#include "scene/Pictures.h"

namespace {
// Rolls a displayed number towards its real value. Add only changes pending_, and Update moves it
// into shown_ step by step, so their sum, Value(), is not altered by the rolling. The life and
// coin variants write that sum to the player record at once, ahead of the label.
constexpr int32_t kShownModulo = 10000000;
}

Counter::Counter(int32_t x, int32_t y) {
  label_.SetFont(PicFont("font1"));
  label_.SetAlignment(kAlignTopRight);
  label_.SetLayer(200);
  label_.SetPosition(x, y);
  Redraw();
}

// A pending 250 moves by 10 on even ticks down to 100, then by 5 every third tick down to 20, then
// by 1 every fourth. Each step is smaller than its band's lower limit, so the count cannot
// overshoot.
int32_t Counter::StepFor(int32_t pending, int32_t tick) {
  const int32_t m = std::abs(pending);
  int32_t step = 0;
  if (m > 10000) {
    step = 1000;
  } else if (m > 1000) {
    step = 100;
  } else if (m > 100) {
    step = tick % 2 == 0 ? 10 : 0;
  } else if (m > 20) {
    step = tick % 3 == 0 ? 5 : 0;
  } else {
    step = tick % 4 == 0 ? 1 : 0;
  }
  return pending < 0 ? -step : step;
}

void Counter::Update() {
  // Needed because StepFor returns 1 for a pending 0 on every fourth tick.
  if (pending_ == 0) return;
  const int32_t step = StepFor(pending_, GetTicks());
  shown_ += step;
  pending_ -= step;
  Redraw();
}

void Counter::Add(int32_t n) { pending_ += n; }

std::string Counter::Format(int32_t value) const {
  char text[16] = {};
  std::snprintf(text, sizeof text, "%d", value % kShownModulo);
  return text;
}

void Counter::Set(int32_t v) {
  shown_ = v;
  pending_ = 0;
  Redraw();
}

void Counter::Redraw() { label_.SetText(Format(shown_)); }

LifeCounter::LifeCounter() : Counter(78, 36) {}

void LifeCounter::Add(int32_t n) {
  Counter::Add(n);
  Config().player.lives = Value();
}

GoldCounter::GoldCounter() : Counter(156, 36) {}

void GoldCounter::Add(int32_t n) {
  Counter::Add(n);
  coinsThisLevel_ += n;
  Config().player.money = Value();
}

// Redraws again because the base constructor still calls Counter::Format.
TimeCounter::TimeCounter(int32_t x, int32_t y) : Counter(x, y) { Redraw(); }

std::string TimeCounter::Format(int32_t value) const {
  char text[24] = {};
  // At 80 ticks a second, 6000 ticks show as "01:15".
  std::snprintf(text, sizeof text, "%02d:%02d", value / 4800, value / 80 % 60);
  return text;
}
