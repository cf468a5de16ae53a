// The levels the bot is asked to play, checked against the levels file of the data folder.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

// Every level of the episode, or of every episode; empty with a message when the episode
// does not exist or the levels file cannot be read.
std::vector<std::pair<int, int>> LevelsToPlay(std::optional<int> episode, std::string& error);

}  // namespace app
