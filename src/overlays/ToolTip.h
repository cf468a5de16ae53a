// The tip bubble: a tiled frame with lines of text, an optional portrait and a close button.
// It fades in, stays until closed, fades out, tells its parent once and removes itself.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "anim/SlideShow.h"
#include "framework/Actor.h"
#include "scene/TextLabel.h"

class TiledFrame;

class ToolTip : public Actor {
 public:
  enum TipState : int32_t { kFadingIn = 0, kShown = 1, kFadingOut = 2 };

  // The tip of section "Tip%d" with n, on layer L.
  ToolTip(int32_t layer, int32_t tip);
  // The current level's own tip.
  explicit ToolTip(int32_t layer);
  // A message of the game's own, centred: the first line in the title colour.
  ToolTip(int32_t layer, const std::vector<std::string>& lines);
  ~ToolTip() override;

  // A right-button release on the frame or a click on the close button closes the tip.
  int32_t OnMouse(int32_t event, int32_t regionId) override;
  void Update() override;
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  // Starts closing: fading in or shown starts the fade-out; fading out reports at once.
  void Close();
  void SetAlpha(int32_t alpha);
  // Starts shown, without a fade-in of its own (the magpie's tips).
  void StartShown();

  int32_t State() const { return state_; }
  int32_t AlphaValue() const { return alpha_; }
  bool HasButton() const { return !noButton_; }
  int32_t LineCount() const { return static_cast<int32_t>(lines_.size()); }
  TextLabel& Line(int32_t i) { return *lines_[static_cast<size_t>(i)]; }
  TiledFrame& Frame() { return *frame_; }
  int32_t Left() const { return left_; }
  int32_t Top() const { return top_; }
  int32_t PortraitWidth() const { return portraitWidth_; }
  PckSprite* Portrait() { return portrait_ ? &portrait_->sprite : nullptr; }
  int32_t TipNumber() const { return tip_; }
  // The centre of the close button; false without one.
  bool ButtonCentre(int32_t& x, int32_t& y) const;

  // The newest tip that is shown and waits to be closed, or null (the headless driver and
  // the bot ask whether the player is being shown a tip).
  static ToolTip* WaitingTip();

 private:
  struct Layout;
  void Build(const Layout& layout);
  void Finish();

  int32_t centreX_ = 400;
  int32_t centreY_ = 300;
  int32_t cellsW_ = 0;
  int32_t cellsH_ = 0;
  int32_t avatar_ = 0;
  int32_t left_ = 0;
  int32_t top_ = 0;
  int32_t portraitWidth_ = 0;
  bool noButton_ = false;
  int32_t layer_ = 0;
  int32_t tip_ = -1;
  std::unique_ptr<TiledFrame> frame_;
  int32_t frameRegion_ = 0;  // the frame's hit region (none without a button)
  // The close button ("u_resume"): a left-button release on it closes the tip.
  std::unique_ptr<PckSprite> button_;
  SlideShow* portrait_ = nullptr;
  std::vector<std::unique_ptr<TextLabel>> lines_;
  int32_t state_ = kFadingIn;
  int32_t alpha_ = 0;
  int32_t counter_ = 0;
  bool reported_ = false;
};
