// Finding the game's data folder and making it the working directory.
#pragma once
#include <string>

namespace app {

// The first of: the --data option, $VELLOMIR_DATA, the build tree's data, the installed
// share folder, that holds "vm_game.ini". Empty when none does.
std::string FindDataFolder(const std::string& option);
// Every folder FindDataFolder looks at, in order (for --help).
std::string DataFolderCandidates(const std::string& option);

}  // namespace app
