// When to draw and present: no sooner than a display refresh (or 1/60 s where nothing waits
// for the retrace) after the last frame, and less often while frames cost so much that the
// logic ticks would fall behind: the pause between frames is kept at least three times what
// a frame takes, down to 20 frames a second. Times are milliseconds of one clock.
#pragma once
#include <cstdint>

class FramePacer {
 public:
  static constexpr uint32_t kFastestMs = 17;   // at most 60 frames a second
  static constexpr uint32_t kTickMs = 12;      // faster shows nothing new: 80 ticks a second
  static constexpr uint32_t kSlowestMs = 50;   // 20 frames a second
  static constexpr uint32_t kCostShare = 4;    // a frame and three times its cost make the pause

  // The display's refresh rate when presents wait for it (at most one frame a refresh, and
  // no more than the ticks); 0 or less: no retrace to wait for, at most 60 a second.
  void SetRefreshRate(int hz);
  // Whether a frame may be drawn at now.
  bool Due(uint32_t now) const;
  // Milliseconds from now until a frame may be drawn (0: now).
  uint32_t MillisecondsUntilDue(uint32_t now) const;
  // A frame was drawn and presented between start and end.
  void Drawn(uint32_t start, uint32_t end);
  // The pause between frames at present.
  uint32_t IntervalMs() const;
  float AverageCostMs() const { return cost_; }

 private:
  uint32_t fastest_ = kFastestMs;
  bool any_ = false;
  uint32_t last_ = 0;
  float cost_ = 0.0f;
};
