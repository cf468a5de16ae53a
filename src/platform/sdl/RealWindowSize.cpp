// Asking the X server for the window's size, through the window's system handle.
#include "platform/sdl/RealWindowSize.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstddef>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace platform::sdl {

namespace {
// Only a difference from the value last seen matters, so wrapping round is harmless. It is a plain
// variable, so noting and reading belong on one thread.
unsigned g_sizeEvents = 0;
}  // namespace

void NoteWindowSizeEvent() { ++g_sizeEvents; }
unsigned WindowSizeEvents() { return g_sizeEvents; }

bool RealWindowSize(SDL_Window* window, int& width, int& height) {
  if (!window) return false;
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL checks this version before filling the structure, so it must be set first.
  SDL_VERSION(&info.version);
  // A build with X11 support can still run on another video driver, so the subsystem is checked at
  // run time.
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
  // Locals keep the caller's sizes untouched when SDL reports nothing usable.
  int w = 0;
  int h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  if (w <= 0 || h <= 0) return false;
  width = w;
  height = h;
  return true;
}

bool ReadWindowPixels(SDL_Window* window, int width, int height, std::vector<uint32_t>& argb) {
  if (!window || width <= 0 || height <= 0) return false;
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return false;
  Display* display = info.info.x11.display;
  XWindowAttributes attributes{};
  // XGetImage fails with an X error if the rectangle reaches outside the window, so the size is
  // compared first.
  if (XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0 || attributes.width != width ||
      attributes.height != height)
    return false;
  XImage* image = XGetImage(display, info.info.x11.window, 0, 0, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (!image) return false;
  argb.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  // Only pixels laid out as 0xRRGGBB can be taken over without converting the channels.
  const bool direct = image->red_mask == 0xFF0000 && image->green_mask == 0xFF00 && image->blue_mask == 0xFF;
  // 32-bit pixels in this machine's byte order are read row by row; others pixel by pixel.
  const uint16_t probe = 1;
  const int hostOrder = *reinterpret_cast<const uint8_t*>(&probe) == 1 ? LSBFirst : MSBFirst;
  const bool rows = direct && image->bits_per_pixel == 32 && image->byte_order == hostOrder;
  for (int y = 0; y < height; ++y) {
    uint32_t* to = argb.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
    if (rows) {
      // Rows may be padded, so each start comes from bytes_per_line rather than from the width.
      const auto* from = reinterpret_cast<const uint32_t*>(image->data + static_cast<ptrdiff_t>(y) * image->bytes_per_line);
      // The top byte is not colour, so it is replaced by opaque alpha.
      for (int x = 0; x < width; ++x) to[x] = 0xFF000000u | (from[x] & 0xFFFFFFu);
      continue;
    }
    for (int x = 0; x < width; ++x) {
      // XGetPixel copes with other byte orders and pixel sizes, at the cost of a call per pixel.
      const unsigned long p = XGetPixel(image, x, y);
      to[x] = 0xFF000000u | static_cast<uint32_t>(direct ? (p & 0xFFFFFF) : p);
    }
  }
  XDestroyImage(image);
  // With other masks argb has been filled with raw pixel values, not colours, and the result is
  // false.
  return direct;
#else
  (void)argb;
  return false;
#endif
}

}  // namespace platform::sdl
