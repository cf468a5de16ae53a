// AskScreen2: the new-game options page. Built with its layer and made a child of its owner
// (the dispatcher's new-game state, as child 0). Three check boxes show and set the current
// player's level timer and statistics (kept in the record, saved with the progress) and
// hints (written to the users file at once). OK fades the page out and notifies the parent
// once with (1, 0, 0); a second OK during the fade-out reports at once. The page removes
// itself after its report.
#pragma once
#include <cstdint>

#include "framework/Actor.h"
#include "particles/FXSprite.h"
#include "scene/Sprite.h"
#include "scene/Pictures.h"

class Button;
class ButtonFlag;

class AskScreen2 : public Actor {
 public:
  enum Child : int32_t { kOk = 1, kTimer = 2, kStats = 3, kHints = 4 };
  enum PageState : int32_t { kFadingIn = 0, kShown = 1, kFadingOut = 2, kDone = 3 };

  explicit AskScreen2(int32_t layer);
  ~AskScreen2() override;

  void Update() override;
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  int32_t State() const { return state_; }
  int32_t AlphaValue() const { return alpha_; }
  ButtonFlag* Flag(int32_t child) const;
  Button* OkButton() const { return ok_; }
  const FXSprite& Sparkles() const { return sparkles_; }

 private:
  // Held first, let go last: the sprites below show these pictures.
  HeldPicture pictureHold_{"advanced"};
  void FlagChanged(int32_t child);
  void StartFadeOut();
  void Finish();
  void ApplyAlpha();

  PckSprite picture_;
  FXSprite sparkles_;
  Button* ok_ = nullptr;
  ButtonFlag* flags_[3] = {nullptr, nullptr, nullptr};
  int32_t layer_ = 0;
  int32_t state_ = kFadingIn;
  int32_t counter_ = 0;
  int32_t alpha_ = 128;
};
