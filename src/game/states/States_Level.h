// The states that start a level: GS_Start (bookkeeping, the level's tip), GS_Load (continuing
// a saved game) and GS_LevelStart (the field is built and the splash shown).
#pragma once
#include "game/states/GameState.h"

class GS_Start : public GameState {
 public:
  using GameState::GameState;
  void Enter() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
};

class GS_Load : public GameState {
 public:
  using GameState::GameState;
  void Enter() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

 private:
  void Continue();
};

class GS_LevelStart : public GameState {
 public:
  using GameState::GameState;
  void Enter() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
};
