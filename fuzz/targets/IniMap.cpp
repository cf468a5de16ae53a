// The map file through the map screen's reader (copied from beside the program on first
// use), and every zone's arrow to the zone it connects to.
#include "platform/FileSystem.h"
#include "progress/MapConfig.h"
#include "support/FuzzSupport.h"
#include "support/IniChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzsupport;
  Prepare();
  const EndOfInput end;
  const std::string text = Text(data, size);
  CheckIniRoundTrip(text);
  Put("user/vm_game.ini", kMainFile);
  Put("vm_map.ini", text);
  platform::fs::RemoveFile(Scratch() + "user/vm_map.ini");
  ResetGameState();
  MapConfig map;
  LoadMapConfig(map);
  if (map.zones.size() > static_cast<size_t>(kMaxMapZones)) __builtin_trap();
  if (map.lines.size() > static_cast<size_t>(kMaxMapLines)) __builtin_trap();
  for (const MapZone& zone : map.zones) {
    const size_t to = static_cast<size_t>(zone.ConnectedZone);
    if (zone.ConnectedZone >= 0 && to < map.zones.size())
      (void)ArrowBetween(zone, map.zones[to], zone.ArrowDelta);
  }
  return 0;
}
