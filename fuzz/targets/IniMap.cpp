// The map file through the settings reads its keys are made with: the zones and texts it
// counts (as far as the map shows them), each key as number or text.
#include <algorithm>

#include "framework/Files.h"
#include "platform/FileSystem.h"
#include "framework/Settings.h"
#include "support/FuzzSupport.h"
#include "support/IniChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzsupport;
  Prepare();
  const std::string text = Text(data, size);
  CheckIniRoundTrip(text);
  Put("user/vm_game.ini", kMainFile);
  Put("vm_map.ini", text);
  platform::fs::RemoveFile(Scratch() + "user/vm_map.ini");
  ResetGameState();
  if (!SetSettingsFile(ReadText("Game", "IniMap", ""), true)) return 0;
  const int zones = std::clamp(ReadInt("Map", "countZones", 0), 0, 64);
  const int texts = std::clamp(ReadInt("Map", "countText", 0), 0, 64);
  ReadInt("Map", "CastleX", 0);
  ReadInt("Map", "CastleY", 0);
  for (int z = 0; z < zones; ++z) {
    const std::string s = FormatText("Zone-%d", z);
    for (const char* key : {"Episode", "FlagX", "FlagY", "BirdX", "BirdY", "ArrowDelta",
                            "GenieLand", "ConnectedZone", "ConnectedZoneDiff", "Area"})
      ReadInt(s, key, 0);
    ReadSection(s);
  }
  for (int t = 0; t < texts; ++t) {
    const std::string s = FormatText("Text-%d", t);
    const int lines = std::clamp(ReadInt(s, "textlines", 0), 0, 32);
    ReadInt(s, "textx", 0);
    ReadInt(s, "texty", 0);
    for (int j = 0; j < lines; ++j) ReadText(s, FormatText("textstring%d", j), "");
  }
  return 0;
}
