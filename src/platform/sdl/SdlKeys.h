// Key tables of the SDL backend: SDL keys to the desktop's virtual-key numbers, SDL scan
// codes to keyboard set-1 scan codes (the 256-byte key state's index), key message params.
#pragma once
#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <cstdint>

namespace platform::sdl {

// Virtual-key numbers the game's key handling names.
enum : int {
  VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18,
  VK_PAUSE = 19, VK_ESCAPE = 27, VK_SPACE = 32, VK_F12 = 123,
};

// The virtual key of a key event, 0 for keys without one. Letters, digits and punctuation
// follow the key's meaning in the user's layout (the keycode); keys whose keycode names no
// such character (other alphabets, function keys, the keypad) fall back to their position.
int VirtualKeyFor(SDL_Keycode key, SDL_Scancode scan);

// The set-1 scan code of a key (0x80 and up for keys with the extended prefix), 0 when none.
uint8_t SetOneScanCode(SDL_Scancode scan);

// Fills the 256-byte key state (0x80 while down) from SDL's state array of count entries.
void FillKeyState(const uint8_t* sdlState, int count, uint8_t state[256]);

// lparam of a key message: repeat count 1, the scan code in bits 16-23, the extended flag in
// bit 24, Alt in bit 29, the previous state in bit 30 (a repeat, or any release) and the
// transition in bit 31 (a release).
intptr_t KeyMessageParam(uint8_t setOneScanCode, bool repeat, bool released, bool alt);

}  // namespace platform::sdl
