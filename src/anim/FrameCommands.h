// Long commands that flip through the frames of a picture, one frame per tick.
#pragma once
#include <cstdint>

#include "anim/SlideShowCommand.h"

class PckResource;

// Shows every frame from fromFrame to toFrame (either direction) for one tick each.
class SSC_FrameMorph : public SlideShowLongCommand {
 public:
  SSC_FrameMorph(PckResource* picture, int32_t fromFrame, int32_t toFrame);
  void Apply(int32_t step, int32_t duration) override;

 private:
  PckResource* picture_ = nullptr;
  int32_t fromFrame_ = 0;
  int32_t toFrame_ = 0;
};

// All frames, first to last.
class SSC_Forward : public SSC_FrameMorph {
 public:
  explicit SSC_Forward(PckResource* picture);
};

// All frames, last to first.
class SSC_Backward : public SSC_FrameMorph {
 public:
  explicit SSC_Backward(PckResource* picture);
};
