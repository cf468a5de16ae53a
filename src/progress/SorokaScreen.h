// The magpie's screen between episodes: the magpie's picture, up to three of its tips (the
// episode's sorokatips), and two buttons: the next stage and the store.
//
// Construct it with the layer (520) and make it the Game's child (id 500). It fades in over
// 5 ticks. "NEXT STAGE" tells the parent 50 and fades the screen out (it removes itself);
// "BONUS STORE" tells the parent 51 and stays open while the parent shows the store above it.
#pragma once
#include <array>
#include <cstdint>

#include "framework/Actor.h"
#include "overlays/ToolTip.h"
#include "scene/Sprite.h"
#include "scene/Pictures.h"

class Button;

// A tip bubble of the magpie: shown at once, without a fade-in of its own; the magpie's
// screen fades it with itself.
class SorokaTip : public ToolTip {
 public:
  SorokaTip(int32_t layer, int32_t tip);
};

class SorokaScreen : public Actor {
 public:
  enum : int32_t { kFadingIn = 0, kShown = 1, kFadingOut = 2 };
  enum : int32_t { kAnswerNextStage = 50, kAnswerStore = 51 };

  explicit SorokaScreen(int32_t layer);
  ~SorokaScreen() override;

  int32_t OnMouse(int32_t event, int32_t regionId) override;
  void Update() override;
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  int32_t State() const { return state_; }
  int32_t AlphaValue() const { return alpha_; }
  // The tips still open (a closed tip removes itself).
  int32_t TipCount() const;
  SorokaTip* Tip(int32_t i) const { return tips_[static_cast<size_t>(i)]; }
  Button& NextStageButton() { return *next_; }
  Button& StoreButton() { return *store_; }

 private:
  // Held first, let go last: the sprites below show these pictures.
  HeldPicture pictureHold_{"soroka"};
  void SetAlpha(int32_t alpha);

  PckSprite picture_;
  std::array<SorokaTip*, 3> tips_{};
  Button* next_ = nullptr;
  Button* store_ = nullptr;
  int32_t state_ = kFadingIn;
  int32_t alpha_ = 0;
  int32_t counter_ = 0;
};
