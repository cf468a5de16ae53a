// Slider: a knob dragged along a track, with a plus and a minus button, for a value 0-100.
#pragma once
#include <cstdint>

#include "ui/AbstractButton.h"

class Button;
class PckResource;
class SlideShow;

class Slider : public AbstractButton {
 public:
  // The track's and the knob's vertical centre is y; the buttons stand at the track's ends.
  Slider(PckResource* knob, PckResource* track, PckResource* plus, PckResource* minus, int32_t x,
         int32_t y, int32_t layer);
  ~Slider() override;

  int32_t OnMouse(int32_t event, int32_t regionId) override;
  // While the knob is dragged, the value follows the mouse every tick.
  void Update() override;
  // The plus button adds 10, the minus button takes 10 away.
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  Sprite* GetSprite() override;
  void ShowLook(int32_t look) override;

  // Clamps to 0..100, moves the knob and notifies the parent (0, 0, 0).
  void SetValue(int32_t value);
  int32_t Value() const { return value_; }

  // Adjusters for pictures whose usable track is narrower than the track picture: the
  // track starts a pixels further right and ends b pixels earlier.
  void AdjustTrack(int32_t a, int32_t b);
  void ShiftKnobY(int32_t a);
  void MovePlus(int32_t dx, int32_t dy);
  void MoveMinus(int32_t dx, int32_t dy);

  Button* Plus() const { return plus_; }
  Button* Minus() const { return minus_; }
  SlideShow* KnobShow() const { return knobShow_; }
  SlideShow* TrackShow() const { return trackShow_; }
  int32_t TrackLeft() const { return trackLeft_; }
  int32_t TrackLength() const { return trackLength_; }
  int32_t KnobY() const { return knobY_; }

 private:
  void SetKnobFrame(int32_t frame);
  static void MoveButton(Button* button, int32_t dx, int32_t dy);

  PckResource* knob_ = nullptr;
  SlideShow* knobShow_ = nullptr;
  SlideShow* trackShow_ = nullptr;
  Button* plus_ = nullptr;
  Button* minus_ = nullptr;
  int32_t value_ = 0;
  int32_t trackLeft_ = 0;
  int32_t knobY_ = 0;
  int32_t trackLength_ = 0;
  int32_t halfKnob_ = 0;
};
