// Curve lookup: linear interpolation between keys, searched onward from the last key found.
#include <cstddef>

#include "particles/EmitterDefinition.h"

namespace {

// Index of the first key whose time is greater than t, or the key count when none is.
template <typename Key>
size_t FindAfter(const std::vector<Key>& keys, float t, uint16_t& cursor) {
  size_t i = cursor < keys.size() ? cursor : 0;
  if (i > 0 && keys[i - 1].time > t) i = 0;
  while (i < keys.size() && keys[i].time <= t) ++i;
  cursor = static_cast<uint16_t>(i < 0xFFFF ? i : 0);
  return i;
}

// Weight of key b against key a at t.
template <typename Key>
float Weight(const Key& a, const Key& b, float t) {
  const float span = b.time - a.time;
  return span > 0.0f ? (t - a.time) / span : 0.0f;
}

}  // namespace

float Curve::Value(float t, uint16_t& cursor) const {
  if (keys.empty()) return 0.0f;
  if (keys.size() == 1) return keys[0].value;
  const size_t i = FindAfter(keys, t, cursor);
  if (i == 0) return keys[0].value;
  if (i == keys.size()) return keys.back().value;
  const CurveKey& a = keys[i - 1];
  const CurveKey& b = keys[i];
  return a.value + (b.value - a.value) * Weight(a, b, t);
}

void ColourCurve::Value(float t, uint16_t& cursor, float out[4]) const {
  if (keys.empty()) {
    out[0] = out[1] = out[2] = out[3] = 0.0f;
    return;
  }
  size_t i = keys.size() == 1 ? 1 : FindAfter(keys, t, cursor);
  const ColourKey& b = keys[i == keys.size() ? i - 1 : i];
  const ColourKey& a = keys[i == 0 ? 0 : i - 1];
  const float w = (i == 0 || i == keys.size()) ? 0.0f : Weight(a, b, t);
  out[0] = a.red + (b.red - a.red) * w;
  out[1] = a.green + (b.green - a.green) * w;
  out[2] = a.blue + (b.blue - a.blue) * w;
  out[3] = a.alpha + (b.alpha - a.alpha) * w;
}
