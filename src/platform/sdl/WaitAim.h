// How a wait for a moment a fraction of a millisecond away is split between SDL's event wait
// and a plain sleep. SDL's wait takes whole milliseconds from the call, which falls anywhere
// inside a millisecond, and wakes a little late (0.2 ms as a rule, 1.3 ms at the 99th
// percentile, measured under Xvfb with SDL 2.26). A logic tick due in the millisecond that
// begins at the moment would often come in the one after, and lose its carry.
#pragma once
#include <chrono>

namespace platform::sdl {

// How late SDL's wait usually wakes; a wait that would end later than the aimed
// millisecond's end less this is cut short and finished by a plain sleep.
inline constexpr std::chrono::microseconds kSdlWaitLateness{400};

struct WaitAim {
  int sdlMs = 0;           // SDL's event wait, whole milliseconds (0: none)
  bool sleepRest = false;  // then sleep to the moment itself
};

// The split for a moment `left` from now (more than zero): SDL's wait alone when the whole
// milliseconds that reach the moment, and SDL's lateness, still end inside the millisecond
// that begins at the moment; else one millisecond less of SDL's wait and a sleep for the rest.
inline WaitAim AimWait(std::chrono::nanoseconds left) {
  using std::chrono::milliseconds;
  const milliseconds whole = std::chrono::ceil<milliseconds>(left);
  if (whole - left + kSdlWaitLateness < milliseconds(1)) return {static_cast<int>(whole.count()), false};
  return {static_cast<int>(whole.count()) - 1, true};
}

}  // namespace platform::sdl
