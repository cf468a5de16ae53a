// The map file: one zone per episode (its flag point, the bird's place once finished, the
// arrow to the next zone), the caption lines, and the castle's corner; and the arrow's
// geometry between two zones.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct MapZone {
  int32_t Episode = 0;
  int32_t FlagX = 0, FlagY = 0;
  int32_t BirdX = 0, BirdY = 0;  // 0: that coordinate of the flag point
  int32_t ArrowDelta = 50;       // percent of the way to the connected zone
  bool GenieLand = false;
  int32_t ConnectedZone = 0;      // index in file order; outside the list: no connection
  int32_t ConnectedZoneDiff = 0;  // arrow while the marker travels: 0 outline, 1 red, 2 yellow
  int32_t Area = 0;
  // False when the file counts the zone but has no section for it; such a zone is not drawn
  // and nothing connects to it.
  bool present = true;
};

struct MapTextLine {
  int32_t x = 0;
  int32_t y = 0;
  std::string text;
};

struct MapConfig {
  std::vector<MapZone> zones;
  std::vector<MapTextLine> lines;
  int32_t CastleX = 0;
  int32_t CastleY = 0;
};

// More zones or caption lines than these in a file are taken for damage and left unread.
constexpr int32_t kMaxMapZones = 256;
constexpr int32_t kMaxMapLines = 64;
// Caption lines of one text block are this far apart.
constexpr int32_t kMapLineSpacing = 17;

// Reads the file named by IniMap in section Game of the main settings file and selects the
// main file again; false when that last selection failed. A missing file leaves the map
// empty (the castle at its default corner).
bool LoadMapConfig(MapConfig& config);

// The arrow between a zone and the one it connects to.
struct ArrowPlace {
  int32_t x = 0;
  int32_t y = 0;
  float angle = 0.0f;  // radians
};
// ArrowDelta clamped to 0..100.
int32_t ClampArrowDelta(int32_t delta);
ArrowPlace ArrowBetween(const MapZone& own, const MapZone& connected, int32_t delta);
