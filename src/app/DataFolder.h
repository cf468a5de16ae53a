// Finding the game's data folder, checking it, and making it the working directory.
#pragma once
#include <string>

namespace app {

// The first of: the --data option, $VELLOMIR_DATA, the share folder beside the program
// (an installed or moved prefix), the build tree's data, the share folder of the configured
// prefix, that holds "vm_game.ini". Empty when none does.
std::string FindDataFolder(const std::string& option);
// Every folder FindDataFolder looks at, in order (for --help).
std::string DataFolderCandidates(const std::string& option);

// What is wrong with the data folder dir, naming the file and the folder; empty when the
// files the game cannot start without are there and readable and the folder belongs to
// this version of the game. Optional files (a sound, a tip) are not checked.
std::string CheckDataFolder(const std::string& dir);

// The file in a data folder that names the version of the game it was made for.
inline constexpr const char* kDataVersionFile = "vellomir-data.version";

}  // namespace app
