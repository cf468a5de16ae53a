// One table pairs each SDL scan code with its virtual key and set-1 scan code.
#include "platform/sdl/SdlKeys.h"

#include <algorithm>
#include <iterator>

namespace platform::sdl {

namespace {

// One row holds both numbers of a physical key, so the message path (VirtualKeyFor,
// SetOneScanCode) and the polled path (FillKeyState) agree on what a key is. The rows are searched
// by scan, which must stay unique, while the other two fields may repeat: both Enter keys give
// VK_RETURN and differ only in setOne, 0x1C against 0x9C.
struct KeyRow {
  SDL_Scancode scan;
  int virtualKey;
  // Also the index into the 256-byte key state. Bit 7 marks an extended key, and no row uses 0,
  // which SetOneScanCode returns for a key without a row.
  uint8_t setOne;
};

// A US layout. The keypad always reports its digit keys (as with Num Lock on).
constexpr KeyRow kKeys[] = {
    {SDL_SCANCODE_A, 'A', 0x1E}, {SDL_SCANCODE_B, 'B', 0x30}, {SDL_SCANCODE_C, 'C', 0x2E},
    {SDL_SCANCODE_D, 'D', 0x20}, {SDL_SCANCODE_E, 'E', 0x12}, {SDL_SCANCODE_F, 'F', 0x21},
    {SDL_SCANCODE_G, 'G', 0x22}, {SDL_SCANCODE_H, 'H', 0x23}, {SDL_SCANCODE_I, 'I', 0x17},
    {SDL_SCANCODE_J, 'J', 0x24}, {SDL_SCANCODE_K, 'K', 0x25}, {SDL_SCANCODE_L, 'L', 0x26},
    {SDL_SCANCODE_M, 'M', 0x32}, {SDL_SCANCODE_N, 'N', 0x31}, {SDL_SCANCODE_O, 'O', 0x18},
    {SDL_SCANCODE_P, 'P', 0x19}, {SDL_SCANCODE_Q, 'Q', 0x10}, {SDL_SCANCODE_R, 'R', 0x13},
    {SDL_SCANCODE_S, 'S', 0x1F}, {SDL_SCANCODE_T, 'T', 0x14}, {SDL_SCANCODE_U, 'U', 0x16},
    {SDL_SCANCODE_V, 'V', 0x2F}, {SDL_SCANCODE_W, 'W', 0x11}, {SDL_SCANCODE_X, 'X', 0x2D},
    {SDL_SCANCODE_Y, 'Y', 0x15}, {SDL_SCANCODE_Z, 'Z', 0x2C},
    {SDL_SCANCODE_1, '1', 0x02}, {SDL_SCANCODE_2, '2', 0x03}, {SDL_SCANCODE_3, '3', 0x04},
    {SDL_SCANCODE_4, '4', 0x05}, {SDL_SCANCODE_5, '5', 0x06}, {SDL_SCANCODE_6, '6', 0x07},
    {SDL_SCANCODE_7, '7', 0x08}, {SDL_SCANCODE_8, '8', 0x09}, {SDL_SCANCODE_9, '9', 0x0A},
    {SDL_SCANCODE_0, '0', 0x0B},
    {SDL_SCANCODE_RETURN, VK_RETURN, 0x1C}, {SDL_SCANCODE_ESCAPE, VK_ESCAPE, 0x01},
    {SDL_SCANCODE_BACKSPACE, VK_BACK, 0x0E}, {SDL_SCANCODE_TAB, VK_TAB, 0x0F},
    {SDL_SCANCODE_SPACE, VK_SPACE, 0x39},
    {SDL_SCANCODE_MINUS, 189, 0x0C}, {SDL_SCANCODE_EQUALS, 187, 0x0D},
    {SDL_SCANCODE_LEFTBRACKET, 219, 0x1A}, {SDL_SCANCODE_RIGHTBRACKET, 221, 0x1B},
    {SDL_SCANCODE_BACKSLASH, 220, 0x2B}, {SDL_SCANCODE_NONUSHASH, 220, 0x2B},
    {SDL_SCANCODE_SEMICOLON, 186, 0x27}, {SDL_SCANCODE_APOSTROPHE, 222, 0x28},
    {SDL_SCANCODE_GRAVE, 192, 0x29}, {SDL_SCANCODE_COMMA, 188, 0x33},
    {SDL_SCANCODE_PERIOD, 190, 0x34}, {SDL_SCANCODE_SLASH, 191, 0x35},
    {SDL_SCANCODE_NONUSBACKSLASH, 226, 0x56}, {SDL_SCANCODE_CAPSLOCK, 20, 0x3A},
    {SDL_SCANCODE_F1, 112, 0x3B}, {SDL_SCANCODE_F2, 113, 0x3C}, {SDL_SCANCODE_F3, 114, 0x3D},
    {SDL_SCANCODE_F4, 115, 0x3E}, {SDL_SCANCODE_F5, 116, 0x3F}, {SDL_SCANCODE_F6, 117, 0x40},
    {SDL_SCANCODE_F7, 118, 0x41}, {SDL_SCANCODE_F8, 119, 0x42}, {SDL_SCANCODE_F9, 120, 0x43},
    {SDL_SCANCODE_F10, 121, 0x44}, {SDL_SCANCODE_F11, 122, 0x57}, {SDL_SCANCODE_F12, VK_F12, 0x58},
    {SDL_SCANCODE_PRINTSCREEN, 44, 0xB7}, {SDL_SCANCODE_SCROLLLOCK, 145, 0x46},
    {SDL_SCANCODE_PAUSE, VK_PAUSE, 0xC5}, {SDL_SCANCODE_INSERT, 45, 0xD2},
    {SDL_SCANCODE_HOME, 36, 0xC7}, {SDL_SCANCODE_PAGEUP, 33, 0xC9},
    {SDL_SCANCODE_DELETE, 46, 0xD3}, {SDL_SCANCODE_END, 35, 0xCF},
    {SDL_SCANCODE_PAGEDOWN, 34, 0xD1}, {SDL_SCANCODE_RIGHT, 39, 0xCD},
    {SDL_SCANCODE_LEFT, 37, 0xCB}, {SDL_SCANCODE_DOWN, 40, 0xD0}, {SDL_SCANCODE_UP, 38, 0xC8},
    {SDL_SCANCODE_NUMLOCKCLEAR, 144, 0x45}, {SDL_SCANCODE_KP_DIVIDE, 111, 0xB5},
    {SDL_SCANCODE_KP_MULTIPLY, 106, 0x37}, {SDL_SCANCODE_KP_MINUS, 109, 0x4A},
    {SDL_SCANCODE_KP_PLUS, 107, 0x4E}, {SDL_SCANCODE_KP_ENTER, VK_RETURN, 0x9C},
    {SDL_SCANCODE_KP_1, 97, 0x4F}, {SDL_SCANCODE_KP_2, 98, 0x50}, {SDL_SCANCODE_KP_3, 99, 0x51},
    {SDL_SCANCODE_KP_4, 100, 0x4B}, {SDL_SCANCODE_KP_5, 101, 0x4C},
    {SDL_SCANCODE_KP_6, 102, 0x4D}, {SDL_SCANCODE_KP_7, 103, 0x47},
    {SDL_SCANCODE_KP_8, 104, 0x48}, {SDL_SCANCODE_KP_9, 105, 0x49},
    {SDL_SCANCODE_KP_0, 96, 0x52}, {SDL_SCANCODE_KP_PERIOD, 110, 0x53},
    {SDL_SCANCODE_APPLICATION, 93, 0xDD},
    {SDL_SCANCODE_LCTRL, VK_CONTROL, 0x1D}, {SDL_SCANCODE_LSHIFT, VK_SHIFT, 0x2A},
    {SDL_SCANCODE_LALT, VK_MENU, 0x38}, {SDL_SCANCODE_LGUI, 91, 0xDB},
    {SDL_SCANCODE_RCTRL, VK_CONTROL, 0x9D}, {SDL_SCANCODE_RSHIFT, VK_SHIFT, 0x36},
    {SDL_SCANCODE_RALT, VK_MENU, 0xB8}, {SDL_SCANCODE_RGUI, 92, 0xDC},
};

// A linear search that stops at the first match, so a second row for the same scan code would
// never be found. The pointer leads into the constant table and stays valid; callers must test it
// for null.
const KeyRow* FindRow(SDL_Scancode scan) {
  const auto* row = std::find_if(std::begin(kKeys), std::end(kKeys),
                                 [scan](const KeyRow& r) { return r.scan == scan; });
  return row == std::end(kKeys) ? nullptr : row;
}

// Virtual keys of the punctuation characters a layout may put on any key.
int PunctuationKey(SDL_Keycode key) {
  switch (key) {
    case ';': return 186;
    case '=': return 187;
    case ',': return 188;
    case '-': return 189;
    case '.': return 190;
    case '/': return 191;
    case '`': return 192;
    case '[': return 219;
    case '\\': return 220;
    case ']': return 221;
    case '\'': return 222;
    // 0 is no entry's virtual key, so VirtualKeyFor can take it as "not punctuation" and go on to
    // the table.
    default: return 0;
  }
}

}  // namespace

int VirtualKeyFor(SDL_Keycode key, SDL_Scancode scan) {
  // SDL names letter keys by their lower-case character, virtual keys by the capital: 'q' (113)
  // becomes 113 - 97 + 65 = 81, 'Q'.
  if (key >= 'a' && key <= 'z') return key - 'a' + 'A';
  // Keypad digits don't match here: SDL gives them keycodes outside the character range, so they
  // reach the table and become 96 to 105.
  if (key >= '0' && key <= '9') return key;
  // Must come before the table, which knows only US positions: where a layout puts '-' on the US
  // slash key, this gives 189 and the row would give 191.
  if (const int punctuation = PunctuationKey(key)) return punctuation;
  const KeyRow* row = FindRow(scan);
  return row ? row->virtualKey : 0;
}

uint8_t SetOneScanCode(SDL_Scancode scan) {
  const KeyRow* row = FindRow(scan);
  return row ? row->setOne : 0;
}

void FillKeyState(const uint8_t* sdlState, int count, uint8_t state[256]) {
  // Clearing first means a null sdlState reads as no key down, and no key stays down from an
  // earlier call.
  std::fill(state, state + 256, uint8_t{0});
  if (!sdlState) return;
  for (const KeyRow& row : kKeys) {
    // The count test keeps the read inside SDL's array. Bytes are only ever set here, never
    // cleared, because two rows share 0x2B: a released one must not undo the other's press.
    if (row.scan < count && sdlState[row.scan]) state[row.setOne] = 0x80;
  }
}

intptr_t KeyMessageParam(uint8_t setOneScanCode, bool repeat, bool released, bool alt) {
  uint32_t param = 1;
  // Bit 7 is masked off and travels as the extended flag instead. A first press of right Ctrl
  // (0x9D) puts 0x1D in bits 16-23 and sets bit 24, giving 0x011D0001; its release gives
  // 0xC11D0001.
  param |= static_cast<uint32_t>(setOneScanCode & 0x7F) << 16;
  if (setOneScanCode & 0x80) param |= 1u << 24;
  if (alt) param |= 1u << 29;
  if (repeat || released) param |= 1u << 30;
  if (released) param |= 1u << 31;
  // The value is built unsigned, so where intptr_t has 64 bits a release stays positive; test bit
  // 31 rather than the sign.
  return static_cast<intptr_t>(param);
}

}  // namespace platform::sdl
