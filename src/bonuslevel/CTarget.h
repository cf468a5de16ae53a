// CTarget: one creature of the bonus level (a big, middle or small bug, or the godcow) or
// one of the player's shuttlecocks. It flies on a straight or wavy line at its own speed,
// flaps its frames while it flies, and plays its hit or escape sequence before it removes
// itself.
#pragma once
#include <cstdint>

#include "framework/Actor.h"

class SlideShow;
class SlideShowFX;
class Scoring;

enum TargetKind : int32_t {
  kTargetShot = 0,
  kTargetBig = 1,
  kTargetMiddle = 2,
  kTargetSmall = 3,
  kTargetGodcow = 4,
};

// Layers of a creature's body and wings; the hit effect is drawn over both.
constexpr int32_t kTargetBodyLayer = 100;
constexpr int32_t kTargetWingsLayer = 101;
constexpr int32_t kTargetEffectLayer = 102;

class CTarget : public Actor {
 public:
  // Centre at (leftX + half width, y); flight line, wave and speed from the configuration.
  CTarget(TargetKind kind, int32_t leftX, int32_t y);
  ~CTarget() override;

  // Idle frames loop on the body's and wings' messages; the end of a sequence removes it.
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  // One tick of flight: x by the speed, y on the wave; the pictures follow.
  void Move();
  // Points, effect and sound, then the kind's hit animation; removes itself at its end.
  void Hit(Scoring& score);
  // Flies on past the bird (a godcow earns its bonus); removes itself at its end.
  void Escape(Scoring& score);

  TargetKind Kind() const { return kind_; }
  float X() const { return x_; }
  float Y() const { return y_; }
  float BaseY() const { return baseY_; }
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  int32_t Amplitude() const { return amplitude_; }
  int32_t Period() const { return period_; }
  int32_t HalfWidth() const { return halfWidth_; }
  int32_t HalfHeight() const { return halfHeight_; }
  SlideShow& Body() { return *body_; }
  SlideShow* Wings() { return wings_; }
  SlideShowFX& Effect() { return *effect_; }

 private:
  void Place();
  void QueueBodyLoop();
  void QueueWingsLoop();
  void StopFlapping();

  SlideShow* body_ = nullptr;
  SlideShow* wings_ = nullptr;  // none for a shot
  SlideShowFX* effect_ = nullptr;
  float x_ = 0.0f;
  float y_ = 0.0f;
  float baseY_ = 0.0f;
  int32_t amplitude_ = 0;
  int32_t period_ = 1;
  int32_t halfWidth_ = 0;
  int32_t halfHeight_ = 0;
  float speed_ = 0.0f;
  TargetKind kind_ = kTargetShot;
  bool ending_ = false;
};

// The hit rule between a shot and a creature, on positions truncated to whole pixels.
bool ShotHits(const CTarget& creature, const CTarget& shot);
// The x beyond which a creature has flown past the bird and can no longer be hit.
constexpr int32_t kBirdLine = 667;
