// The players of this installation, read before the game starts (for --list-players and
// --player) without writing anything.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/Options.h"

namespace app {

struct InstallationPlayers {
  std::vector<std::string> names;  // in the users file's order
  int32_t current = -1;            // the last active player, -1 when there is none
};

// Reads the users file named by the settings of the per-user folder (or, before the first
// start, of the data folder, which must be the working directory). A missing file has no
// players.
InstallationPlayers ReadInstallationPlayers(const Options& options);

// The names, one a line, the current one marked with "* ".
std::string PlayerListText(const InstallationPlayers& players);

// The index of the player called name, -1 when there is none.
int32_t FindPlayer(const InstallationPlayers& players, const std::string& name);

}  // namespace app
