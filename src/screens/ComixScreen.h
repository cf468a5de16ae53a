// CComixScreen: the story told in five pages before a new game. Built with its layer and
// made a child of its owner (the dispatcher's comic state, as child 12). Each page fades in
// from half transparent; "NEXT" fades it out and the next page follows. After the fifth
// page (or the current one, once the comic was asked to stop) it notifies its parent once
// with (0, 0, 0) and removes itself. A notification with value 1 = 101 (kStopAfterPage)
// flips whether the comic goes on after the current page. Pages 0, 1 and 4 move the music
// to the positions "story1", "story2" and "story3" of section Sound.
#pragma once
#include <cstdint>
#include <memory>

#include "framework/Actor.h"
#include "scene/Pictures.h"
#include "scene/Sprite.h"

class Button;

class CComixScreen : public Actor {
 public:
  static constexpr int32_t kPageCount = 5;
  static constexpr int32_t kNextButton = 100;
  static constexpr int32_t kStopAfterPage = 101;
  enum PageState : int32_t { kFadingIn = 0, kShown = 1, kFadingOut = 2, kDone = 3 };

  explicit CComixScreen(int32_t layer);
  ~CComixScreen() override;

  void Update() override;
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  int32_t Page() const { return page_; }
  int32_t State() const { return state_; }
  int32_t AlphaValue() const { return alpha_; }
  bool GoesOn() const { return continue_; }
  Button* NextButton() const { return next_; }
  PckSprite& Picture() { return picture_; }

 private:
  void ShowPage();
  void PageFadedOut();
  void ApplyAlpha();

  // The page shown is held; the last one is let go once the next shows.
  std::unique_ptr<HeldPicture> pageHold_;
  PckSprite picture_;
  Button* next_ = nullptr;
  int32_t page_ = 0;
  int32_t state_ = kFadingIn;
  int32_t counter_ = 0;
  int32_t alpha_ = 128;
  bool continue_ = true;
};
