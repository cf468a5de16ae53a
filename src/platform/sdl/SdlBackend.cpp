// SDL2 backend (being written): until it lands the real window is unavailable.
#include "platform/sdl/SdlBackend.h"

#include "platform/headless/Headless.h"

namespace platform::sdl {
Services GetServices() {
  return Services{Backend::Sdl, &headless::Window(), &headless::Clock(), &headless::Keyboard(),
                  &headless::Desktop()};
}
SDL_Window* NativeWindow() { return nullptr; }
}  // namespace platform::sdl
