// Xlib's fatal I/O error handling, replaced for the window's display.
#include "platform/sdl/DisplayLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace platform::sdl {

namespace {
std::atomic<bool> g_lost{false};

#if defined(SDL_VIDEO_DRIVER_X11)
// Called by Xlib for the first failing call and for any later one on the broken display.
int NoteIoError(Display*) {
  g_lost = true;
  return 0;
}

// Returning lets Xlib go on with the display marked broken: later requests on it do nothing,
// and the main loop ends the game through its usual shutdown.
void KeepRunning(Display*, void*) { g_lost = true; }
#endif
}  // namespace

void WatchDisplayConnection(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (!window) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  XSetIOErrorHandler(NoteIoError);
  XSetIOErrorExitHandler(info.info.x11.display, KeepRunning, nullptr);
#else
  (void)window;
#endif
}

bool DisplayConnectionLost() { return g_lost; }

void ResetDisplayConnectionLost() { g_lost = false; }

}  // namespace platform::sdl
