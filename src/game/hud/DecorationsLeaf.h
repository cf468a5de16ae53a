// CLeaf: a leaf of the summer background that drifts down from its branch, swaying, fades
// away and starts again from the branch once per period.
#pragma once
#include <cstdint>

#include "framework/Actor.h"
#include "scene/Sprite.h"

class PckResource;

class CLeaf : public Actor {
 public:
  CLeaf();

  void Update() override;

  // Starts from (x, y) with the picture, falling speed (pixels per tick) and period (ticks).
  void Start(int32_t x, int32_t y, PckResource* picture, float speed, int32_t period);
  // Hides the leaf and stops its motion.
  void Stop();

  bool Running() const { return running_; }
  int32_t Phase() const { return phase_; }
  PckSprite& Sprite() { return sprite_; }

 private:
  void Place();

  PckSprite sprite_;
  bool running_ = false;
  int32_t startX_ = 0;
  int32_t startY_ = 0;
  float speed_ = 0.0f;
  int32_t period_ = 1;
  int32_t phase_ = 0;
};
