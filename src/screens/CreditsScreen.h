// CreditsScreen: who made the game and what it is made with. Built with (picture, layer) and
// made a child of its owner (the dispatcher's main-menu state, as child 5): the main-menu
// background one layer below, the plate on the layer (it swallows clicks), "BACK" one above.
// The plate fades in from half transparent; any notification (the "BACK" button) fades it
// out, after which it notifies its parent once with (0, 0, 0) and removes itself.
#pragma once
#include <cstdint>

#include "framework/Actor.h"
#include "scene/Sprite.h"

class Button;
class PckResource;

class CreditsScreen : public Actor {
 public:
  enum PageState : int32_t { kFadingIn = 0, kShown = 1, kFadingOut = 2, kDone = 3 };

  CreditsScreen(PckResource* plate, int32_t layer);
  ~CreditsScreen() override;

  void Update() override;
  // The plate's region takes every click so that nothing below it reacts.
  int32_t OnMouse(int32_t event, int32_t regionId) override;
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  int32_t State() const { return state_; }
  int32_t AlphaValue() const { return alpha_; }
  Button* BackButton() const { return back_; }
  PckSprite& Plate() { return plate_; }

 private:
  void ApplyAlpha();

  PckSprite background_;
  PckSprite plate_;
  Button* back_ = nullptr;
  int32_t state_ = kFadingIn;
  int32_t counter_ = 0;
  int32_t alpha_ = 128;
};
