// Group: the slide-in and slide-out moves of a widget's group sprite.
#include "ui/Group.h"

#include "anim/InstantCommands.h"
#include "anim/MoveCommands.h"
#include "anim/SlideShow.h"

namespace {
constexpr int32_t kSlideTicks = 16;
// Sliding out goes a fifth further than the widget is high, so that no edge stays visible.
constexpr float kSlideOutFactor = 1.2f;
}  // namespace

Group::Group() : groupShow_(new SlideShow()) {
  groupShow_->SetTarget(&groupSprite_);
}

Group::~Group() {
  groupShow_->Stop();
  groupShow_->SetTarget(nullptr);
  groupShow_->Kill();
}

void Group::SetRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
}

void Group::SlideIn() {
  groupShow_->AddCommand(new SSC_Move(left_, top_ - bottom_ - 1));
  auto* down = new SSC_SpeedDownTo(left_, top_);
  SetDuration(down, kSlideTicks);
  groupShow_->AddCommand(down);
  groupShow_->AddCommand(new SSC_Msg(kSlideInDone, 0));
}

void Group::SlideOut(int32_t code) {
  const float above = static_cast<float>(top_ - bottom_ - 1) * kSlideOutFactor;
  auto* up = new SSC_SpeedDownTo(left_, static_cast<int32_t>(above));
  SetDuration(up, kSlideTicks);
  groupShow_->AddCommand(up);
  groupShow_->AddCommand(new SSC_Msg(kSlideOutDone, code));
}
