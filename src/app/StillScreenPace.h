// While a tip waits for its click and the player does nothing, nothing on screen moves but the
// ambient motion (falling petals, glows, the water's glints). On the software device every
// frame of it costs a full compose of what changed, so such a still screen is drawn on every
// other ambient beat (about 13 frames a second) instead of on every beat: the motion keeps its
// steps and its speed, each shown frame two steps on. Anything the player does (the mouse
// moving, a button, a key) is drawn at once, as is the first frame of a still screen; the
// logic and its ticks are not touched.
#pragma once
#include <cstdint>

namespace app {

class StillScreenPace {
 public:
  static constexpr int kBeatsPerFrame = 2;

  // After a tick: whether the screen is still (a tip waits), whether the tick was an ambient
  // beat, and whether the player did anything since the last tick.
  void Ticked(bool still, bool beat, bool input);
  // Whether the scene the ticks left may be drawn now.
  bool Due() const { return due_; }
  void Drawn() { due_ = false; }

 private:
  bool due_ = true;
  bool wasStill_ = false;
  int beats_ = 0;
};

// What the player did, told by what changes: the mouse's place and buttons and the events
// posted from the window (keys, clicks on regions).
class PlayerActivity {
 public:
  // True when something changed since the last call.
  bool Changed();

 private:
  bool any_ = false;
  int32_t x_ = 0, y_ = 0;
  bool left_ = false, right_ = false;
  uint32_t posted_ = 0;
};

}  // namespace app
