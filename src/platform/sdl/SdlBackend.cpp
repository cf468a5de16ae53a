// The SDL backend's services, one of each for the process.
#include "platform/sdl/SdlBackend.h"

#include "platform/sdl/SdlDevices.h"
#include "platform/sdl/SdlWindow.h"

namespace platform::sdl {

namespace {
SdlWindow& TheWindow() {
  static SdlWindow window;
  return window;
}
}  // namespace

Services GetServices() {
  static SdlClock clock;
  static SdlKeyboard keyboard;
  static SdlDesktop desktop;
  return Services{Backend::Sdl, &TheWindow(), &clock, &keyboard, &desktop};
}

SDL_Window* NativeWindow() { return TheWindow().Native(); }

}  // namespace platform::sdl
