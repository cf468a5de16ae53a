// The renderer decision before the window: the request, the environment, the X display.
#include "platform/sdl/SoftwareChoice.h"

#include <X11/Xlib.h>

#include <cstdlib>

#include "platform/RendererChoice.h"

namespace platform::sdl {

// A connection of its own for two extension queries: SDL's connection is reachable only
// through a window, and the window's flags depend on the answer.
DirectRendering XDirectRendering() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return DirectRendering::Unknown;
  int opcode = 0, event = 0, error = 0;
  const bool direct = XQueryExtension(display, "DRI3", &opcode, &event, &error) ||
                      XQueryExtension(display, "DRI2", &opcode, &event, &error);
  XCloseDisplay(display);
  return direct ? DirectRendering::Yes : DirectRendering::No;
}

std::string WhySoftwareDevice(const std::string& videoDriver) {
  switch (RequestedRenderer()) {
    case RendererChoice::Software: return "asked for";
    case RendererChoice::OpenGl: return "";
    case RendererChoice::Auto: break;
  }
  std::string why = SoftwareGlFromEnvironment(std::getenv("LIBGL_ALWAYS_SOFTWARE"), std::getenv("GALLIUM_DRIVER"));
  if (!why.empty()) return why;
  if (videoDriver == "x11" && XDirectRendering() == DirectRendering::No)
    return "the X display offers no direct rendering (neither DRI3 nor DRI2)";
  return "";
}

}  // namespace platform::sdl
