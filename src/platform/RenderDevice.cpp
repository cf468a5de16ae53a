// Selection of the graphics device by the process's backend.
#include "platform/RenderDevice.h"

#include "platform/FrameSkipDevice.h"
#include "platform/Platform.h"
#include "platform/headless/RecordingDevice.h"
#include "platform/sdl/GlDevice.h"

namespace platform {

RenderDevice& GraphicsDevice() {
  // On screen, a frame equal to the last one is not drawn again; tests see every frame.
  static FrameSkipDevice screen(sdl::GlRenderDevice());
  if (Get().backend == Backend::Sdl) return screen;
  return headless::Recorder();
}

}  // namespace platform
