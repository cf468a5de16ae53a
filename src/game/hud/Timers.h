// The play screen's two clocks: the shift clock (time until every row is pushed) and the
// level time bar. Both count ticks (80 a second) while running and draw their progress.
#pragma once
#include <cstdint>

#include "framework/Actor.h"
#include "scene/Sprite.h"

class AbstractTimer : public Actor {
 public:
  AbstractTimer() = default;

  // Slots after Actor's: show (value), hide, draw (fraction of the period gone).
  virtual void Show(int32_t value);
  virtual void Hide();
  virtual void Draw(float fraction);

  // While running and with a period: one tick more, then draws the fraction gone.
  void Update() override;

  // Period = seconds * 80; shows itself (0) with a period, hides without; elapsed 0.
  void Set(int32_t seconds);
  void Start() { running_ = true; }
  void Stop() { running_ = false; }
  // Ticks still to go, never below 0.
  int32_t Remaining() const;
  // A timer without a period never expires.
  bool Expired() const;
  // Continues a saved clock: elapsed = period - remaining (a period of 0 stays untouched).
  void Restore(int32_t remaining);
  void Reset() { elapsed_ = 0; }

  int32_t Period() const { return period_; }
  int32_t Elapsed() const { return elapsed_; }
  bool IsRunning() const { return running_; }

 protected:
  int32_t period_ = 0;
  bool running_ = false;
  int32_t elapsed_ = 0;
};

// The clock face at (181, 18) with its hand at (180, 15); the hand turns once per period.
class ShiftTimer : public AbstractTimer {
 public:
  ShiftTimer();

  void Show(int32_t value) override;
  void Hide() override;
  void Draw(float fraction) override;
  // Elapsed 0 and the hand back at the top.
  void Reset();
  // The bonus layout hides the clock whatever its period.
  void SetVisible(bool visible);

  PckSprite& Clock() { return clock_; }
  PckSprite& Hand() { return hand_; }

 private:
  PckSprite clock_;
  PckSprite hand_;
};

// The level time bar at y 19 ending at x 235, sliding out as time passes; with a direction
// it runs the other way and uses the right-hand picture.
class LevelTimer : public AbstractTimer {
 public:
  LevelTimer();

  void Show(int32_t value) override;
  void Hide() override;
  void Draw(float fraction) override;

  int32_t Direction() const { return direction_; }
  PckSprite& Bar() { return bar_; }

 private:
  int32_t direction_ = 0;
  PckSprite bar_;
};
