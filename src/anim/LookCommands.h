// Long commands that change how the sprite looks: pauses, fades, scales and rotations.
#pragma once
#include <cstdint>

#include "anim/SlideShowCommand.h"

// A pause of the given number of ticks.
class SSC_Wait : public SlideShowLongCommand {
 public:
  explicit SSC_Wait(int32_t ticks) { duration_ = ticks; }
  void Apply(int32_t step, int32_t duration) override;
};

// Fades in: alpha rises to 255 on the last step.
class SSC_Appear : public SlideShowLongCommand {
 public:
  SSC_Appear() = default;
  void Apply(int32_t step, int32_t duration) override;
};

// Fades out: alpha falls to 0 on the last step.
class SSC_Dissapear : public SlideShowLongCommand {
 public:
  SSC_Dissapear() = default;
  void Apply(int32_t step, int32_t duration) override;
};

class SSC_AlphaFromTo : public SlideShowLongCommand {
 public:
  SSC_AlphaFromTo(float from, float to) : from_(from), to_(to) {}
  void Apply(int32_t step, int32_t duration) override;
  void Prepare() override;

 private:
  float from_ = 0.0f;
  float to_ = 0.0f;
  float value_ = 0.0f;
};

// Uniform scale about the sprite's centre.
class SSC_ScaleFromTo : public SlideShowLongCommand {
 public:
  SSC_ScaleFromTo(double from, double to) : from_(from), to_(to) {}
  void Apply(int32_t step, int32_t duration) override;
  void Prepare() override;

 private:
  double from_ = 1.0;
  double to_ = 1.0;
  double value_ = 1.0;
};

// Separate horizontal and vertical scales; (1, 1) to (-1, 1) turns the picture over.
class SSC_ScaleFromToEX : public SlideShowLongCommand {
 public:
  SSC_ScaleFromToEX(double fromX, double fromY, double toX, double toY)
      : fromX_(fromX), fromY_(fromY), toX_(toX), toY_(toY) {}
  void Apply(int32_t step, int32_t duration) override;
  void Prepare() override;

 private:
  double fromX_ = 1.0;
  double fromY_ = 1.0;
  double toX_ = 1.0;
  double toY_ = 1.0;
  double valueX_ = 1.0;
  double valueY_ = 1.0;
};

// Swells to 1.5 at mid-time and returns to 1.0.
class SSC_Stretch : public SlideShowLongCommand {
 public:
  SSC_Stretch() = default;
  void Apply(int32_t step, int32_t duration) override;
  void Prepare() override;

 private:
  double value_ = 1.0;
};

class SSC_RotateFromTo : public SlideShowLongCommand {
 public:
  SSC_RotateFromTo(double from, double to) : from_(from), to_(to) {}
  void Apply(int32_t step, int32_t duration) override;
  void Prepare() override;

 private:
  double from_ = 0.0;
  double to_ = 0.0;
  double value_ = 0.0;
};

template <typename T>
struct StepTable;

// Rocking: one full swing out and back about the picture's centre, ending at the base angle.
// The sines of every step of its duration are looked up in a table made once per duration.
class SSC_Raskachivanie : public SlideShowLongCommand {
 public:
  SSC_Raskachivanie(int32_t direction, float amplitude, float baseAngle)
      : direction_(direction), amplitude_(amplitude), baseAngle_(baseAngle) {}
  void Apply(int32_t step, int32_t duration) override;
  void Prepare() override;

 private:
  int32_t direction_ = 1;
  float amplitude_ = 0.0f;
  float baseAngle_ = 0.0f;
  [[gnu::noinline]] void ApplyUntabled(int32_t step, int32_t duration);
  const StepTable<float>* sines_ = nullptr;
};

// Swaying: the same swing about a point 5 pixels below the picture's top centre.
class SSC_Pokachivanie : public SSC_Raskachivanie {
 public:
  using SSC_Raskachivanie::SSC_Raskachivanie;
  void Prepare() override;
};

// Half a swing about a given pivot, from nearly +amplitude to -amplitude.
class SSC_SinRotate : public SlideShowLongCommand {
 public:
  SSC_SinRotate(int32_t pivotX, int32_t pivotY, float first, float second)
      : pivotX_(pivotX), pivotY_(pivotY), first_(first), second_(second) {}
  void Apply(int32_t step, int32_t duration) override;
  void Prepare() override;

 private:
  int32_t pivotX_ = 0;
  int32_t pivotY_ = 0;
  float first_ = 0.0f;
  float second_ = 0.0f;
  float amplitude_ = 0.0f;
};
