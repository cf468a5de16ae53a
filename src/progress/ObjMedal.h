// One medal of the statistics screen: its picture, shown when owned, and the award: the
// picture shrinks in from four times its size while fading in, then the medal effect bursts
// at its centre with the "medal" sound, and 80 ticks later the award has finished.
#pragma once
#include <cstdint>

#include "framework/Actor.h"

class SlideShow;
class SlideShowFX;

class ObjMedal : public Actor {
 public:
  // Medal 0..8 on the given layer; shown at once when owned.
  ObjMedal(int32_t medal, int32_t layer, bool owned);
  ~ObjMedal() override;

  int32_t OnMouse(int32_t event, int32_t regionId) override;
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  void Award();
  // Ends a running award at once: the picture stays shown, the effect stops.
  void StopAward();
  void SetAlpha(int32_t alpha);

  int32_t Medal() const { return medal_; }
  bool Shown() const { return shown_; }
  bool Awarding() const { return awarding_; }
  bool AwardFinished() const { return finished_; }
  SlideShow& Picture() { return *picture_; }

 private:
  SlideShow* picture_ = nullptr;
  SlideShowFX* effect_ = nullptr;
  SlideShow* spare_ = nullptr;  // the wait after the burst
  int32_t medal_ = 0;
  bool shown_ = false;
  bool awarding_ = false;
  bool finished_ = false;
};
