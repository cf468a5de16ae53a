// The ten background sets of the play screen: the look of each season's scene, its water
// overlay and its rim decoration, in the order of the episode key.
#pragma once
#include <cairo.h>
#include <cstdint>

namespace assetgen {

enum class SkyExtra { Sun, LowSun, Night, Aurora, Haze, Rain, Embers };
enum class Land { Hills, Rocks, Sea, Cave };
enum class Trim { Leaves, Ember, Vines, Frost, Birch, Drift, Fruit, Blossom, Moss, Icicles };

struct PlaySet {
  const char* name;
  const char* skyTop;
  const char* skyLow;
  SkyExtra extra;
  Land land;
  const char* far;      // far hills
  const char* mid;      // middle hills
  const char* ground;   // near ground
  int treeKind;         // draw::TreeKind
  const char* leaves;   // foliage
  bool snow;
  const char* calm;     // tint of the calm field area
  const char* glint;    // water overlay highlights
  Trim trim;            // border decoration
  const char* strip;    // ground strip colour
  const char* accent;   // leaves, blossoms, fruit of the border
  uint32_t seed;
};

extern const PlaySet kPlaySets[10];

// The post on the left where the row ropes are tied. It is painted into the background, below
// the stones, so that the stones of column 0 hang whole in front of it.
void DrawPost(cairo_t* cr, const PlaySet& s);

}  // namespace assetgen
