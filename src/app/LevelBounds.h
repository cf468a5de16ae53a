// The episodes and levels the shipped levels file holds, and whether a level named on the
// command line is one of them.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

// Each episode's count of levels (index 0 is episode 1), as the game reads the numbers.
struct LevelCounts {
  std::vector<int> levels;
  int Episodes() const { return static_cast<int>(levels.size()); }
  // 0 for an episode that does not exist.
  int LevelsOf(int episode) const {
    return episode >= 1 && episode <= Episodes() ? levels[static_cast<size_t>(episode - 1)] : 0;
  }
};

// Reads the levels file named by the shipped main file in the current (data) folder; empty
// with the message when it cannot be read.
std::optional<LevelCounts> ReadLevelCounts(std::string& error);

// Empty when episode-level exists; else the message, e.g. "no level 11-1 (episodes 1–10;
// episode 1 has levels 1–8)".
std::string CheckLevelExists(int episode, int level);

}  // namespace app
