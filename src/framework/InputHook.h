// The input hook: the window hook that turns mouse and keyboard messages into input events,
// and keeps the mouse position and buttons that widgets read.
#pragma once
#include <cstdint>

#include "platform/WindowMessage.h"

enum : int { kInputMouse = 1, kInputKeyboard = 2 };
constexpr int32_t kInputHookPriority = 0x8100;

// Adds the hook to the window hooks for a non-zero mode, removes it for 0.
void SetInputMode(int mode);
int InputHook(const platform::WindowMessage& message, intptr_t& result);

struct MouseState {
  int32_t x = 0, y = 0;
  bool leftDown = false, rightDown = false;
  // Seen over the window by a move and not gone off it since.
  bool inWindow = false;
};
const MouseState& Mouse();
// Once a frame: regions registered, moved or uncovered under a resting mouse get their enter
// (and the ones it no longer is over their leave) without waiting for the mouse to move.
void RefreshMouseInside();
void ResetInputHook();  // tests
