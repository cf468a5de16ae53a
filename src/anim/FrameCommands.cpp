// Frame runs over a PckSprite target; the picture setter skips unchanged frames.
#include "anim/FrameCommands.h"

#include <algorithm>
#include <cstdlib>

#include "scene/PckResource.h"
#include "scene/Sprite.h"

namespace {

// A picture without frames still counts as one frame, so the run stays a single tick.
int32_t LastFrame(const PckResource* picture) {
  return picture ? std::max(picture->FrameCount(), 1) - 1 : 0;
}

}  // namespace

SSC_FrameMorph::SSC_FrameMorph(PckResource* picture, int32_t fromFrame, int32_t toFrame)
    : picture_(picture), fromFrame_(fromFrame), toFrame_(toFrame) {
  duration_ = std::abs(fromFrame - toFrame) + 1;
}

void SSC_FrameMorph::Apply(int32_t, int32_t) {
  if (auto* pck = dynamic_cast<PckSprite*>(target_))
    pck->SetPicture(picture_, Interpolate(fromFrame_, toFrame_));
}

SSC_Forward::SSC_Forward(PckResource* picture) : SSC_FrameMorph(picture, 0, LastFrame(picture)) {}

SSC_Backward::SSC_Backward(PckResource* picture) : SSC_FrameMorph(picture, LastFrame(picture), 0) {}
