// Long commands that move the sprite: straight lines, eased moves and arcs.
#pragma once
#include <cstdint>

#include "anim/SlideShowCommand.h"

// Straight to (x, y): the start position on the first step, the end on the last.
class SSC_MorphTo : public SlideShowLongCommand {
 public:
  SSC_MorphTo(int32_t x, int32_t y) : x_(x), y_(y) {}
  void Apply(int32_t step, int32_t duration) override;
  void Prepare() override;

 protected:
  int32_t x_ = 0;
  int32_t y_ = 0;
  int32_t startX_ = 0;
  int32_t startY_ = 0;
  int32_t endX_ = 0;
  int32_t endY_ = 0;
};

// As SSC_MorphTo, by an offset from where the sprite stands at the start.
class SSC_PositionMorph : public SSC_MorphTo {
 public:
  SSC_PositionMorph(int32_t dx, int32_t dy) : SSC_MorphTo(dx, dy) {}
  void Prepare() override;
};

template <typename T>
struct StepTable;

// A move whose progress follows an easing curve of t = step / duration.
class SSC_SpeedyMorph : public SlideShowLongCommand {
 public:
  SSC_SpeedyMorph(int32_t toX, int32_t toY) : toX_(toX), toY_(toY) {}
  void Apply(int32_t step, int32_t duration) override;
  void Prepare() override;
  // Slot 11.
  virtual double Ease(double t) = 0;

 protected:
  // Puts the target at the eased progress e of the way.
  void PlaceAt(double e);

 private:
  int32_t toX_ = 0;
  int32_t toY_ = 0;
  int32_t startX_ = 0;
  int32_t startY_ = 0;
};

// Slow at both ends, fastest in the middle. The eases of every step of its duration are
// looked up in a table made once per duration.
class SSC_SinusMorphTo final : public SSC_SpeedyMorph {
 public:
  using SSC_SpeedyMorph::SSC_SpeedyMorph;
  void Apply(int32_t step, int32_t duration) override;
  double Ease(double t) override;

 private:
  [[gnu::noinline]] void ApplyUntabled(int32_t step, int32_t duration);
  const StepTable<double>* eases_ = nullptr;
};

// Starts slowly, arrives fast.
class SSC_SpeedUpTo : public SSC_SpeedyMorph {
 public:
  using SSC_SpeedyMorph::SSC_SpeedyMorph;
  double Ease(double t) override;
};

// Starts fast, arrives slowly.
class SSC_SpeedDownTo : public SSC_SpeedyMorph {
 public:
  using SSC_SpeedyMorph::SSC_SpeedyMorph;
  double Ease(double t) override;
};

// A straight move bent into an arc that bulges toward smaller x. Radius 0 means half the
// distance, computed at the first start and kept for any later one.
class SSC_RoundMove : public SlideShowLongCommand {
 public:
  SSC_RoundMove(int32_t targetX, int32_t targetY, int32_t radius)
      : targetX_(targetX), targetY_(targetY), radius_(radius) {}
  void Apply(int32_t step, int32_t duration) override;
  void Prepare() override;
  int32_t Radius() const { return radius_; }

 protected:
  int32_t targetX_ = 0;
  int32_t targetY_ = 0;
  int32_t radius_ = 0;
  int32_t startX_ = 0;
  int32_t startY_ = 0;
};

// The same arc bulging upward (toward smaller y).
class SSC_RoundMove_Store : public SSC_RoundMove {
 public:
  using SSC_RoundMove::SSC_RoundMove;
  void Apply(int32_t step, int32_t duration) override;
};
