// Group: keeps a widget's sprites together in one group sprite and slides the whole widget
// in from above the screen and out again through one slide show.
#pragma once
#include <cstdint>

#include "scene/GroupSprite.h"

class SlideShow;

// The messages the group slide show posts when a slide has ended: (0, 3, 0) after SlideIn,
// (0, 5, code) after SlideOut.
constexpr int32_t kSlideInDone = 3;
constexpr int32_t kSlideOutDone = 5;

class Group {
 public:
  Group();
  // Stops and kills the slide show first, so that nothing moves the sprite once it is gone.
  ~Group();
  Group(const Group&) = delete;
  Group& operator=(const Group&) = delete;

  // From just above the top edge down to (left, top) in 16 ticks.
  void SlideIn();
  // Up above the screen in 16 ticks; the message carries the code.
  void SlideOut(int32_t code);

  GroupSprite& Sprites() { return groupSprite_; }
  SlideShow* GroupShow() const { return groupShow_; }
  int32_t Left() const { return left_; }
  int32_t Top() const { return top_; }
  int32_t Right() const { return right_; }
  int32_t Bottom() const { return bottom_; }

 protected:
  void SetRect(int32_t left, int32_t top, int32_t right, int32_t bottom);

  int32_t left_ = 0;
  int32_t top_ = 0;
  int32_t right_ = 0;
  int32_t bottom_ = 0;

 private:
  SlideShow* groupShow_ = nullptr;
  GroupSprite groupSprite_{0, 0};
};
