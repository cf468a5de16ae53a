// ButtonFlag: a check box. A release over it toggles the state, and the box runs through
// every frame of its picture towards its last (checked) or first (clear) frame.
#pragma once
#include <cstdint>

#include "ui/AbstractButton.h"

class PckResource;
class SlideShow;

class ButtonFlag : public AbstractButton {
 public:
  ButtonFlag(PckResource* picture, bool checked, int32_t layer);
  ~ButtonFlag() override;

  // Only a left button release inside an enabled box counts; notifies (0, 0, 0).
  int32_t OnMouse(int32_t event, int32_t regionId) override;
  Sprite* GetSprite() override;
  // Ignores the look: queues the frame run of the current state.
  void ShowLook(int32_t look) override;

  bool IsChecked() const { return checked_; }
  SlideShow* Show() const { return show_; }

 private:
  PckResource* picture_ = nullptr;
  SlideShow* show_ = nullptr;
  bool checked_ = false;
};
