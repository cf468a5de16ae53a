// Window, mouse, key and text events to window messages.
#include "platform/sdl/SdlEvents.h"

#include "platform/Cp1252.h"
#include "platform/Letterbox.h"
#include "platform/sdl/SdlKeys.h"

namespace platform::sdl {

namespace {

uintptr_t ButtonFlag(uint8_t button) {
  if (button == SDL_BUTTON_LEFT) return MK_LBUTTON;
  if (button == SDL_BUTTON_RIGHT) return MK_RBUTTON;
  return 0;
}

uintptr_t FlagsFromMask(uint32_t mask) {
  uintptr_t flags = 0;
  if (mask & SDL_BUTTON_LMASK) flags |= MK_LBUTTON;
  if (mask & SDL_BUTTON_RMASK) flags |= MK_RBUTTON;
  return flags;
}

}  // namespace

void EventTranslator::Reset(int width, int height) {
  *this = EventTranslator{};
  SetWindowSize(width, height);
}

void EventTranslator::SetWindowSize(int width, int height) {
  width_ = width;
  height_ = height;
}

void EventTranslator::SetMousePoint(int x, int y) {
  mouseX_ = x;
  mouseY_ = y;
}

intptr_t EventTranslator::LogicalPoint() const {
  int x = 0;
  int y = 0;
  Letterbox::Fit(width_, height_).ToLogical(mouseX_, mouseY_, x, y);
  return MakePointParam(x, y);
}

WindowMessage EventTranslator::MoveMessage() {
  movedTo_ = LogicalPoint();
  return {WM_MOUSEMOVE, buttons_, movedTo_};
}

void EventTranslator::Translate(const SDL_Event& event, std::deque<WindowMessage>& out) {
  switch (event.type) {
    case SDL_QUIT:
      out.push_back({WM_CLOSE, 0, 0});
      break;
    case SDL_WINDOWEVENT:
      TranslateWindowEvent(event.window, out);
      break;
    case SDL_MOUSEMOTION:
      SetMousePoint(event.motion.x, event.motion.y);
      buttons_ = FlagsFromMask(event.motion.state);
      out.push_back(MoveMessage());
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      TranslateButton(event.button, out);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      TranslateKey(event.key, out);
      break;
    case SDL_TEXTINPUT:
      TranslateText(event.text, out);
      break;
    default:
      break;
  }
}

// Activation carries the minimised state, as the game's window hook reads it: the window is
// active only while it has the focus and is not minimised.
void EventTranslator::TranslateWindowEvent(const SDL_WindowEvent& event,
                                           std::deque<WindowMessage>& out) {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      out.push_back({WM_PAINT, 0, 0});
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      out.push_back({WM_ACTIVATE, MakeActivateParam(true, minimised_), 0});
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      swallowedEnter_ = SDL_SCANCODE_UNKNOWN;
      out.push_back({WM_ACTIVATE, MakeActivateParam(false, minimised_), 0});
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      out.push_back({WM_ACTIVATE, MakeActivateParam(false, true), 0});
      break;
    case SDL_WINDOWEVENT_RESTORED:
      if (!minimised_) break;
      minimised_ = false;
      out.push_back({WM_ACTIVATE, MakeActivateParam(focused_, false), 0});
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      SetWindowSize(event.data1, event.data2);
      break;
    case SDL_WINDOWEVENT_ENTER:
      out.push_back(MoveMessage());
      break;
    case SDL_WINDOWEVENT_LEAVE:
      // Over the frame or outside: the game shows the system cursor.
      out.push_back({WM_NCMOUSEMOVE, 0, LogicalPoint()});
      break;
    case SDL_WINDOWEVENT_CLOSE:
      out.push_back({WM_CLOSE, 0, 0});
      break;
    default:
      break;
  }
}

// A press with an even click count is the second of a double click: it arrives as a double
// click message in place of the press (down, up, double click, up).
void EventTranslator::TranslateButton(const SDL_MouseButtonEvent& event,
                                      std::deque<WindowMessage>& out) {
  const uintptr_t flag = ButtonFlag(event.button);
  if (flag == 0) return;
  SetMousePoint(event.x, event.y);
  // No move reported this point (a press right after the window came or changed its size).
  if (LogicalPoint() != movedTo_) out.push_back(MoveMessage());
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  const bool left = flag == MK_LBUTTON;
  uint32_t msg = 0;
  if (down) {
    buttons_ |= flag;
    const bool doubleClick = event.clicks >= 2 && event.clicks % 2 == 0;
    if (doubleClick) msg = left ? WM_LBUTTONDBLCLK : WM_RBUTTONDBLCLK;
    else msg = left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
  } else {
    buttons_ &= ~flag;
    msg = left ? WM_LBUTTONUP : WM_RBUTTONUP;
  }
  out.push_back({msg, buttons_, LogicalPoint()});
}

void EventTranslator::TranslateKey(const SDL_KeyboardEvent& event, std::deque<WindowMessage>& out) {
  const SDL_Scancode scan = event.keysym.scancode;
  const int key = VirtualKeyFor(event.keysym.sym, scan);
  if (key == 0) return;
  const bool down = event.type == SDL_KEYDOWN;
  const bool repeat = event.repeat != 0;
  const bool altHeld = (event.keysym.mod & KMOD_ALT) != 0;

  // Alt+Enter toggles full screen; neither the press nor its release reach the game.
  if (key == VK_RETURN) {
    if (down && altHeld) {
      if (!repeat) out.push_back({WM_VM_TOGGLE_FULLSCREEN, 0, 0});
      swallowedEnter_ = scan;
      return;
    }
    if (!down && scan == swallowedEnter_) {
      swallowedEnter_ = SDL_SCANCODE_UNKNOWN;
      return;
    }
    if (down) swallowedEnter_ = SDL_SCANCODE_UNKNOWN;
  }

  // SDL clears the Alt modifier before an Alt key's own release; the desktop still reports
  // that release as a system key.
  const bool system = altHeld || key == VK_MENU;
  const intptr_t param = KeyMessageParam(SetOneScanCode(scan), repeat, !down, system);
  const uint32_t msg =
      down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  out.push_back({msg, static_cast<uintptr_t>(key), param});
  if (!down) return;

  // Text input carries no control characters; these four keys type theirs, as on the desktop.
  if (key == VK_BACK || key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE)
    out.push_back({system ? WM_SYSCHAR : WM_CHAR, static_cast<uintptr_t>(key), param});
  if (key == VK_F12 && !repeat) out.push_back({WM_VM_SCREENSHOT, 0, 0});
}

void EventTranslator::TranslateText(const SDL_TextInputEvent& event,
                                    std::deque<WindowMessage>& out) {
  for (const char byte : Utf8ToCp1252(event.text)) {
    out.push_back({WM_CHAR, static_cast<unsigned char>(byte), 1});
  }
}

}  // namespace platform::sdl
