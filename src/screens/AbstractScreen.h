// CAbstractScreen: a full-screen picture that fades in, stays (for a time or until told),
// fades out and removes itself; and the pause screen built on it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/Actor.h"
#include "scene/Pictures.h"
#include "scene/Sprite.h"

class PckResource;

class CAbstractScreen : public Actor {
 public:
  enum ScreenState : int32_t { kFadingIn = 0, kShown = 1, kFadingOut = 2, kFinished = 3 };

  CAbstractScreen() = default;

  // One step of the fade framework, then apply-alpha.
  void Update() override;
  // Any message while fading in or shown starts the fade-out.
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  // Slots 7 to 12.
  virtual void OnShown();
  virtual void OnFadeOutStart();
  virtual void OnFadedOut();
  virtual void ApplyAlpha();
  virtual int32_t FadeInCurve(float x);
  virtual int32_t FadeOutDrop(float x);

  void StartFadeOut();
  int32_t State() const { return state_; }
  int32_t AlphaValue() const { return alpha_; }
  PckSprite& Picture() { return sprite_; }
  // Holds the picture shown by its name, so that it is freed with the screen.
  void HoldShownPicture(const std::string& name) {
    shownHold_ = std::make_unique<HeldPicture>(name);
  }

 protected:
  // Held first, let go last: the sprite shows it.
  std::unique_ptr<HeldPicture> shownHold_;
  PckSprite sprite_;
  int32_t state_ = kFadingIn;
  int32_t fadeInLength_ = 40;
  int32_t showLength_ = -1;
  int32_t fadeOutLength_ = 40;
  int32_t alpha_ = 0;
  int32_t fadeStartAlpha_ = 0;
  int32_t counter_ = 0;
};

// A picture centred on the screen that fades in half-transparent, stays until clicked and
// fades out quickly; it reports (0, 0, 0) when its fade-out starts.
class TitleScreen : public CAbstractScreen {
 public:
  TitleScreen(PckResource* picture, int32_t layer);
  int32_t OnMouse(int32_t event, int32_t regionId) override;
  void OnFadeOutStart() override;
  int32_t FadeInCurve(float x) override;
  int32_t FadeOutDrop(float x) override;
};

// The pause veil: reports 1020 when fully shown and 1021 when it has faded out.
class PauseScreen : public TitleScreen {
 public:
  PauseScreen(PckResource* picture, int32_t layer);
  void OnShown() override;
  void OnFadeOutStart() override;
  void OnFadedOut() override;
};
