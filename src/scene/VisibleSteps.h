// Ambient motion shown in steps the eye sees: a turn shown in steps that move the sprite's
// far end by a whole pixel, a position in whole pixels. A value that drifts by a fraction of
// a pixel a tick then changes what is drawn only every few ticks.
#pragma once
#include <cmath>

// The angle rounded to steps of one pixel at the given distance from the turning point.
inline float VisibleAngle(float angle, float reach) {
  if (!(reach > 1.0f)) return angle;
  const float step = 1.0f / reach;
  return std::round(angle / step) * step;
}

inline float WholePixel(float v) { return std::round(v); }
