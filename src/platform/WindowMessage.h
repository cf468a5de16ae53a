// Window messages as the framework's window procedure and hooks see them.
// The numbers are the classic desktop message numbers, so hook code reads as it always has.
#pragma once
#include <cstdint>

namespace platform {

struct WindowMessage {
  uint32_t msg = 0;
  uintptr_t wparam = 0;
  intptr_t lparam = 0;
};

enum : uint32_t {
  WM_NULL = 0x0000,
  WM_DESTROY = 0x0002,
  WM_ACTIVATE = 0x0006,
  WM_PAINT = 0x000F,
  WM_CLOSE = 0x0010,
  WM_QUIT = 0x0012,
  WM_GETMINMAXINFO = 0x0024,
  WM_NCMOUSEMOVE = 0x00A0,
  WM_KEYDOWN = 0x0100,
  WM_KEYUP = 0x0101,
  WM_CHAR = 0x0102,
  WM_DEADCHAR = 0x0103,
  WM_SYSKEYDOWN = 0x0104,
  WM_SYSKEYUP = 0x0105,
  WM_SYSCHAR = 0x0106,
  WM_SYSCOMMAND = 0x0112,
  WM_MOUSEMOVE = 0x0200,
  WM_LBUTTONDOWN = 0x0201,
  WM_LBUTTONUP = 0x0202,
  WM_LBUTTONDBLCLK = 0x0203,
  WM_RBUTTONDOWN = 0x0204,
  WM_RBUTTONUP = 0x0205,
  WM_RBUTTONDBLCLK = 0x0206,
  // The game's own messages, posted by the input layer for its global shortcuts.
  WM_VM_TOGGLE_FULLSCREEN = 0x8001,  // Alt+Enter
  WM_VM_SCREENSHOT = 0x8002,         // F12
};

// Button flags carried in wparam of mouse messages.
constexpr uintptr_t MK_LBUTTON = 0x0001;
constexpr uintptr_t MK_RBUTTON = 0x0002;
// wparam of WM_ACTIVATE: low word active state, high word minimised flag.
constexpr uintptr_t WA_INACTIVE = 0;
constexpr uintptr_t WA_ACTIVE = 1;
// wparam of WM_SYSCOMMAND.
constexpr uintptr_t SC_MINIMIZE = 0xF020;
constexpr uintptr_t SC_SCREENSAVE = 0xF140;
constexpr uintptr_t SC_MONITORPOWER = 0xF170;

// Mouse positions travel in lparam as two signed 16-bit halves, in logical pixels.
inline intptr_t MakePointParam(int x, int y) {
  return static_cast<intptr_t>((static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) |
                               static_cast<uint16_t>(x));
}
inline int PointX(intptr_t lparam) { return static_cast<int16_t>(lparam & 0xFFFF); }
inline int PointY(intptr_t lparam) { return static_cast<int16_t>((lparam >> 16) & 0xFFFF); }
inline uintptr_t MakeActivateParam(bool active, bool minimised) {
  return (active ? WA_ACTIVE : WA_INACTIVE) | (minimised ? uintptr_t{1} << 16 : 0);
}

}  // namespace platform
