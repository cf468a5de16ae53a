// Shows the software device's frames on the SDL window's own pixel surface: only the areas
// that changed are scaled into the letterbox and sent to the window system; whole frames
// after a new surface (size change, full-screen switch), an expose or a lost surface.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/soft/FramePresenter.h"
#include "platform/sdl/SurfaceScale.h"

struct SDL_Window;
struct SDL_Surface;

namespace platform::sdl {

class SurfacePresenter : public soft::FramePresenter {
 public:
  // Shows on the given window, or on the main window when none is given.
  explicit SurfacePresenter(SDL_Window* window = nullptr) : fixedWindow_(window) {}

  bool Open() override;
  void Close() override;
  uint64_t Present(const uint32_t* frame, const std::vector<ClipRect>& areas) override;
  // The X window read back from the X server, when it is exactly the logical size.
  bool ReadPresented(std::vector<uint32_t>& argb) override;
  void Invalidate() override { whole_ = true; }

  // Why the last present failed ("" when it did not).
  const std::string& LastError() const { return error_; }

 private:
  // The window's surface as it is now (SDL makes a new one after a size change), with the
  // letterbox for the window's real size; false when there is none.
  bool TakeSurface();
  void Lost(const std::string& what);
  uint64_t Send(const uint32_t* frame, const std::vector<ClipRect>* areas);

  SDL_Window* fixedWindow_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  int surfaceWidth_ = 0, surfaceHeight_ = 0;
  int width_ = 0, height_ = 0;  // the part of the surface the window really shows
  SurfaceScaler scaler_;
  bool haveBox_ = false;
  bool whole_ = true;
  unsigned sizeEvents_ = 0;
  int presentsSinceAsked_ = -1;  // -1: the window's real size is not known yet
  std::vector<uint32_t> staging_;  // for surfaces that are not 32-bit RGB
  std::string error_;
  bool lossReported_ = false;
};

}  // namespace platform::sdl
