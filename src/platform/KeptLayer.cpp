// Choosing the split of the kept layer and keeping track of where it holds it.
#include "platform/KeptLayer.h"

#include <algorithm>

namespace platform {

using tiles::TileIndex;

bool KeptLayer::Holds(const ClipRect& area) const {
  const tiles::TileSpan s = tiles::TilesInside(area);
  if (s.Empty()) return false;
  for (int y = s.y0; y <= s.y1; ++y)
    for (int x = s.x0; x <= s.x1; ++x)
      if (!held_[TileIndex(x, y)]) return false;
  return true;
}

void KeptLayer::Kept(const ClipRect& area) {
  const tiles::TileSpan s = tiles::TilesInside(area);
  for (int y = s.y0; y <= s.y1; ++y)
    for (int x = s.x0; x <= s.x1; ++x) held_[TileIndex(x, y)] = true;
}

void KeptLayer::BeginChoice(const TileValues& lowest) {
  lowest_ = &lowest;
  candidates_.clear();
  for (int value : lowest)
    if (value != kUnchanged && value > 0) candidates_.push_back(value);
  if (split_ > 0) candidates_.push_back(split_);
  std::sort(candidates_.begin(), candidates_.end());
  candidates_.erase(std::unique(candidates_.begin(), candidates_.end()), candidates_.end());
  if (candidates_.size() > kMostCandidates) {
    // The lowest ones and the present split.
    candidates_.resize(kMostCandidates - 1);
    if (split_ > 0 && split_ > candidates_.back()) candidates_.push_back(split_);
  }
  lastDraw_.fill(-1);
  work_.assign(tiles::kTileCount, {});
}

void KeptLayer::Reach(int draw, bool triangles, const ClipRect& bounds) {
  if (!lowest_ || candidates_.empty()) return;
  const tiles::TileSpan s = tiles::TilesTouched(bounds);
  if (s.Empty()) return;
  // Counted towards every candidate above the draw.
  const size_t slot = static_cast<size_t>(std::upper_bound(candidates_.begin(), candidates_.end(), draw) -
                                          candidates_.begin());
  if (slot >= candidates_.size()) return;
  const int cost = triangles ? kTriangleDrawCost : kQuadDrawCost;
  for (int y = s.y0; y <= s.y1; ++y)
    for (int x = s.x0; x <= s.x1; ++x) {
      const size_t t = TileIndex(x, y);
      if ((*lowest_)[t] == kUnchanged || lastDraw_[t] == draw) continue;
      lastDraw_[t] = draw;
      work_[t][slot] += cost;
    }
}

long KeptLayer::NetSaving(size_t candidate) const {
  const int split = candidates_[candidate];
  long net = 0;
  for (size_t t = 0; t < work_.size(); ++t) {
    const int lowest = (*lowest_)[t];
    if (lowest == kUnchanged) continue;
    if (lowest < split) {
      net -= kKeepCost;
      continue;
    }
    long below = 0;
    for (size_t slot = 0; slot <= candidate; ++slot) below += work_[t][slot];
    net += below - kRestoreCost;
  }
  return net;
}

void KeptLayer::EndChoice() {
  if (!lowest_) return;
  long best = 0, present = 0;
  int chosen = 0;
  for (size_t c = 0; c < candidates_.size(); ++c) {
    const long net = NetSaving(c);
    if (candidates_[c] == split_) present = net;
    if (net > best) {
      best = net;
      chosen = candidates_[c];
    }
  }
  lowest_ = nullptr;
  // A frame whose changes lie below the split gains nothing from it, but the next ones may:
  // the split is not given up for it, only moved to a clearly better one.
  if (chosen == 0 || chosen == split_ || best <= present + kSwitchMargin || best * 4 <= present * 5) return;
  split_ = chosen;
  Forget();
}

}  // namespace platform
