// The screens that end a game or an episode over the field: the lose and win pictures
// (CWLScreen) and the end-of-episode stage screen with the birds of the episode and a tip.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/Actor.h"
#include "particles/FXSprite.h"
#include "scene/Sprite.h"

class SlideShow;
class ToolTip;

class CWLScreen : public Actor {
 public:
  enum ScreenState : int32_t { kFadingIn = 0, kShown = 1, kFadingOut = 2 };
  CWLScreen(int32_t layer, const std::string& picture, const std::string& effect);
  ~CWLScreen() override;
  int32_t OnMouse(int32_t event, int32_t regionId) override;
  void Update() override;

  int32_t State() const { return state_; }
  int32_t AlphaValue() const { return alpha_; }

 private:
  PckSprite picture_;
  FXSprite effect_;
  std::string pictureName_;
  int32_t alpha_ = 0;
  int32_t counter_ = 0;
  int32_t state_ = kFadingIn;
};

class StageScreen : public Actor {
 public:
  enum ScreenState : int32_t { kFadingIn = 0, kShown = 1, kClosing = 2, kFadingOut = 3 };
  static constexpr int32_t kBirds = 13;
  StageScreen(int32_t layer, const std::string& picture);
  ~StageScreen() override;
  int32_t OnMouse(int32_t event, int32_t regionId) override;
  void Update() override;
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  // By the owner after the screen reported: effects and the loop stop, the screen fades out.
  void Close();

  int32_t State() const { return state_; }
  int32_t AlphaValue() const { return alpha_; }
  ToolTip* Tip() const { return tip_; }
  int32_t BirdCount() const;

 private:
  void ApplyAlpha();

  PckSprite picture_;
  FXSprite effect_;
  std::array<SlideShow*, kBirds> birds_{};
  ToolTip* tip_ = nullptr;
  int32_t alpha_ = 0;
  int32_t counter_ = 0;
  int32_t state_ = kFadingIn;
};

// Installs the stage and win/lose screens into the game's screen hooks.
void InstallEndScreenHooks();
