// The levels the bot plays, from the data folder's levels file.
#include "app/BotLevels.h"

#include "app/LevelBounds.h"

namespace app {

std::vector<std::pair<int, int>> LevelsToPlay(std::optional<int> episode, std::string& error) {
  const std::optional<LevelCounts> counts = ReadLevelCounts(error);
  if (!counts) return {};
  const int episodes = counts->Episodes();
  // Episodes count from 1, so 0 is refused just like a number past the last one.
  if (episode && (*episode < 1 || *episode > episodes)) {
    error = "no episode " + std::to_string(*episode) + " (episodes 1-" + std::to_string(episodes) + ")";
    return {};
  }
  std::vector<std::pair<int, int>> out;
  // A given episode sets both bounds, so the loop runs once: episode 2 with three levels yields
  // (2,1), (2,2), (2,3).
  for (int e = episode.value_or(1); e <= (episode ? *episode : episodes); ++e)
    for (int l = 1; l <= counts->LevelsOf(e); ++l) out.emplace_back(e, l);
  return out;
}

}  // namespace app
