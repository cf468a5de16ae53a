// Translation of SDL events into the window messages the framework's hooks expect. Kept free
// of any SDL call, so that it can be fed synthetic events.
#pragma once
#include <SDL_events.h>

#include <deque>

#include "platform/WindowMessage.h"

namespace platform::sdl {

class EventTranslator {
 public:
  // Forgets all state; the window now measures width x height points.
  void Reset(int width, int height);
  void SetWindowSize(int width, int height);
  // The mouse position in window points (for the message sent when it enters the window).
  void SetMousePoint(int x, int y);
  // Appends the messages one event stands for (none for events the game does not use).
  void Translate(const SDL_Event& event, std::deque<WindowMessage>& out);

 private:
  void TranslateWindowEvent(const SDL_WindowEvent& event, std::deque<WindowMessage>& out);
  void TranslateButton(const SDL_MouseButtonEvent& event, std::deque<WindowMessage>& out);
  void TranslateKey(const SDL_KeyboardEvent& event, std::deque<WindowMessage>& out);
  void TranslateText(const SDL_TextInputEvent& event, std::deque<WindowMessage>& out);
  intptr_t LogicalPoint() const;
  // A mouse move message to the current point; remembered as the point the game last saw.
  WindowMessage MoveMessage();

  int width_ = 800;
  int height_ = 600;
  int mouseX_ = 0;
  int mouseY_ = 0;
  uintptr_t buttons_ = 0;
  // The logical point of the last move message (none yet: -1). The game clicks where the
  // last move put the mouse, so a press anywhere else is preceded by a move.
  intptr_t movedTo_ = -1;
  bool focused_ = false;
  bool minimised_ = false;
  // The scan code of an Enter pressed with Alt: its release is swallowed with the press.
  int swallowedEnter_ = SDL_SCANCODE_UNKNOWN;
};

}  // namespace platform::sdl
