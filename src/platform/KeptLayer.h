// What the device's kept layer holds for the frame skipper: the first Split() draws of the
// frame composed, on the tiles marked as held. A damaged area in which nothing below the
// split changed then starts from a copy of the layer and draws only what lies above it,
// instead of blending every layer underneath again (the background, the water, the border).
//
// The split is chosen from the frame's changes: for each candidate (the lowest changed draw
// of some damaged tile) the work saved on the tiles whose changes all lie above it, less the
// copies into the layer on the others. It moves only to a clearly better one, since moving it
// loses what the layer holds, and is not given up for frames it does not help.
#pragma once
#include <array>
#include <limits>
#include <vector>

#include "platform/FrameTiles.h"

namespace platform {

class KeptLayer {
 public:
  static constexpr int kUnchanged = std::numeric_limits<int>::max();
  using TileValues = std::array<int, tiles::kTileCount>;

  int Split() const { return split_; }
  // The layer holds nothing anywhere (what it held no longer matches the frame's draws).
  void Forget() { held_.fill(false); }
  bool Holds(const ClipRect& area) const;
  void Kept(const ClipRect& area);

  // The choice for a frame: the lowest changed draw of each tile (kUnchanged where nothing
  // changed), then every quad or triangle of every draw in order, then the decision.
  void BeginChoice(const TileValues& lowest);
  void Reach(int draw, bool triangles, const ClipRect& bounds);
  void EndChoice();

 private:
  static constexpr size_t kMostCandidates = 15;
  // Rough costs per tile, in units of one plain copy of its pixels.
  static constexpr int kQuadDrawCost = 2;
  static constexpr int kTriangleDrawCost = 3;
  static constexpr int kRestoreCost = 2;
  static constexpr int kKeepCost = 1;
  // A new split must save this much more (and a quarter more) than the present one.
  static constexpr long kSwitchMargin = 32;

  long NetSaving(size_t candidate) const;

  int split_ = 0;  // 0: the layer is not used
  std::array<bool, tiles::kTileCount> held_{};
  // The choice being made.
  const TileValues* lowest_ = nullptr;
  std::vector<int> candidates_;  // ascending
  std::array<int, tiles::kTileCount> lastDraw_{};
  // Per tile, the cost of the draws reaching it between consecutive candidates.
  std::vector<std::array<int, kMostCandidates + 1>> work_;
};

}  // namespace platform
