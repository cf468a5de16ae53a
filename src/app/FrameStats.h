// A line of frame statistics a second on standard error (--frame-stats): ticks, frames drawn
// and presented, pixels presented and the process's CPU time, for scripts/measure.sh.
#pragma once
#include <cstdint>

namespace app {

void EnableFrameStats(bool on);
// Called once a pass of the main loop; prints when a second has passed since the last line.
void ReportFrameStats();

}  // namespace app
