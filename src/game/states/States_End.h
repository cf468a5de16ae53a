// The states that end a level badly or the whole game: game over, a lost life, and the win
// after the last level of the last episode.
#pragma once
#include "game/states/GameState.h"

class GS_Gameover : public GameState {
 public:
  using GameState::GameState;
  void Enter() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

 private:
  bool showingEndStone_ = false;
};

class GS_Gamelostlife : public GameState {
 public:
  using GameState::GameState;
  void Enter() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  bool ShowingEndStone() const { return showingEndStone_; }

 private:
  bool showingEndStone_ = false;  // the stone that reached the end glows before the field goes
};

class GS_Gamewin : public GameState {
 public:
  using GameState::GameState;
  void Enter() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

 private:
  int32_t screensShown_ = 0;
};
