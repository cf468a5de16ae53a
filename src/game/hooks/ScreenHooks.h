// The screens between levels (statistics, stage, store, map, the magpie, win and lose) live
// in layers above the game. The game opens them through these hooks, which those layers
// install at start-up; a hook that is not installed reports the screen as not shown.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

class Game;

struct GameScreenHooks {
  // Each opens its screen as a child of the game with the given child id and returns
  // whether it did.
  std::function<bool(Game&, int32_t childId)> statistics;
  std::function<bool(Game&, int32_t childId)> stage;
  std::function<bool(Game&, int32_t layer, int32_t childId)> store;
  std::function<bool(Game&, int32_t childId)> map;
  std::function<bool(Game&, int32_t childId)> soroka;
  std::function<bool(Game&, const std::string& picture, const std::string& effect,
                     int32_t childId)>
      winLose;
  std::function<void(Game&)> removeStage;
};

// The process-wide hooks (installed once by the screen layers, read by the game's states).
GameScreenHooks& ScreenHooks();
