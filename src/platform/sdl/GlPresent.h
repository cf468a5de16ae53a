// Presenting the frame target in the window: the whole target, or only the rectangles that
// changed where the window system can show part of a frame (GLX_MESA_copy_sub_buffer, or
// EGL swaps with damage, with the buffer's age telling how much of the back buffer to bring
// up to date). Everything else swaps the whole window.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::sdl {

// A rectangle of the window in GL's pixels (rows from the bottom).
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

class GlPresenter {
 public:
  enum class Mode { Swap, CopySubBuffer, SwapWithDamage };

  // Picks the way to present for the current context; software renderers never wait for the
  // retrace, others wait for it (adaptive where the driver can).
  void Open(bool softwareRenderer);
  void Close();
  Mode CurrentMode() const { return mode_; }
  // Whether presents wait for the display's retrace.
  bool WaitsForRetrace() const { return vsync_; }

  // Copies the rectangles of the read framebuffer (null: all of it, with the bars around
  // the box cleared) into the window and shows them. box is where the frame sits in the
  // drawable; rects are in frame-target pixels. Returns the window pixels presented.
  uint64_t Present(const PixelRect& box, int drawableWidth, int drawableHeight,
                   const std::vector<PixelRect>* rects);

 private:
  void CopyRects(const PixelRect& box, const std::vector<PixelRect>& rects);
  void CopyAll(const PixelRect& box, int drawableWidth, int drawableHeight);

  Mode mode_ = Mode::Swap;
  bool vsync_ = false;
  bool bufferAge_ = false;
  void* glxDisplay_ = nullptr;
  unsigned long glxDrawable_ = 0;
  void* eglDisplay_ = nullptr;
  void* eglSurface_ = nullptr;
  // The damage of the last frames, newest first, for back buffers of some age.
  static constexpr std::size_t kAgeHistory = 3;
  std::array<std::vector<PixelRect>, kAgeHistory> history_;
  std::array<bool, kAgeHistory> historyFull_{true, true, true};
};

}  // namespace platform::sdl
