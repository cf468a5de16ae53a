// The player's turn (GS_Selecting) and the flight of the gun's stone (GS_Moving).
#pragma once
#include <string>

#include "game/states/GameState.h"

class GS_Selecting : public GameState {
 public:
  using GameState::GameState;
  void Enter() override;
  void Leave() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  void OnInput(int32_t event, int32_t cell) override;
  void Update() override;
  void Pause() override;
  void Resume() override;
  bool AcceptsInput() const override { return true; }

  bool Warning() const { return warning_; }
  int32_t HoverCounter() const { return hoverCounter_; }
  void SetHoverCounter(int32_t n) { hoverCounter_ = n; }

 private:
  // Returns true when the turn ended the level (overflow or an empty field).
  bool CheckLevelEnd(bool& danger);
  void UpdateWarning(bool danger);
  void ClearHighlight();
  void HoverUnderMouse();
  void ForcedShift();

  int32_t hoverCounter_ = 0;
  // The looping sound that played before the warning took over.
  int32_t loopBeforeWarning_ = 0;
  bool warning_ = false;
};

class GS_Moving : public GameState {
 public:
  using GameState::GameState;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
};
