// Button: a picture of three frames (normal, hovered, pressed) shown through its own slide
// show; ComplexButton: a main picture, an overlay and a flashing highlight.
#pragma once
#include <cstdint>

#include "ui/AbstractButton.h"

class FlashingSprite;
class PckResource;
class SlideShow;

class Button : public AbstractButton {
 public:
  Button(PckResource* picture, int32_t layer);
  Button(PckResource* picture, int32_t x, int32_t y, int32_t layer);
  // Kills the slide show, which deletes the sprite.
  ~Button() override;

  void ReleasedLook() override;
  void PressedLook() override;
  Sprite* GetSprite() override;
  void ShowLook(int32_t look) override;

  // Owners animate the button through it (moves, fades).
  SlideShow* Show() const { return show_; }
  PckResource* Picture() const { return picture_; }

 private:
  PckResource* picture_ = nullptr;
  SlideShow* show_ = nullptr;
};

class ComplexButton : public AbstractButton {
 public:
  // The overlay is drawn three layers above the main picture, the highlight two.
  ComplexButton(PckResource* main, PckResource* overlay, PckResource* highlight, int32_t layer);
  ~ComplexButton() override;

  void ReleasedLook() override;
  void PressedLook() override;
  Sprite* GetSprite() override;
  void ShowLook(int32_t look) override;

  SlideShow* MainShow() const { return mainShow_; }
  SlideShow* OverlayShow() const { return overlayShow_; }
  FlashingSprite* Highlight() const { return highlight_; }

 private:
  // The highlight's slide show keeps flashing, so its frame is set on the sprite directly
  // instead of waiting behind the flash in the queue.
  void SetHighlightFrame(int32_t frame);

  PckResource* main_ = nullptr;
  PckResource* overlay_ = nullptr;
  PckResource* highlightPicture_ = nullptr;
  SlideShow* mainShow_ = nullptr;
  SlideShow* overlayShow_ = nullptr;
  FlashingSprite* highlight_ = nullptr;
};
