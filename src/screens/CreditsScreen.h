// CreditsScreen: who made the game and what it is made with. Built with (picture, layer) and
// made a child of its owner (the dispatcher's main-menu state, as child 5): the main-menu
// background one layer below, the plate on the layer (it swallows clicks), "BACK" one above.
// The plate fades in from half transparent; any notification (the "BACK" button) fades it
// out, after which it notifies its parent once with (0, 0, 0) and removes itself.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/Actor.h"
#include "scene/Sprite.h"
#include "scene/Pictures.h"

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
  // The plate is held (freed with the screen) when it is a picture of this screen alone.
  void HoldPlate(const std::string& name) { plateHold_ = std::make_unique<HeldPicture>(name); }

 private:
  // Held first, let go last: the sprites below show these pictures.
  HeldPicture backgroundHold_{"_mm_bkg"};
  std::unique_ptr<HeldPicture> plateHold_;
  void ApplyAlpha();

  PckSprite background_;
  PckSprite plate_;
  Button* back_ = nullptr;
  int32_t state_ = kFadingIn;
  int32_t counter_ = 0;
  int32_t alpha_ = 128;
};
