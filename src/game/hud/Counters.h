// Rolling number displays of the play screen: a value shown in a text label that counts
// towards its pending additions a few units per tick; lives, coins and a clock of ticks.
#pragma once
#include <cstdint>
#include <string>

#include "framework/Actor.h"
#include "scene/TextLabel.h"

class Counter : public Actor {
 public:
  // Label in "font1", right-aligned, layer 200, at (x, y).
  Counter(int32_t x, int32_t y);

  // Moves part of the pending amount into the shown value (the step rule below).
  void Update() override;

  // Slots after Actor's: add (n) to the pending amount; the label's text for a value.
  virtual void Add(int32_t n);
  virtual std::string Format(int32_t value) const;

  // Shown + pending.
  int32_t Value() const { return shown_ + pending_; }
  // Shown = v, pending 0, redrawn.
  void Set(int32_t v);
  void Redraw();

  // The step that Update takes for a pending amount on a given tick number (sign included).
  static int32_t StepFor(int32_t pending, int32_t tick);

  int32_t Shown() const { return shown_; }
  int32_t Pending() const { return pending_; }
  TextLabel& Label() { return label_; }

 protected:
  TextLabel label_;
  int32_t shown_ = 0;
  int32_t pending_ = 0;
};

// Lives at (78, 36); every addition is written to the player's Lifes.
class LifeCounter : public Counter {
 public:
  LifeCounter();
  void Add(int32_t n) override;
};

// Coins at (156, 36); every addition also counts into this level's coins and is written to
// the player's Money.
class GoldCounter : public Counter {
 public:
  GoldCounter();
  void Add(int32_t n) override;
  int32_t CoinsThisLevel() const { return coinsThisLevel_; }
  void ResetLevelCoins() { coinsThisLevel_ = 0; }

 private:
  int32_t coinsThisLevel_ = 0;
};

// A number of ticks shown as "mm:ss"; its user places it.
class TimeCounter : public Counter {
 public:
  TimeCounter(int32_t x, int32_t y);
  std::string Format(int32_t value) const override;
};
