// Glow flares: an actor that animates a few glow sprites (its elements) over one picture.
// CFlare pulses, turns and flickers them at random; CSmoothFlare fades them in and sways them.
#pragma once
#include <cstdint>
#include <vector>

#include "anim/SlideShow.h"
#include "framework/Actor.h"

class PckResource;

// The 28 parameters in their stored order. CSmoothFlare reads the five alpha values as
// alpha maximum, minimum, speed maximum, speed minimum and the alpha step.
struct FlareParams {
  float rotationMax = 3.1415927f;
  float rotationMin = -3.1415927f;
  float turnSpeedMax = 0.03f;
  float turnSpeedMin = -0.03f;
  float turnJitter = 0.002f;
  float alphaMax = 128.0f;
  float alphaMin = 64.0f;
  float alphaSpeedMax = 2.0f;
  float alphaSpeedMin = -2.0f;
  float alphaJitter = 0.2f;  // CSmoothFlare: the alpha step
  float xSwayMax = 0.0f;
  float xSwayMin = 0.0f;
  float xPhaseEnd = 0.0f;
  float xPhaseStart = 0.0f;
  float xPhaseStep = 0.0f;
  float ySwayMax = 0.0f;
  float ySwayMin = 0.0f;
  float yPhaseEnd = 0.0f;
  float yPhaseStart = 0.0f;
  float yPhaseStep = 0.0f;
  float scaleMax = 1.0f;
  float scaleMinOn = 0.5f;
  float scaleSpeedMax = 0.03f;
  float scaleSpeedMin = -0.03f;
  float scaleJitter = 0.02f;
  float scaleMinFading = 0.5f;
  float fadeOutMargin = 0.05f;
};

struct FlareElement {
  SlideShow* show = nullptr;  // owned by the flare; its sprite is drawn
  float rotation = 0.0f;
  float turnSpeed = 0.0f;
  float alpha = 0.0f;
  float alphaSpeed = 0.0f;
  float scale = 0.5f;
  float scaleSpeed = 0.0f;
  float xOffset = 0.0f;
  float xPhase = 0.0f;
  float yOffset = 0.0f;
  float yPhase = 0.0f;
};

enum FlareState : int32_t { kFlareOff = 0, kFlareOn = 1, kFlareFading = 3 };

class CAbstractFlare : public Actor {
 public:
  CAbstractFlare() = default;
  ~CAbstractFlare() override;

  // State 0 clears every element's picture; states 1 and 3 take one Step.
  void Update() override;
  // Slot after Actor's: one animation step of every element.
  virtual void Step() = 0;

  // Deletes the old elements and makes n new ones on the layer, without a picture shown.
  void Create(int32_t n, PckResource* picture, int32_t layer);
  void Place(float x, float y);
  void SetLayer(int32_t layer);
  // Shows frame 0 on every element; element values go on from where they stood.
  void Start();
  void FadeOut();
  void SwitchOff();

  int32_t State() const { return state_; }
  FlareParams& Params() { return params_; }
  const std::vector<FlareElement>& Elements() const { return elements_; }
  std::vector<FlareElement>& Elements() { return elements_; }
  float BaseX() const { return baseX_; }
  float BaseY() const { return baseY_; }

 protected:
  void DeleteElements();

  int32_t state_ = kFlareOff;
  FlareParams params_;
  std::vector<FlareElement> elements_;
  PckResource* picture_ = nullptr;
  float baseX_ = 0.0f;
  float baseY_ = 0.0f;
};

class CFlare : public CAbstractFlare {
 public:
  void Step() override;
  // Every element's colour becomes the given tint (the field's tint of a stone kind).
  void Tint(int32_t red, int32_t green, int32_t blue);
};

class CSmoothFlare : public CAbstractFlare {
 public:
  void Step() override;
};
