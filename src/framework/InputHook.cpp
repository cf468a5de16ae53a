// Mouse and keyboard messages to events.
#include "framework/InputHook.h"

#include "framework/HitRegions.h"
#include "framework/InputEvents.h"
#include "framework/PhaseList.h"

namespace {
int g_mode = 0;
MouseState g_mouse;

void HandleMouse(const platform::WindowMessage& m) {
  using namespace platform;
  switch (m.msg) {
    case WM_MOUSEMOVE:
      g_mouse.x = PointX(m.lparam);
      g_mouse.y = PointY(m.lparam);
      RunMovePass(g_mouse.x, g_mouse.y);
      break;
    // Button passes use the stored position, not the one the message carries.
    case WM_LBUTTONDOWN: RunButtonPass(g_mouse.x, g_mouse.y, kEventLeftDown); break;
    case WM_LBUTTONUP: RunButtonPass(g_mouse.x, g_mouse.y, kEventLeftUp); break;
    case WM_LBUTTONDBLCLK: RunButtonPass(g_mouse.x, g_mouse.y, kEventLeftDouble); break;
    case WM_RBUTTONDOWN: RunButtonPass(g_mouse.x, g_mouse.y, kEventRightDown); break;
    case WM_RBUTTONUP: RunButtonPass(g_mouse.x, g_mouse.y, kEventRightUp); break;
    case WM_RBUTTONDBLCLK: RunButtonPass(g_mouse.x, g_mouse.y, kEventRightDouble); break;
    default: return;
  }
  g_mouse.leftDown = (m.wparam & MK_LBUTTON) != 0;
  g_mouse.rightDown = (m.wparam & MK_RBUTTON) != 0;
}

void HandleKeyboard(const platform::WindowMessage& m) {
  using namespace platform;
  int32_t value = 0;
  switch (m.msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: value = kKeyPressed + static_cast<int32_t>(m.wparam); break;
    case WM_KEYUP:
    case WM_SYSKEYUP: value = kKeyReleased + static_cast<int32_t>(m.wparam); break;
    case WM_CHAR:
    case WM_SYSCHAR: value = static_cast<int32_t>(m.wparam & 0xFF); break;
    default: return;  // dead characters post nothing
  }
  PostInputEvent({kKeyboardEventCode, value, g_mouse.x, g_mouse.y});
}
}  // namespace

void SetInputMode(int mode) {
  g_mode = mode;
  if (mode == 0) {
    RemoveWindowHook(InputHook);
  } else if (!HasWindowHook(InputHook)) {
    AddWindowHook(kInputHookPriority, InputHook);
  }
}

int InputHook(const platform::WindowMessage& message, intptr_t&) {
  if (g_mode & kInputMouse) HandleMouse(message);
  if (g_mode & kInputKeyboard) HandleKeyboard(message);
  return 1;  // always passed on
}

const MouseState& Mouse() { return g_mouse; }

void ResetInputHook() {
  SetInputMode(0);
  g_mouse = MouseState{};
}
