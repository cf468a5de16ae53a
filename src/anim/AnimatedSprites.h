// Two small actors that animate a picture forever through their own slide show:
// FlashingSprite fades it in and out, RepeateSprite runs its frames over and over.
#pragma once
#include <cstdint>

#include "framework/Actor.h"

class PckResource;
class SlideShow;

class FlashingSprite : public Actor {
 public:
  FlashingSprite(PckResource* picture, int32_t x, int32_t y, int32_t period);
  // Kills the slide show, which deletes the sprite with it.
  ~FlashingSprite() override;
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  SlideShow* Show() const { return show_; }

 private:
  void QueueFlash();

  SlideShow* show_ = nullptr;
  PckResource* picture_ = nullptr;
  int32_t period_ = 0;
};

class RepeateSprite : public Actor {
 public:
  RepeateSprite(PckResource* picture, int32_t x, int32_t y, int32_t period);
  ~RepeateSprite() override;
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  SlideShow* Show() const { return show_; }

 private:
  SlideShow* show_ = nullptr;
  PckResource* picture_ = nullptr;
  int32_t period_ = 0;
};
