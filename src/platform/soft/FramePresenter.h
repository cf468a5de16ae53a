// Where the software graphics device sends its finished frames: the window's own pixel
// surface on screen, or a stand-in in tests. The device composes the logical frame in memory;
// the presenter scales it to the window and tells the window system what changed.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/RenderDevice.h"

namespace platform::soft {

class FramePresenter {
 public:
  virtual ~FramePresenter() = default;

  // Gets the output ready (the window's surface); false when there is nothing to show on.
  virtual bool Open() = 0;
  virtual void Close() = 0;
  // Shows the logical frame (kLogicalWidth x kLogicalHeight pixels, 0xFFRRGGBB, top row
  // first) inside the areas that changed since the last present, or whole when areas is
  // empty. Returns how many window pixels were sent.
  virtual uint64_t Present(const uint32_t* frame, const std::vector<ClipRect>& areas) = 0;
  // What the window shows, as the logical frame; false where that cannot be told.
  virtual bool ReadPresented(std::vector<uint32_t>& argb) {
    (void)argb;
    return false;
  }
  // The display's refresh rate when presents wait for it; 0 when nothing waits.
  virtual int RetraceRate() const { return 0; }
  // What is on screen may be gone (an expose, a resize): the next present must be whole.
  virtual void Invalidate() {}
};

}  // namespace platform::soft
