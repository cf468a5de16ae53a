// Keyboard routing (the focused edit box, then the one keyboard handler) and the keyboard
// device: the up/down state of every key, polled once per frame.
#pragma once
#include <cstdint>

class Actor;

// Raises std::out_of_range "Only one keyboard handler allowed" when one is registered.
void SetKeyboardHandler(Actor* handler);
// The handler leaves (its destructor calls this); other actors are ignored.
void ReleaseKeyboardHandler(Actor* handler);
Actor* KeyboardHandler();
void TakeKeyboardFocus(Actor* box);
// Raises std::out_of_range "Wrong release of keyboard focus!" unless box holds the focus.
void ReleaseKeyboardFocus(Actor* box);
Actor* KeyboardFocus();
// A key code goes to the focus holder, and to the handler when there is none or it
// returned 0.
void RouteKey(int32_t key);

// Scan codes of the keys the framework itself looks at.
constexpr int kScanLeftShift = 0x2A;
constexpr int kScanRightShift = 0x36;

// The three callbacks of the keyboard device: start (after the window), poll (every
// frame), release (shutdown). RegisterKeyboardDevice adds them to the phase lists.
void RegisterKeyboardDevice();
int KeyboardDeviceStart();
int KeyboardDevicePoll();
int KeyboardDeviceRelease();
bool IsKeyDown(int scanCode);

void ResetKeyboardRouting();  // tests
