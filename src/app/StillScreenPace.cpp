// The pace of a still screen's frames, and what counts as the player doing something.
#include "app/StillScreenPace.h"

#include "framework/InputEvents.h"
#include "framework/InputHook.h"

namespace app {

void StillScreenPace::Ticked(bool still, bool beat, bool input) {
  if (!still || input || !wasStill_) {
    due_ = true;
    beats_ = 0;
  } else if (beat && ++beats_ >= kBeatsPerFrame) {
    due_ = true;
    beats_ = 0;
  }
  wasStill_ = still;
}

bool PlayerActivity::Changed() {
  const MouseState& m = Mouse();
  const uint32_t posted = InputEventsPosted();
  const bool changed =
      !any_ || m.x != x_ || m.y != y_ || m.leftDown != left_ || m.rightDown != right_ || posted != posted_;
  any_ = true;
  x_ = m.x;
  y_ = m.y;
  left_ = m.leftDown;
  right_ = m.rightDown;
  posted_ = posted;
  return changed;
}

}  // namespace app
