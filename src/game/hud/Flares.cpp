// Glow flares: element creation, placing and the two animation steps (random pulse and
// smooth sway).
#include "game/hud/Flares.h"

#include <cmath>
#include <cstdlib>

#include "framework/Process.h"
#include "scene/PckResource.h"

namespace {
// Animates groups of glow sprites that share one picture. The base class owns the elements and the
// state, and its Update calls the subclass's Step while the flare is on or fading. The usual order
// is Create, Place, Start, since Create makes elements with no picture and no position. FadeOut
// leaves it to Step to finish and switch the flare off, and the Update after that removes the
// pictures.
constexpr float kPi = 3.1415927f;

// Lower bound first, so that a range given upside down still ends at its maximum.
float Limit(float v, float lo, float hi) {
  if (v < lo) v = lo;
  if (v > hi) v = hi;
  return v;
}

// A random number from -100 to 100.
float Jitter() { return static_cast<float>(std::rand() % 201 - 100); }
}  // namespace

CAbstractFlare::~CAbstractFlare() { DeleteElements(); }

void CAbstractFlare::DeleteElements() {
  for (FlareElement& e : elements_) e.show->Kill();
  elements_.clear();
}

void CAbstractFlare::Update() {
  if (state_ == kFlareOff) {
    for (FlareElement& e : elements_) e.show->sprite.SetPicture(nullptr, 0);
  } else if (state_ == kFlareOn || state_ == kFlareFading) {
    Step();
  }
}

void CAbstractFlare::Create(int32_t n, PckResource* picture, int32_t layer) {
  // Neither the state nor the base position is reset, so new elements must be placed again, and
  // started again to be seen.
  DeleteElements();
  picture_ = picture;
  for (int32_t i = 0; i < n; ++i) {
    FlareElement e;
    e.show = new SlideShow();
    e.show->SetParent(this, 0);
    PckSprite& s = e.show->sprite;
    s.SetScaleAboutCentre(true);
    s.SetScale(0.8f, 0.8f);
    if (picture) {
      // The sprite has no picture yet, so the centre is worked out from the size of frame 0.
      s.SetPivot(static_cast<float>(picture->FrameWidth(0)) * 0.5f,
                 static_cast<float>(picture->FrameHeight(0)) * 0.5f);
    }
    s.SetAlpha(0);
    s.SetLayer(layer);
    elements_.push_back(e);
  }
}

void CAbstractFlare::Place(float x, float y) {
  baseX_ = x;
  baseY_ = y;
  for (FlareElement& e : elements_) e.show->sprite.SetPositionF(x, y);
}

void CAbstractFlare::SetLayer(int32_t layer) {
  for (FlareElement& e : elements_) e.show->sprite.SetLayer(layer);
}

void CAbstractFlare::Start() {
  for (FlareElement& e : elements_) e.show->sprite.SetPicture(picture_, 0);
  state_ = kFlareOn;
}

void CAbstractFlare::FadeOut() {
  // The test keeps a flare that is off from being set stepping again.
  if (state_ != kFlareOff) state_ = kFlareFading;
}

void CAbstractFlare::SwitchOff() {
  // Only the state changes; the elements keep their values for a later Start.
  if (state_ != kFlareOff) state_ = kFlareOff;
}

void CFlare::Step() {
  const FlareParams& p = params_;
  const bool fading = state_ == kFlareFading;
  // The pulse steps every tick; the sprites show it on the ambient beat.
  const bool show = AmbientBeat();
  bool faded = true;
  for (FlareElement& e : elements_) {
    PckSprite& s = e.show->sprite;
    // A fading flare draws its size change from -100..0 only, so it can only shrink.
    const float d1 = static_cast<float>(fading ? std::rand() % 101 - 100 : std::rand() % 201 - 100);
    // The random draw changes the speed, not the scale. At the default jitter a draw of 100 adds
    // 0.02, within the limit of 0.03, so a flare that is growing when its fade begins may still
    // grow for a few ticks.
    e.scaleSpeed = Limit(e.scaleSpeed + d1 * p.scaleJitter / 100.0f, p.scaleSpeedMin,
                         p.scaleSpeedMax);
    e.scale = Limit(e.scale + e.scaleSpeed, fading ? p.scaleMinFading : p.scaleMinOn, p.scaleMax);
    // With the defaults the limit is 0.55. One element at or above it keeps the whole flare
    // fading, so they all vanish together.
    if (e.scale >= p.scaleMinFading + p.fadeOutMargin) faded = false;

    e.turnSpeed = Limit(e.turnSpeed + Jitter() * p.turnJitter / 100.0f, p.turnSpeedMin,
                        p.turnSpeedMax);
    e.rotation += e.turnSpeed;
    // Wrapping by a full turn leaves the picture's angle unchanged: 3.15 becomes about -3.13. The
    // limit after it matters only for a range narrower than a full turn.
    if (e.rotation < -kPi) e.rotation += 2.0f * kPi;
    if (e.rotation > kPi) e.rotation -= 2.0f * kPi;
    e.rotation = Limit(e.rotation, p.rotationMin, p.rotationMax);

    e.alphaSpeed = Limit(e.alphaSpeed + Jitter() * p.alphaJitter / 100.0f, p.alphaSpeedMin,
                         p.alphaSpeedMax);
    e.alpha = Limit(e.alpha + e.alphaSpeed, p.alphaMin, p.alphaMax);
    if (show) {
      s.SetScale(e.scale, e.scale);
      s.CentrePivot();
      s.SetRotation(e.rotation);
      s.SetAlpha(static_cast<int32_t>(e.alpha));
    }
  }
  if (fading && faded) SwitchOff();
}

void CFlare::Tint(int32_t red, int32_t green, int32_t blue) {
  // Reaches existing elements only, so a tint has to be given again after Create.
  for (FlareElement& e : elements_) e.show->sprite.SetColor(red, green, blue);
}

void CSmoothFlare::Step() {
  const FlareParams& p = params_;
  const float xSpan = p.xPhaseEnd - p.xPhaseStart;
  const float ySpan = p.yPhaseEnd - p.yPhaseStart;
  for (FlareElement& e : elements_) {
    // Here alphaJitter is added whole, with no random draw and no division by 100. With the
    // defaults the speed grows by 0.2 a step up to 2, while the alpha jumps to its minimum of 64
    // on the first step.
    e.alphaSpeed = Limit(e.alphaSpeed + p.alphaJitter, p.alphaSpeedMin, p.alphaSpeedMax);
    e.alpha = Limit(e.alpha + e.alphaSpeed, p.alphaMin, p.alphaMax);
    e.show->sprite.SetAlpha(static_cast<int32_t>(e.alpha));

    e.xPhase += p.xPhaseStep;
    // Going back by one span keeps the sway smooth when the span is a whole number of sine
    // periods. With the default zeros the phase stays 0 and the element rests at its base.
    if (e.xPhase >= p.xPhaseEnd) {
      e.xPhase -= xSpan;
    } else if (e.xPhase <= p.xPhaseStart) {
      e.xPhase += xSpan;
    }
    // Only the difference of the limits counts: 0 and 10 sway 5 pixels to either side of the base,
    // not from 0 to 10.
    e.xOffset = (p.xSwayMax - p.xSwayMin) * std::sin(e.xPhase) * 0.5f;
    e.yPhase += p.yPhaseStep;
    if (e.yPhase >= p.yPhaseEnd) {
      e.yPhase -= ySpan;
    } else if (e.yPhase <= p.yPhaseStart) {
      e.yPhase += ySpan;
    }
    e.yOffset = (p.ySwayMax - p.ySwayMin) * std::sin(e.yPhase) * 0.5f;
    e.show->sprite.SetPositionF(baseX_ + e.xOffset, baseY_ + e.yOffset);
  }
  // There is no gradual fade here: after FadeOut the flare takes one more step and goes off.
  if (state_ == kFlareFading) SwitchOff();
}
