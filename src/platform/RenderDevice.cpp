// Selection of the graphics device by the process's backend.
#include "platform/RenderDevice.h"

#include <cstdlib>

#include "platform/FrameSkipDevice.h"
#include "platform/Platform.h"
#include "platform/headless/RecordingDevice.h"
#include "platform/sdl/GlDevice.h"
#include "platform/sdl/ScreenDevice.h"
#include "platform/sdl/SurfacePresenter.h"
#include "platform/soft/SoftDevice.h"

namespace platform {

namespace {
// OpenGL or the software device on the window's surface. Never destroyed: textures may
// still be released from other objects' destructors at exit.
RenderDevice& WindowDevice() {
  static auto* presenter = new sdl::SurfacePresenter;
  static auto* software = new soft::SoftDevice(*presenter);
  static auto* device = new sdl::ScreenDevice(sdl::GlRenderDevice(), *software);
  return *device;
}
}  // namespace

RenderDevice& GraphicsDevice() {
  // On screen, a frame equal to the last one is not drawn again; tests see every frame.
  static FrameSkipDevice screen(WindowDevice());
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
