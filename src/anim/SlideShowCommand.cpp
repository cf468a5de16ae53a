// The command bases: the long command's step counter and the interpolation it offers.
#include "anim/SlideShowCommand.h"

// Deletion tells the holder first, so a slide show drops the command from its queue or current
// slot instead of keeping a dangling pointer.
SlideShowCommand::~SlideShowCommand() {
  if (holder_) holder_->Forget(this);
}

void SlideShowCommand::Stop() {}

void SlideShowLongCommand::Update() {
  // Step 0 means stopped or not started, and duration + 1 means finished, so later ticks neither
  // apply nor notify again.
  if (step_ < 1 || step_ > duration_) return;
  Apply(step_, duration_);
  step_ += 1;
  if (step_ > duration_) Notify(0, 0, 0);
}

bool SlideShowLongCommand::Start() {
  Wake();
  step_ = 1;
  Prepare();
  return false;
}

void SlideShowLongCommand::Stop() {
  step_ = 0;
}

void SlideShowLongCommand::Prepare() {}

int32_t SlideShowLongCommand::Interpolate(int32_t from, int32_t to) const {
  // A single step would otherwise divide by zero below.
  if (duration_ == 1) return from;
  const int64_t span = static_cast<int64_t>(to) - from;
  // From 0 to 10 over 5 steps gives 0, 2, 5, 7, 10.
  return static_cast<int32_t>(from + span * (step_ - 1) / (duration_ - 1));
}
