// Mouse and keyboard messages to events.
#include "framework/InputHook.h"

#include "framework/HitRegions.h"
#include "framework/InputEvents.h"
#include "framework/PhaseList.h"

namespace {
int g_mode = 0;
MouseState g_mouse;

// A press or release first brings the regions' inside states up to the stored position: a
// button made, moved or uncovered under a mouse that has not moved since takes the click.
void ButtonPass(uint32_t eventBit) {
  if (g_mouse.inWindow) RunInsidePass(g_mouse.x, g_mouse.y);
  RunButtonPass(g_mouse.x, g_mouse.y, eventBit);
}

void HandleMouse(const platform::WindowMessage& m) {
  using namespace platform;
  switch (m.msg) {
    case WM_MOUSEMOVE:
      g_mouse.x = PointX(m.lparam);
      g_mouse.y = PointY(m.lparam);
      g_mouse.inWindow = true;
      RunMovePass(g_mouse.x, g_mouse.y);
      break;
    // Button passes use the stored position, not the one the message carries.
    case WM_LBUTTONDOWN: ButtonPass(kEventLeftDown); break;
    case WM_LBUTTONUP: ButtonPass(kEventLeftUp); break;
    case WM_LBUTTONDBLCLK: ButtonPass(kEventLeftDouble); break;
    case WM_RBUTTONDOWN: ButtonPass(kEventRightDown); break;
    case WM_RBUTTONUP: ButtonPass(kEventRightUp); break;
    case WM_RBUTTONDBLCLK: ButtonPass(kEventRightDouble); break;
    case WM_NCMOUSEMOVE:
      // Off the window: nothing stays hovered. The buttons keep their state (a drag goes on).
      if (g_mouse.inWindow) RunLeavePass(g_mouse.x, g_mouse.y);
      g_mouse.inWindow = false;
      return;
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

void RefreshMouseInside() {
  if ((g_mode & kInputMouse) && g_mouse.inWindow) RunInsidePass(g_mouse.x, g_mouse.y);
}

void ResetInputHook() {
  SetInputMode(0);
  g_mouse = MouseState{};
}
