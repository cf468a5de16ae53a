// The bonus level as seen by the Game: its tip and splash (GS_ShootStart) and the shooting
// itself (GS_ShootGame), whose creatures and rules belong to the bonus level's own code.
#pragma once
#include "game/states/GameState.h"

class GS_ShootStart : public GameState {
 public:
  using GameState::GameState;
  void Enter() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
};

class GS_ShootGame : public GameState {
 public:
  using GameState::GameState;
  void Enter() override;
  void Leave() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  void Update() override;
  bool AcceptsInput() const override { return true; }

  int32_t SpawnCountdown() const { return spawnCountdown_; }

 private:
  int32_t spawnCountdown_ = 0;
  bool ended_ = false;
};
