// The users file: the start-up load, the player list, every record, then a save of the
// current player, which must read back as it was written.
#include <cstdio>
#include <cstdlib>

#include "config/GameConfig.h"
#include "support/FuzzSupport.h"
#include "support/IniChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzsupport;
  Prepare();
  const EndOfInput end;
  const std::string text = Text(data, size);
  CheckIniRoundTrip(text);
  Put("user/vm_game.ini", kMainFile);
  Put("user/vm_levels.ini", kLevelsFile);
  Put("user/vm_users.ini", text);
  ResetGameState();
  ReadConfigurationLikeTheGame();
  GameConfig& config = Config();
  if (!config.loaded) return 0;
  config.LoadCurrentPlayer();
  const PlayerRecord before = config.player;
  if (!config.SaveProgress()) return 0;
  config.LoadCurrentPlayer();
  const PlayerRecord& after = config.player;
  // A save that does not read back loses the player's progress.
  const auto expect = [](bool same, const char* what) {
    if (same) return;
    std::fprintf(stderr, "saved %s does not read back\n", what);
    std::abort();
  };
  expect(before.score == after.score, "score");
  expect(before.money == after.money, "money");
  expect(before.lives == after.lives, "lives");
  expect(before.gameSession == after.gameSession, "game session");
  expect(before.levelSession == after.levelSession, "level session");
  expect(before.lastEpisode == after.lastEpisode && before.lastLevel == after.lastLevel, "level");
  expect(before.bonusStatus == after.bonusStatus, "bonus status");
  expect(before.medals == after.medals, "medals");
  expect(before.wornItems == after.wornItems, "worn items");
  expect(before.name == after.name, "name");
  config.ApplyPlayerList({PlayerListEntry{"Cleo", -1}, PlayerListEntry{before.name, config.currentPlayer}}, 1);
  config.ListPlayers();
  return 0;
}
