// The main settings file through the start-up reads, the localisation it names and a
// rewrite of one key as the options menu makes it.
#include "framework/IniFile.h"
#include "framework/Settings.h"
#include "scene/Localisation.h"
#include "support/FuzzSupport.h"
#include "support/IniChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzsupport;
  Prepare();
  const EndOfInput end;
  const std::string text = Text(data, size);
  fuzzsupport::CheckIniRoundTrip(text);
  // The levels and users files it names may be created or copied: keep them in the scratch.
  const IniFile ini = IniFile::Parse(text);
  for (const char* key : {"IniLevels", "IniUsers"}) {
    const auto name = ini.Get("Game", key);
    if (name && LeavesScratch(*name)) return 0;
  }
  Put("user/vm_game.ini", text);
  Put("user/vm_levels.ini", kLevelsFile);
  Put("user/vm_users.ini", kUsersFile);
  Put("vm_texts.loc", "title Vellomir\nok OK\n");
  ResetGameState();
  LoadLocalisationFromSettings();
  ReadConfigurationLikeTheGame();
  if (WriteText("Game", "Fullscreen", "1")) {
    ClearSettingsCache();
    if (ReadText("Game", "Fullscreen", "") != "1") __builtin_trap();
  }
  return 0;
}
