// A display connection that breaks (the X server died or was killed) must end the game the
// normal way, not inside Xlib: by default Xlib calls exit() from the failing call, the
// shutdown steps never run, and exit-time code that touches the dead display again can spin.
#pragma once

struct SDL_Window;

namespace platform::sdl {

// Makes a broken connection to the window's X display a flag instead of an exit. Safe to
// call for every new window; does nothing off X11.
void WatchDisplayConnection(SDL_Window* window);

// Whether the display connection broke since the start.
bool DisplayConnectionLost();

// Tests: forget a loss seen before.
void ResetDisplayConnectionLost();

}  // namespace platform::sdl
