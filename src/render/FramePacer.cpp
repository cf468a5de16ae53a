// The frame pacer's arithmetic.
#include "render/FramePacer.h"

#include <algorithm>

namespace {
// Weight of the newest frame in the average cost: a few slow frames slow the pace, one does not.
constexpr float kCostWeight = 0.2f;
}  // namespace

void FramePacer::SetRefreshRate(int hz) {
  fastest_ = hz > 0 ? std::max<uint32_t>(kTickMs, (1000u + static_cast<uint32_t>(hz) - 1) / static_cast<uint32_t>(hz))
                   : kFastestMs;
}

uint32_t FramePacer::IntervalMs() const {
  const auto byCost = static_cast<uint32_t>(cost_ * static_cast<float>(kCostShare));
  return std::clamp(byCost, fastest_, kSlowestMs);
}

bool FramePacer::Due(uint32_t now) const { return !any_ || now - last_ >= IntervalMs(); }

uint32_t FramePacer::MillisecondsUntilDue(uint32_t now) const {
  if (Due(now)) return 0;
  return IntervalMs() - (now - last_);
}

void FramePacer::Drawn(uint32_t start, uint32_t end) {
  const auto cost = static_cast<float>(end - start);
  cost_ = any_ ? cost_ + kCostWeight * (cost - cost_) : cost;
  any_ = true;
  last_ = start;
}
