// HelpShootAnim: the right-click demonstration. The gun's copy at (120, 220) holds a violet
// and a blue stone; the mouse beside it presses its right button for 40 ticks, the stones
// change places, and after 80 ticks the loop begins again.
#pragma once
#include <cstdint>

#include "framework/Actor.h"

class HelpShoot;
class SlideShow;
class TextLabel;

class HelpShootAnim : public Actor {
 public:
  HelpShootAnim();
  ~HelpShootAnim() override;

  // 0 from the mouse: exchange the stones; 1: the loop again.
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  HelpShoot& Shoot() { return *shoot_; }
  SlideShow& Mouse() { return *mouse_; }
  int32_t Loops() const { return loops_; }

 private:
  void QueueLoop();

  HelpShoot* shoot_ = nullptr;
  TextLabel* labels_[2] = {nullptr, nullptr};
  SlideShow* mouse_ = nullptr;
  int32_t loops_ = 0;
};
