// The window surface: scaling the changed areas into it and telling SDL which ones changed.
#include "platform/sdl/SurfacePresenter.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/sdl/RealWindowSize.h"
#include "platform/sdl/SdlBackend.h"

namespace platform::sdl {

namespace {
// Without size events the window's real size is still asked this often (presents).
constexpr int kPresentsBetweenSizeChecks = 60;

// 32-bit surfaces whose pixels read 0x..RRGGBB take the frame's pixels as they are.
bool TakesFramePixels(const SDL_Surface* s) {
  return s->format->format == SDL_PIXELFORMAT_RGB888 || s->format->format == SDL_PIXELFORMAT_ARGB8888;
}
}  // namespace

bool SurfacePresenter::Open() {
  window_ = fixedWindow_ ? fixedWindow_ : NativeWindow();
  if (!window_) {
    error_ = "there is no window to show on";
    return false;
  }
  // On X11 SDL would otherwise put the surface on a texture of its 2D renderer, which loads
  // GL; its own surface there is shared memory with the X server. Other drivers (Wayland)
  // may have only the texture.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::string(driver) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  surface_ = nullptr;
  whole_ = true;
  presentsSinceAsked_ = -1;
  lossReported_ = false;
  if (!TakeSurface()) {
    std::fprintf(stderr, "vellomir: the window's pixel surface cannot be had: %s\n", error_.c_str());
    return false;
  }
  error_.clear();
  return true;
}

void SurfacePresenter::Close() {
  window_ = nullptr;
  surface_ = nullptr;
  whole_ = true;
}

void SurfacePresenter::Lost(const std::string& what) {
  error_ = what;
  surface_ = nullptr;
  whole_ = true;
  // Said once: a surface that stays away would otherwise fill the log every frame.
  if (!lossReported_)
    std::fprintf(stderr, "vellomir: the window's pixel surface was lost (%s); it is asked for again each frame\n",
                 what.c_str());
  lossReported_ = true;
}

bool SurfacePresenter::TakeSurface() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || !surface->pixels || surface->w <= 0 || surface->h <= 0) {
    error_ = surface ? "the surface has no pixels" : SDL_GetError();
    return false;
  }
  // A new surface holds nothing of the last frame.
  if (surface != surface_ || surface->w != surfaceWidth_ || surface->h != surfaceHeight_) whole_ = true;
  surface_ = surface;
  surfaceWidth_ = surface->w;
  surfaceHeight_ = surface->h;
  // The window's real size can be smaller than SDL thinks (a full-screen switch that the
  // system did not grant): the frame is placed in what the window shows. Asking costs a
  // round trip, so only after size events, before whole presents and once in a while.
  if (presentsSinceAsked_ < 0 || presentsSinceAsked_ >= kPresentsBetweenSizeChecks || whole_ ||
      sizeEvents_ != WindowSizeEvents()) {
    sizeEvents_ = WindowSizeEvents();
    int realWidth = surfaceWidth_, realHeight = surfaceHeight_;
    RealWindowSize(window_, realWidth, realHeight);
    const int width = std::min(realWidth, surfaceWidth_), height = std::min(realHeight, surfaceHeight_);
    if (width != width_ || height != height_) whole_ = true;
    width_ = width;
    height_ = height;
    presentsSinceAsked_ = 0;
  } else {
    ++presentsSinceAsked_;
  }
  const Letterbox box = Letterbox::Fit(width_, height_);
  const Letterbox& last = scaler_.Box();
  if (!haveBox_ || box.x != last.x || box.y != last.y || box.width != last.width || box.height != last.height) {
    scaler_.SetBox(box);
    haveBox_ = true;
    whole_ = true;
  }
  return true;
}

uint64_t SurfacePresenter::Present(const uint32_t* frame, const std::vector<ClipRect>& areas) {
  if (!window_ || !frame) return 0;
  if (!TakeSurface()) {
    Lost(error_);
    return 0;
  }
  const bool whole = whole_ || areas.empty();
  whole_ = false;  // a failure below asks for the next one whole again
  return Send(frame, whole ? nullptr : &areas);
}

uint64_t SurfacePresenter::Send(const uint32_t* frame, const std::vector<ClipRect>* areas) {
  SDL_Surface* s = surface_;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) {
    Lost(SDL_GetError());
    return 0;
  }
  // Either straight into the surface or through a 32-bit copy converted rectangle by
  // rectangle to the surface's own format.
  const bool direct = TakesFramePixels(s);
  const int pitch = direct ? s->pitch / 4 : surfaceWidth_;
  if (!direct) staging_.resize(static_cast<size_t>(surfaceWidth_) * static_cast<size_t>(surfaceHeight_));
  uint32_t* target = direct ? static_cast<uint32_t*>(s->pixels) : staging_.data();
  std::vector<SDL_Rect> rects;
  uint64_t sent = 0;
  if (!areas) {
    scaler_.FillBars(target, pitch, surfaceWidth_, surfaceHeight_);
    const Letterbox& box = scaler_.Box();
    scaler_.Scale(frame, {box.x, box.y, box.width, box.height}, target, pitch);
    rects.push_back(SDL_Rect{0, 0, surfaceWidth_, surfaceHeight_});
  } else {
    for (const ClipRect& area : *areas) {
      const WindowRect r = scaler_.Cover(area);
      if (r.Empty()) continue;
      scaler_.Scale(frame, r, target, pitch);
      rects.push_back(SDL_Rect{r.x, r.y, r.width, r.height});
    }
  }
  if (!direct) {
    for (const SDL_Rect& r : rects) {
      const uint32_t* from = staging_.data() + static_cast<size_t>(r.y) * static_cast<size_t>(surfaceWidth_) +
                             static_cast<size_t>(r.x);
      auto* to = static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(r.y) * s->pitch +
                 static_cast<ptrdiff_t>(r.x) * s->format->BytesPerPixel;
      SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_ARGB8888, from, surfaceWidth_ * 4, s->format->format, to, s->pitch);
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  if (rects.empty()) return 0;
  for (const SDL_Rect& r : rects) sent += static_cast<uint64_t>(r.w) * static_cast<uint64_t>(r.h);
  if (SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) != 0) {
    Lost(SDL_GetError());
    return 0;
  }
  lossReported_ = false;
  error_.clear();
  return sent;
}

bool SurfacePresenter::ReadPresented(std::vector<uint32_t>& argb) {
  const Letterbox& box = scaler_.Box();
  if (!window_ || !surface_ || box.x != 0 || box.y != 0 || width_ != kLogicalWidth || height_ != kLogicalHeight)
    return false;
  return ReadWindowPixels(window_, kLogicalWidth, kLogicalHeight, argb);
}

}  // namespace platform::sdl
