// GameState: the base of the Game's states. A state starts animations, counts the
// notifications it still waits for in its pending counter and, when the count reaches
// zero, moves the Game on by making another state current.
#pragma once
#include <cstdint>

class Game;

class GameState {
 public:
  explicit GameState(Game& game) : game_(game) {}
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;
  virtual ~GameState() = default;

  // Slot order: enter, leave, notification, input, update, pause, resume, accepts input.
  virtual void Enter() {}
  virtual void Leave() {}
  virtual void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3);
  virtual void OnInput(int32_t event, int32_t cell);
  virtual void Update() {}
  virtual void Pause() {}
  virtual void Resume() {}
  virtual bool AcceptsInput() const { return false; }

  int32_t Pending() const { return pending_; }
  // "Wait n": the number of notifications the state expects from now on.
  void Wait(int32_t n) { pending_ = n; }
  void WaitMore(int32_t n) { pending_ += n; }

 protected:
  // Decrements the pending counter; true when it has reached zero with this notification.
  // A notification that arrives while nothing is awaited does not go below zero.
  bool CountDown();
  Game& game_;
  int32_t pending_ = 0;
};

// What GS_Selecting leaves to the field's move preview: the hover and hint glows on mouse
// enter, leave and right button up over a cell, and the warning glows on free hooks near
// the right end. The field installs one with Game::SetMovePreview; without one the
// preview is simply absent.
class SelectingPreview {
 public:
  virtual ~SelectingPreview() = default;
  virtual void OnCellEvent(int32_t event, int32_t cell) = 0;
  virtual void ClearHighlight() = 0;
  // Starts the hover afresh with the mouse resting on cell (-1: on no cell of the field).
  virtual void HoverAt(int32_t cell) = 0;
  // A warning glow on every Hook in columns 12-14.
  virtual void ShowWarnings() = 0;
  virtual void HideWarnings() = 0;
};
