// The states between levels: the won level's splash, the statistics and stage screens, the
// store, the map of episodes and the tips screen between episodes.
#pragma once
#include "game/states/GameState.h"

class GS_SplashLevel : public GameState {
 public:
  using GameState::GameState;
  void Enter() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

 private:
  void RewardWornItems();
  bool lastLevel_ = false;
  int32_t entrySession_ = 0;
};

class GS_StatsScreen : public GameState {
 public:
  using GameState::GameState;
  void Enter() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

 private:
  void Answer(int32_t answer);
  void ShowScreen();
};

class GS_StoreScreen : public GameState {
 public:
  using GameState::GameState;
  void Enter() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
};

class GS_ShowMap : public GameState {
 public:
  using GameState::GameState;
  void Enter() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
};

class GS_Soroka : public GameState {
 public:
  using GameState::GameState;
  void Enter() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

 private:
  void NextEpisode();
};
