// Virtual keys, set-1 scan codes and key message parameters of the SDL backend.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/SdlKeys.h"

namespace {

using namespace platform::sdl;

struct KeyCase {
  SDL_Keycode key;
  SDL_Scancode scan;
  int virtualKey;
  int setOne;
};

TEST(SdlKeysTest, KeysOfAUsLayout) {
  const KeyCase cases[] = {
      {SDLK_a, SDL_SCANCODE_A, 65, 0x1E},          {SDLK_z, SDL_SCANCODE_Z, 90, 0x2C},
      {SDLK_q, SDL_SCANCODE_Q, 81, 0x10},          {SDLK_m, SDL_SCANCODE_M, 77, 0x32},
      {SDLK_0, SDL_SCANCODE_0, 48, 0x0B},          {SDLK_1, SDL_SCANCODE_1, 49, 0x02},
      {SDLK_9, SDL_SCANCODE_9, 57, 0x0A},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8, 0x0E},
      {SDLK_TAB, SDL_SCANCODE_TAB, 9, 0x0F},       {SDLK_RETURN, SDL_SCANCODE_RETURN, 13, 0x1C},
      {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16, 0x2A}, {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 16, 0x36},
      {SDLK_LCTRL, SDL_SCANCODE_LCTRL, 17, 0x1D},  {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 17, 0x9D},
      {SDLK_LALT, SDL_SCANCODE_LALT, 18, 0x38},    {SDLK_RALT, SDL_SCANCODE_RALT, 18, 0xB8},
      {SDLK_PAUSE, SDL_SCANCODE_PAUSE, 19, 0xC5},  {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27, 0x01},
      {SDLK_SPACE, SDL_SCANCODE_SPACE, 32, 0x39},  {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 33, 0xC9},
      {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 34, 0xD1}, {SDLK_END, SDL_SCANCODE_END, 35, 0xCF},
      {SDLK_HOME, SDL_SCANCODE_HOME, 36, 0xC7},    {SDLK_LEFT, SDL_SCANCODE_LEFT, 37, 0xCB},
      {SDLK_UP, SDL_SCANCODE_UP, 38, 0xC8},        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39, 0xCD},
      {SDLK_DOWN, SDL_SCANCODE_DOWN, 40, 0xD0},    {SDLK_INSERT, SDL_SCANCODE_INSERT, 45, 0xD2},
      {SDLK_DELETE, SDL_SCANCODE_DELETE, 46, 0xD3}, {SDLK_KP_0, SDL_SCANCODE_KP_0, 96, 0x52},
      {SDLK_KP_5, SDL_SCANCODE_KP_5, 101, 0x4C},   {SDLK_KP_9, SDL_SCANCODE_KP_9, 105, 0x49},
      {SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, 106, 0x37},
      {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 107, 0x4E},
      {SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, 109, 0x4A},
      {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 110, 0x53},
      {SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, 111, 0xB5},
      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13, 0x9C},
      {SDLK_F1, SDL_SCANCODE_F1, 112, 0x3B},       {SDLK_F10, SDL_SCANCODE_F10, 121, 0x44},
      {SDLK_F11, SDL_SCANCODE_F11, 122, 0x57},     {SDLK_F12, SDL_SCANCODE_F12, 123, 0x58},
      {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 186, 0x27},
      {SDLK_EQUALS, SDL_SCANCODE_EQUALS, 187, 0x0D}, {SDLK_COMMA, SDL_SCANCODE_COMMA, 188, 0x33},
      {SDLK_MINUS, SDL_SCANCODE_MINUS, 189, 0x0C}, {SDLK_PERIOD, SDL_SCANCODE_PERIOD, 190, 0x34},
      {SDLK_SLASH, SDL_SCANCODE_SLASH, 191, 0x35}, {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, 192, 0x29},
      {SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, 219, 0x1A},
      {SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, 220, 0x2B},
      {SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, 221, 0x1B},
      {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, 222, 0x28},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.scan));
    EXPECT_EQ(VirtualKeyFor(c.key, c.scan), c.virtualKey);
    EXPECT_EQ(SetOneScanCode(c.scan), c.setOne);
  }
}

// Letters and punctuation follow the layout; keys producing other characters fall back to
// the key's position, and scan codes always follow the position.
TEST(SdlKeysTest, OtherLayouts) {
  const KeyCase cases[] = {
      {SDLK_a, SDL_SCANCODE_Q, 65, 0x10},             // French: the A sits where Q is
      {SDLK_z, SDL_SCANCODE_Y, 90, 0x15},             // German: Z and Y swapped
      {SDLK_AMPERSAND, SDL_SCANCODE_1, 49, 0x02},     // French top row still gives digits
      {0xE9, SDL_SCANCODE_2, 50, 0x03},               // é on the French 2 key
      {0x3C6, SDL_SCANCODE_F, 70, 0x21},              // Greek phi: by position
      {SDLK_SEMICOLON, SDL_SCANCODE_COMMA, 186, 0x33},
      {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, 0, 0},
      {SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP, 0, 0},   // keys the game has no number for
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(VirtualKeyFor(c.key, c.scan), c.virtualKey);
    EXPECT_EQ(SetOneScanCode(c.scan), c.setOne);
  }
}

TEST(SdlKeysTest, KeyStateIsIndexedBySetOneScanCode) {
  std::vector<uint8_t> sdlState(SDL_NUM_SCANCODES, 0);
  sdlState[SDL_SCANCODE_LSHIFT] = 1;
  sdlState[SDL_SCANCODE_RIGHT] = 1;
  sdlState[SDL_SCANCODE_KP_ENTER] = 1;
  uint8_t state[256];
  std::fill(std::begin(state), std::end(state), uint8_t{0x55});  // stale bytes get cleared
  FillKeyState(sdlState.data(), static_cast<int>(sdlState.size()), state);
  for (int i = 0; i < 256; ++i) {
    const bool down = i == 0x2A || i == 0xCD || i == 0x9C;
    EXPECT_EQ(state[i], down ? 0x80 : 0) << std::hex << i;
  }
  // A short SDL array (or none) reads as nothing down beyond its end.
  FillKeyState(sdlState.data(), SDL_SCANCODE_LSHIFT, state);
  EXPECT_EQ(state[0x2A], 0);
  EXPECT_EQ(state[0xCD], 0x80);
  FillKeyState(nullptr, 0, state);
  EXPECT_EQ(state[0xCD], 0);
}

TEST(SdlKeysTest, KeyMessageParamBits) {
  const struct {
    uint8_t scan;
    bool repeat, released, alt;
    uint32_t expected;
  } cases[] = {
      {0x1E, false, false, false, 0x001E0001},  // A pressed
      {0x1E, true, false, false, 0x401E0001},   // auto-repeat: previous state down
      {0x1E, false, true, false, 0xC01E0001},   // released: previous state and transition
      {0xCB, false, false, false, 0x014B0001},  // left arrow: extended key
      {0x38, false, false, true, 0x20380001},   // Alt pressed
  };
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<uint32_t>(KeyMessageParam(c.scan, c.repeat, c.released, c.alt)),
              c.expected);
  }
}

}  // namespace
