// Whether a level named on the command line exists in the shipped levels file.
#pragma once
#include <string>

namespace app {

// Reads the levels file named by the shipped main file in the current (data) folder. Empty
// when episode-level exists; else the message, e.g. "no level 11-1 (episodes 1–10; episode 1
// has levels 1–8)".
std::string CheckLevelExists(int episode, int level);

}  // namespace app
