// Opening OpenGL or the software device, and falling back from one to the other.
#include "platform/sdl/ScreenDevice.h"

#include <cstdio>

#include "platform/RendererChoice.h"
#include "platform/sdl/GlDevice.h"

namespace platform::sdl {

RenderDevice& ScreenDevice::Current() const {
  if (active_) return *active_;
  return UsesSoftwareDevice() ? software_ : static_cast<RenderDevice&>(gl_);
}

DeviceError ScreenDevice::Open() {
  if (active_ && active_->IsOpen()) return DeviceError::None;
  bool glRuns = false;
  if (!UsesSoftwareDevice()) {
    const DeviceError error = gl_.Open();
    if (error != DeviceError::None) {
      std::fprintf(stderr, "vellomir: OpenGL could not start; the software device draws instead\n");
      UseSoftwareDevice(true, "OpenGL could not start");
    } else if (RequestedRenderer() == RendererChoice::Auto && IsSoftwareGlRenderer(gl_.RendererName())) {
      // The same pixels for a fraction of the time: OpenGL was a software rasteriser too.
      gl_.Close();
      glRuns = true;
      UseSoftwareDevice(true, "OpenGL is drawn by " + gl_.RendererName());
    } else {
      active_ = &gl_;
      return DeviceError::None;
    }
  }
  active_ = &software_;
  const DeviceError error = software_.Open();
  if (error == DeviceError::None || !glRuns) return error;
  // The window's surface cannot be had: OpenGL, slow as it is here, still draws.
  UseSoftwareDevice(false, "");
  active_ = &gl_;
  return gl_.Open();
}

void ScreenDevice::Close() {
  Current().Close();
  active_ = nullptr;
}

}  // namespace platform::sdl
