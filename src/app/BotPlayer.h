// The bot: plays levels of the real game, the way a player's clicks would, with the fixed
// strategy of BotStrategy.h, and prints one JSON line per level played:
//   {"bot":"level","level":"E-L","seed":N,"won":true,"livesLost":0,"moves":M,"score":S,
//    "coins":C,"bonuses":B,"ticks":T}
// A game of a level starts afresh with three lives and the seed; it ends when the level is
// won or the last life is lost.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct BotPlan {
  std::vector<std::pair<int, int>> levels;  // episode and level, in order
  uint32_t seed = 1;                        // game g of a level plays with seed + g
  int games = 1;
};

// Called after every tick; asks the program to quit when every game is played.
void BotAfterTick(const BotPlan& plan, int32_t tick);
// The games played so far have all ended as they should (no game hit the tick limit).
bool BotFinishedCleanly();

}  // namespace app
