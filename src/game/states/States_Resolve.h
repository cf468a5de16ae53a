// The states that resolve a move or a forced shift: hooks off, rows dropping, groups
// bursting, gaps closing, black stones falling off, rows pushed, hooks on again.
#pragma once
#include <cstdint>

#include "game/states/GameState.h"
#include "game/rules/Matching.h"

class BonusEffects;

class GS_DeMark : public GameState {
 public:
  using GameState::GameState;
  void Enter() override;
};

class GS_Drop : public GameState {
 public:
  using GameState::GameState;
  void Enter() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

 private:
  void Step();
};

class GS_Deleting : public GameState {
 public:
  using GameState::GameState;
  void Enter() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  // The bonus effects of bursting stones (none installed: stones burst without them).
  void SetBonusEffects(BonusEffects* effects) { effects_ = effects; }

 private:
  void Finish();
  BonusEffects* effects_ = nullptr;
};

class GS_Gravitating : public GameState {
 public:
  using GameState::GameState;
  void Enter() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

 private:
  void Step();
};

class GS_KillBlack : public GameState {
 public:
  using GameState::GameState;
  void Enter() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
};

class GS_Shifting : public GameState {
 public:
  using GameState::GameState;
  void Enter() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
};

class GS_IntelliShift : public GameState {
 public:
  using GameState::GameState;
  void Enter() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
};

class GS_Mark : public GameState {
 public:
  using GameState::GameState;
  void Enter() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

 private:
  // Blocker chance: a spawn is tried when rand() % counter == 0.
  int32_t blockerCounter_ = 4;
};
