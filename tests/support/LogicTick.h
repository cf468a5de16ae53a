// One logic tick as the frame step runs it, for fixtures that drive actors without the loop:
// merge the newborn, update every live actor, merge again, sweep the killed.
#pragma once
#include "framework/Actor.h"

namespace testsupport {

inline void LogicTick(int n = 1) {
  for (int i = 0; i < n; ++i) {
    MergeNewborn();
    UpdatePass();
    MergeNewborn();
    Sweep();
  }
}

}  // namespace testsupport
