// GameState: the default notification and input of a state.
#include "game/states/GameState.h"

void GameState::OnNotify(int32_t, int32_t, int32_t, int32_t) { CountDown(); }

void GameState::OnInput(int32_t, int32_t) {}

bool GameState::CountDown() {
  if (pending_ <= 0) return false;
  --pending_;
  return pending_ == 0;
}
