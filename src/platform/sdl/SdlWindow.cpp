// Window creation, full screen, and the message queue over SDL's event queue.
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/Letterbox.h"
#include "platform/RendererChoice.h"
#include "platform/sdl/DisplayLoss.h"
#include "platform/sdl/RealWindowSize.h"
#include "platform/sdl/SdlDevices.h"
#include "platform/sdl/SoftwareChoice.h"
#include "platform/sdl/WaitAim.h"

namespace platform::sdl {

namespace {

// What the renderer needs of the window's GL surface, set before the window exists.
void SetGlAttributes() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

// The window's rectangle: the largest whole multiple of the logical screen that fits the
// usable desktop, centred in it.
SDL_Rect PlaceWindow() {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
    return SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kLogicalWidth, kLogicalHeight};
  }
  const int scale = WindowScaleFor(usable.w, usable.h);
  SDL_Rect rect{0, 0, kLogicalWidth * scale, kLogicalHeight * scale};
  rect.x = usable.x + std::max(0, (usable.w - rect.w) / 2);
  rect.y = usable.y + std::max(0, (usable.h - rect.h) / 2);
  return rect;
}

}  // namespace

bool IsRealDisplayDriver(const std::string& driver, bool userChoseDriver) {
  return userChoseDriver || driver == "x11" || driver == "wayland";
}

SdlWindow::~SdlWindow() { Destroy(); }

// Video stays up for the window that follows.
bool SdlWindow::CanOpenDisplay(std::string& reason) {
  if (StartVideo()) return true;
  reason = SDL_GetError();
  if (reason.empty()) reason = "no video driver could start";
  return false;
}

// The names the desktop and the sound server show are set before SDL starts; variables the
// user set already win. When no display answers (none is there, or an X server is resetting
// after its last client left), SDL falls back to a driver that shows nothing: that counts as
// no display, unless the user chose the driver.
bool SdlWindow::StartVideo() {
  if (videoUp_) return true;
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", kAppId, 0);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", kAppId, 0);
  SDL_SetHint(SDL_HINT_APP_NAME, kAppName);
  // Closing the window is a WM_CLOSE of its own; it must not also arrive as SDL_QUIT.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
  const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  if (!IsRealDisplayDriver(name, chosen && *chosen)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_SetError("no X11 or Wayland display; SDL offered only the \"%s\" video driver", name.c_str());
    return false;
  }
  videoUp_ = true;
  return true;
}

void SdlWindow::StopVideo() {
  if (!videoUp_) return;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  videoUp_ = false;
}

bool SdlWindow::Create(const WindowParams& params) {
  Destroy();
  if (!StartVideo()) return false;
  const SDL_Rect rect = PlaceWindow();
  // A window for the software device is made without OpenGL: no GL library is loaded then.
  const char* driver = SDL_GetCurrentVideoDriver();
  std::string why = WhySoftwareDevice(driver ? driver : "");
  if (why.empty()) {
    SetGlAttributes();
    window_ = SDL_CreateWindow(params.caption.c_str(), rect.x, rect.y, rect.w, rect.h,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) why = std::string("no OpenGL window could be made: ") + SDL_GetError();
  }
  if (!window_) {
    window_ = SDL_CreateWindow(params.caption.c_str(), rect.x, rect.y, rect.w, rect.h, SDL_WINDOW_ALLOW_HIGHDPI);
  }
  if (!window_) {
    StopVideo();
    return false;
  }
  WatchDisplayConnection(window_);
  UseSoftwareDevice(!why.empty(), why);
  SDL_StartTextInput();
  SDL_ShowCursor(cursorShown_ ? SDL_ENABLE : SDL_DISABLE);
  translator_.Reset(rect.w, rect.h);
  UpdateSize();
  fullscreen_ = false;
  // A full screen that fails leaves the window as it is: the game runs in a window.
  if (params.fullscreen) SetFullscreen(true);
  return true;
}

void SdlWindow::Destroy() {
  if (!window_) return;
  if (DisplayConnectionLost()) {
    // SDL would wait for the dead server to confirm the window's end, forever: the window
    // and the video subsystem are left to the process's exit.
    window_ = nullptr;
    fullscreen_ = false;
    videoUp_ = false;
    return;
  }
  SDL_StopTextInput();
  SDL_DestroyWindow(window_);
  window_ = nullptr;
  fullscreen_ = false;
  StopVideo();
}

void SdlWindow::UpdateSize() {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  RealWindowSize(window_, width, height);
  if (width > 0 && height > 0) translator_.SetWindowSize(width, height);
}

void SdlWindow::Handle(const SDL_Event& event) {
  // Events that outlive the window (or come before it) mean nothing to the game.
  if (!window_) return;
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_ENTER) {
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    translator_.SetMousePoint(x, y);
  }
  translator_.Translate(event, queue_);
  if (event.type != SDL_WINDOWEVENT) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      // The event carries SDL's idea of the size; the window's real one is what counts.
      UpdateSize();
      NoteWindowSizeEvent();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      NoteWindowSizeEvent();
      break;
    default:
      break;
  }
}

// A lost display connection closes the window once, as if the player had; nothing more
// comes from the dead connection.
void SdlWindow::Pump() {
  if (!videoUp_) return;
  if (DisplayConnectionLost()) {
    if (!closedForLoss_) queue_.push_back({WM_CLOSE, 0, 0});
    closedForLoss_ = true;
    return;
  }
  SDL_Event event{};
  while (SDL_PollEvent(&event) == 1) Handle(event);
}

bool SdlWindow::HasMessage() {
  Pump();
  return !queue_.empty();
}

bool SdlWindow::TakeMessage(WindowMessage& out) {
  Pump();
  if (queue_.empty()) return false;
  out = queue_.front();
  queue_.pop_front();
  return true;
}

// Sleeps in SDL's wait until an event turns into a message or the clock's reading has
// advanced by timeoutMs, so that a tick due then runs inside the millisecond it falls due
// in (see AimWait). Events that give no message (SDL's own housekeeping) resume the wait for
// the time that is left. Events that come during the final plain sleep (under a millisecond)
// are taken at the next pass.
void SdlWindow::WaitMessage(int timeoutMs) {
  Pump();
  if (!queue_.empty()) return;
  if (!videoUp_ || DisplayConnectionLost()) {
    // Nothing can ever arrive: only the pause remains.
    if (timeoutMs > 0) SDL_Delay(static_cast<uint32_t>(timeoutMs));
    return;
  }
  if (timeoutMs < 0) {
    while (queue_.empty()) {
      SDL_Event event{};
      if (SDL_WaitEvent(&event) != 1) return;  // the queue failed
      Handle(event);
      Pump();
    }
    return;
  }
  using std::chrono::steady_clock;
  const steady_clock::time_point deadline = MomentReadingAdvances(static_cast<uint32_t>(timeoutMs));
  while (queue_.empty()) {
    const steady_clock::time_point now = steady_clock::now();
    if (now >= deadline) return;
    const WaitAim aim = AimWait(deadline - now);
    SDL_Event event{};
    if (aim.sdlMs > 0 && SDL_WaitEventTimeout(&event, aim.sdlMs) == 1) {
      Handle(event);
      Pump();
      continue;
    }
    // SDL's share is over (timed out, or its queue failed): what is left is a plain sleep.
    if (steady_clock::now() < deadline) std::this_thread::sleep_until(deadline);
    return;
  }
}

// Desktop full screen changes no video mode. A switch counts only when the window really
// took the desktop's size (without a window manager SDL reports success and nothing
// happens); otherwise the window is put back as it was and the switch reports failure.
bool SdlWindow::SetFullscreen(bool on) {
  if (!window_ || DisplayConnectionLost()) return false;
  if (on == fullscreen_) return true;
  NoteWindowSizeEvent();  // granted or not, the next frame asks for the real size
  bool granted = SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
  if (granted && on) {
    SDL_Rect desktop{0, 0, 0, 0};
    int width = 0;
    int height = 0;
    // The X server applies the change in its own time: give it a moment to answer.
    for (int tries = 0; tries < 20 && granted; ++tries) {
      SDL_PumpEvents();
      if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &desktop) != 0) break;
      if (RealWindowSize(window_, width, height) && width >= desktop.w && height >= desktop.h) break;
      if (tries == 19) granted = false;
      SDL_Delay(10);
    }
  }
  if (!granted) {
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    UpdateSize();
    NoteWindowSizeEvent();
    return false;
  }
  fullscreen_ = on;
  UpdateSize();
  NoteWindowSizeEvent();
  return true;
}

bool SdlWindow::DisplayLost() const { return DisplayConnectionLost(); }

void SdlWindow::Minimise() {
  if (window_ && !DisplayConnectionLost()) SDL_MinimizeWindow(window_);
}

void SdlWindow::Raise() {
  if (!window_ || DisplayConnectionLost()) return;
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
}

void SdlWindow::SetTitle(const std::string& caption) {
  if (window_) SDL_SetWindowTitle(window_, caption.c_str());
}

void SdlWindow::ShowSystemCursor(bool show) {
  cursorShown_ = show;
  if (videoUp_) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace platform::sdl
