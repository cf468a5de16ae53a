// Selection of the graphics device by the process's backend.
#include "platform/RenderDevice.h"

#include <cstdlib>

#include "platform/FrameSkipDevice.h"
#include "platform/Platform.h"
#include "platform/headless/RecordingDevice.h"
#include "platform/sdl/GlDevice.h"

namespace platform {

RenderDevice& GraphicsDevice() {
  // On screen, a frame equal to the last one is not drawn again; tests see every frame.
  static FrameSkipDevice screen(sdl::GlRenderDevice());
  static const bool verify = [] {
    const char* v = std::getenv("VM_VERIFY_PARTIAL_FRAMES");
    screen.SetVerify(v && *v && *v != '0');
    const char* d = std::getenv("VM_FRAME_DAMAGE");
    screen.SetDamageLog(d && *d && *d != '0');
    return true;
  }();
  (void)verify;
  if (Get().backend == Backend::Sdl) return screen;
  return headless::Recorder();
}

}  // namespace platform
