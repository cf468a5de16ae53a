// Selection of the graphics device by the process's backend.
#include "platform/RenderDevice.h"

#include <cstdlib>

#include "platform/FrameSkipDevice.h"
#include "platform/Platform.h"
#include "platform/ReferenceCheckDevice.h"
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
  // VM_CHECK_REFERENCE=N compares every N-th frame on the window (0: only those of
  // screenshots) with the reference rasteriser's picture of it (VM_CHECK_REFERENCE_KEEP=DIR
  // keeps the pictures that differ).
  static RenderDevice* checked = []() -> RenderDevice* {
    const char* n = std::getenv("VM_CHECK_REFERENCE");
    if (!n || !*n) return nullptr;
    const char* keep = std::getenv("VM_CHECK_REFERENCE_KEEP");
    return new ReferenceCheckDevice(screen, std::atoi(n), keep ? keep : "");
  }();
  if (Get().backend == Backend::Sdl) return checked ? *checked : static_cast<RenderDevice&>(screen);
  return headless::Recorder();
}

}  // namespace platform
