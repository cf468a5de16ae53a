// Backend selection.
#include "platform/Platform.h"

#include "platform/headless/Headless.h"
#include "platform/sdl/SdlBackend.h"

namespace platform {

namespace {
// Built on the first call, so the headless defaults are in place even when nothing has called
// UseBackend.
Services& Current() {
  static Services services{Backend::Headless, &headless::Window(), &headless::Clock(),
                           &headless::Keyboard(), &headless::Desktop()};
  return services;
}
}  // namespace

void UseBackend(Backend backend) {
  Services& s = Current();
  if (backend == Backend::Sdl) {
    // Assigned in place: a reference from Get() sees the new backend, while a service pointer
    // copied earlier still names the old one.
    s = sdl::GetServices();
  } else {
    s = Services{Backend::Headless, &headless::Window(), &headless::Clock(), &headless::Keyboard(),
                 &headless::Desktop()};
  }
}

Services& Get() { return Current(); }

}  // namespace platform
