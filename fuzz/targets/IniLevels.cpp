// The levels file: copied from beside the program on first use, then every episode and
// level read as the game reaches them.
#include "platform/FileSystem.h"
#include "support/FuzzSupport.h"
#include "support/IniChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzsupport;
  Prepare();
  const EndOfInput end;
  const std::string text = Text(data, size);
  CheckIniRoundTrip(text);
  Put("user/vm_game.ini", kMainFile);
  Put("user/vm_users.ini", kUsersFile);
  // The per-user copy is made from this one at the first read.
  Put("vm_levels.ini", text);
  platform::fs::RemoveFile(Scratch() + "user/vm_levels.ini");
  ResetGameState();
  ReadConfigurationLikeTheGame();
  return 0;
}
