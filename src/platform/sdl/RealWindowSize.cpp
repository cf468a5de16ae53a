// Asking the X server for the window's size, through the window's system handle.
#include "platform/sdl/RealWindowSize.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace platform::sdl {

bool RealWindowSize(SDL_Window* window, int& width, int& height) {
  if (!window) return false;
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0 &&
        attributes.width > 0 && attributes.height > 0) {
      width = attributes.width;
      height = attributes.height;
      return true;
    }
  }
#endif
  int w = 0;
  int h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  if (w <= 0 || h <= 0) return false;
  width = w;
  height = h;
  return true;
}

}  // namespace platform::sdl
