// Selection of the graphics device by the process's backend.
#include "platform/RenderDevice.h"

#include "platform/Platform.h"
#include "platform/headless/RecordingDevice.h"
#include "platform/sdl/GlDevice.h"

namespace platform {

RenderDevice& GraphicsDevice() {
  if (Get().backend == Backend::Sdl) return sdl::GlRenderDevice();
  return headless::Recorder();
}

}  // namespace platform
