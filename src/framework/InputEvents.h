// Input events and their 256-entry ring. Posting into a full ring overwrites the oldest
// entry and makes the ring look empty, so at most 255 events may wait between two frames.
#pragma once
#include <cstdint>

// The code of keyboard events: the characters "/KBD" read as one number.
constexpr int32_t kKeyboardEventCode = 0x2F4B4244;
// Key codes: 256 + virtual key when pressed, 512 + virtual key when released, else a character.
constexpr int32_t kKeyPressed = 256;
constexpr int32_t kKeyReleased = 512;

struct InputEvent {
  int32_t code = 0;   // region handle, or kKeyboardEventCode
  int32_t value = 0;  // event bit, or key code
  int32_t x = 0, y = 0;
};

void PostInputEvent(const InputEvent& event);
bool TakeInputEvent(InputEvent& out);
void ClearInputEvents();
// How many events were ever posted (wrapping): a change tells that input came.
uint32_t InputEventsPosted();
