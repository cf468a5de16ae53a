// Reading the map file and the arrow's place and angle.
#include "progress/MapConfig.h"

#include <algorithm>
#include <cstdint>
#include <cmath>

#include "config/FileSelection.h"
#include "framework/Files.h"
#include "framework/Settings.h"

namespace {
constexpr double kPi = 3.1415927;

std::string ZoneSection(int32_t n) { return FormatText("Zone-%d", n); }
std::string TextSection(int32_t n) { return FormatText("Text-%d", n); }
}  // namespace

bool LoadMapConfig(MapConfig& config) {
  // Clears what an earlier load left, since zones and lines are only appended below.
  config = MapConfig{};
  std::string mapFile;
  {
    // The inner block ends this selection before the map file is selected.
    FileSelection main(kMainSettingsFile, false);
    if (!main.Ok()) return false;
    mapFile = ReadText("Game", "IniMap", "");
  }
  // With no map file named, config stays empty and the result tells only whether the main file was
  // selected.
  if (mapFile.empty()) return SetSettingsFile(kMainSettingsFile, false);
  FileSelection map(mapFile, true);
  if (map.Ok()) {
    // A count of 1000 reads 256 zones, a negative one none.
    const int32_t zones = std::clamp(ReadInt("Map", "countZones", 0), 0, kMaxMapZones);
    for (int32_t n = 0; n < zones; ++n) {
      const std::string s = ZoneSection(n);
      MapZone z;
      // A zone without a section is still added, because ConnectedZone refers to zones by their
      // index.
      z.present = HasSection(s);
      z.ConnectedZoneDiff = ReadInt(s, "ConnectedZoneDiff", 0);
      // A missing key means zone 0, not "no connection"; that takes a value outside the list, such
      // as -1.
      z.ConnectedZone = ReadInt(s, "ConnectedZone", 0);
      z.ArrowDelta = ReadInt(s, "ArrowDelta", 50);
      z.BirdY = ReadInt(s, "BirdY", 0);
      z.BirdX = ReadInt(s, "BirdX", 0);
      z.Area = ReadInt(s, "Area", 0);
      z.GenieLand = ReadInt(s, "GenieLand", 0) != 0;
      z.FlagY = ReadInt(s, "FlagY", 0);
      z.FlagX = ReadInt(s, "FlagX", 0);
      z.Episode = ReadInt(s, "Episode", 0);
      config.zones.push_back(z);
    }
    const int32_t blocks = std::clamp(ReadInt("Map", "countText", 0), 0, kMaxMapLines);
    for (int32_t i = 0; i < blocks; ++i) {
      const std::string s = TextSection(i);
      const int32_t lines = std::clamp(ReadInt(s, "textlines", 0), 0, kMaxMapLines);
      const int32_t x = ReadInt(s, "textx", 0);
      const int32_t y = ReadInt(s, "texty", 0);
      // The limit of 64 holds for all blocks together, so a late block may be cut short or left
      // out.
      for (int32_t j = 0; j < lines && config.lines.size() < kMaxMapLines; ++j) {
        // A block placed at the very end of the integers keeps its lines there.
        const int64_t lineY = std::min<int64_t>(static_cast<int64_t>(y) + int64_t{kMapLineSpacing} * j, INT32_MAX);
        config.lines.push_back(
            {x, static_cast<int32_t>(lineY), ReadText(s, FormatText("textstring%d", j), "")});
      }
    }
    config.CastleX = ReadInt("Map", "CastleX", 0);
    config.CastleY = ReadInt("Map", "CastleY", 0);
  }
  // Runs for a missing map file too, so its result says nothing about whether the map was read.
  return map.Restore();
}

int32_t ClampArrowDelta(int32_t delta) { return std::clamp(delta, 0, 100); }

ArrowPlace ArrowBetween(const MapZone& own, const MapZone& connected, int32_t delta) {
  const double d = ClampArrowDelta(delta);
  ArrowPlace a;
  // Delta 25 between 100 and 300 gives (25 * 300 + 75 * 100) / 100 = 150. The sum is formed in
  // doubles, so large coordinates do not overflow.
  a.x = static_cast<int32_t>((d * connected.FlagX + (100.0 - d) * own.FlagX) / 100.0);
  a.y = static_cast<int32_t>((d * connected.FlagY + (100.0 - d) * own.FlagY) / 100.0);
  // In doubles: a damaged file may put flags at opposite ends of the integers.
  const double dy = static_cast<double>(own.FlagY) - connected.FlagY;
  const double dx = static_cast<double>(own.FlagX) - connected.FlagX;
  const double length = std::sqrt(dx * dx + dy * dy);
  // Two zones on one point have no direction: the arrow keeps its drawn one.
  double angle = length > 0.0 ? std::asin(dy / length) : 0.0;
  // The arcsine covers only directions to the right. A connected zone 30 left and 40 below gives
  // -0.927, mirrored here to 4.069.
  if (own.FlagY < connected.FlagY && connected.FlagX < own.FlagX) angle = kPi - angle;
  // For 30 left and 40 above, 0.927 becomes -4.069, the same direction as 2.214.
  if (connected.FlagY < own.FlagY && connected.FlagX < own.FlagX) angle = -kPi - angle;
  a.angle = static_cast<float>(angle);
  return a;
}
