// The bonus level as seen by the Game: its tip and splash (GS_ShootStart) and the shooting
// itself (GS_ShootGame), whose creatures and rules belong to the bonus level's own code.
//
// GS_ShootGame drives the round through ShootingRound (game/hooks/BonusLevelHook.h): it sets
// the bonus layout, ticks the round, forwards the gun's shots and ends when the round is
// over. Without an installed round the level ends on its first tick.
#pragma once
#include <memory>

#include "game/hooks/BonusLevelHook.h"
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

  // The gun's left-button press in bonus mode: a shot sound and a shot from (x, y).
  void FireBonusShot(int32_t x, int32_t y);
  // The round in play (null outside the state or without an installed round).
  ShootingRound* Round() const { return round_.get(); }

 private:
  std::unique_ptr<ShootingRound> round_;
  bool ended_ = false;
};
