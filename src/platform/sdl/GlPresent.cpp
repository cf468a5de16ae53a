// Presenting whole or partial frames through GLX, EGL or SDL's swap.
#include "platform/sdl/GlPresent.h"

#include <SDL.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <epoxy/glx.h>

#include <string>

#include "platform/sdl/SdlBackend.h"

namespace platform::sdl {

namespace {
uint64_t AreaOf(const std::vector<PixelRect>& rects) {
  uint64_t sum = 0;
  for (const PixelRect& r : rects)
    sum += static_cast<uint64_t>(r.width) * static_cast<uint64_t>(r.height);
  return sum;
}

// SDL makes GLX contexts on X11 unless told to use EGL there; EGL ones everywhere else.
bool SdlUsesGlx() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string(driver) == "x11" &&
         !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE);
}

bool TryGlxCopySubBuffer(void*& display, unsigned long& drawable) {
  if (!SdlUsesGlx()) return false;
  Display* d = glXGetCurrentDisplay();
  if (!d || !glXGetCurrentContext()) return false;
  if (!epoxy_has_glx_extension(d, DefaultScreen(d), "GLX_MESA_copy_sub_buffer")) return false;
  display = d;
  drawable = glXGetCurrentDrawable();
  return drawable != 0;
}

bool TryEglDamage(void*& display, void*& surface, bool& bufferAge) {
  // Only where SDL made an EGL context: asking EGL otherwise would load it for nothing.
  if (SdlUsesGlx()) return false;
  EGLDisplay d = eglGetCurrentDisplay();
  EGLSurface s = eglGetCurrentSurface(EGL_DRAW);
  if (d == EGL_NO_DISPLAY || s == EGL_NO_SURFACE) return false;
  if (!epoxy_has_egl_extension(d, "EGL_KHR_swap_buffers_with_damage")) return false;
  display = d;
  surface = s;
  bufferAge = epoxy_has_egl_extension(d, "EGL_EXT_buffer_age");
  return true;
}
}  // namespace

void GlPresenter::Open(bool softwareRenderer) {
  Close();
  vsync_ = false;
  if (softwareRenderer) {
    // Nothing on such a machine waits for the retrace; the frame pacer caps the rate.
    SDL_GL_SetSwapInterval(0);
  } else {
    vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
  }
  // Copying part of the back buffer to the screen does not wait for the retrace: only where
  // nothing would have waited anyway.
  if (!vsync_ && TryGlxCopySubBuffer(glxDisplay_, glxDrawable_)) {
    mode_ = Mode::CopySubBuffer;
  } else if (TryEglDamage(eglDisplay_, eglSurface_, bufferAge_)) {
    mode_ = Mode::SwapWithDamage;
  } else {
    mode_ = Mode::Swap;
  }
}

void GlPresenter::Close() {
  mode_ = Mode::Swap;
  glxDisplay_ = eglDisplay_ = eglSurface_ = nullptr;
  glxDrawable_ = 0;
  bufferAge_ = false;
  for (size_t i = 0; i < kAgeHistory; ++i) {
    history_[i].clear();
    historyFull_[i] = true;
  }
}

void GlPresenter::CopyAll(const PixelRect& box, int drawableWidth, int drawableHeight) {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, drawableWidth, drawableHeight);
  // Black bars only where the frame does not cover the drawable.
  if (box.width != drawableWidth || box.height != drawableHeight) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glBlitFramebuffer(0, 0, box.width, box.height, box.x, box.y, box.x + box.width,
                    box.y + box.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlPresenter::CopyRects(const PixelRect& box, const std::vector<PixelRect>& rects) {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  for (const PixelRect& r : rects)
    glBlitFramebuffer(r.x, r.y, r.x + r.width, r.y + r.height, box.x + r.x, box.y + r.y,
                      box.x + r.x + r.width, box.y + r.y + r.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

uint64_t GlPresenter::Present(const PixelRect& box, int drawableWidth, int drawableHeight,
                              const std::vector<PixelRect>* rects) {
  const uint64_t whole = static_cast<uint64_t>(drawableWidth) * static_cast<uint64_t>(drawableHeight);
  switch (mode_) {
    case Mode::CopySubBuffer: {
      // A whole frame is swapped (the window system learns of new sizes that way); a part
      // is copied from the back buffer to the screen, which keeps everything else it shows.
      auto* display = static_cast<Display*>(glxDisplay_);
      if (!rects) {
        CopyAll(box, drawableWidth, drawableHeight);
        SDL_GL_SwapWindow(NativeWindow());
        return whole;
      }
      CopyRects(box, *rects);
      for (const PixelRect& r : *rects)
        glXCopySubBufferMESA(display, glxDrawable_, box.x + r.x, box.y + r.y, r.width, r.height);
      return AreaOf(*rects);
    }
    case Mode::SwapWithDamage: {
      auto display = static_cast<EGLDisplay>(eglDisplay_);
      auto surface = static_cast<EGLSurface>(eglSurface_);
      EGLint age = 0;
      if (bufferAge_ && !eglQuerySurface(display, surface, EGL_BUFFER_AGE_EXT, &age)) age = 0;
      // The back buffer is age frames old: it lacks what changed in those frames.
      bool full = !rects || age <= 0 || static_cast<size_t>(age) > kAgeHistory;
      for (EGLint i = 0; !full && i + 1 < age; ++i) full = historyFull_[static_cast<size_t>(i)];
      if (full) {
        CopyAll(box, drawableWidth, drawableHeight);
      } else {
        std::vector<PixelRect> stale = *rects;
        for (EGLint i = 0; i + 1 < age; ++i)
          stale.insert(stale.end(), history_[static_cast<size_t>(i)].begin(),
                       history_[static_cast<size_t>(i)].end());
        CopyRects(box, stale);
      }
      for (size_t i = kAgeHistory - 1; i > 0; --i) {
        history_[i] = std::move(history_[i - 1]);
        historyFull_[i] = historyFull_[i - 1];
      }
      history_[0] = rects ? *rects : std::vector<PixelRect>{};
      historyFull_[0] = rects == nullptr;
      if (!rects) {
        eglSwapBuffers(display, surface);
        return whole;
      }
      std::vector<EGLint> damage;
      for (const PixelRect& r : *rects) damage.insert(damage.end(), {box.x + r.x, box.y + r.y, r.width, r.height});
      eglSwapBuffersWithDamageKHR(display, surface, damage.data(), static_cast<EGLint>(rects->size()));
      return AreaOf(*rects);
    }
    case Mode::Swap:
    default:
      CopyAll(box, drawableWidth, drawableHeight);
      SDL_GL_SwapWindow(NativeWindow());
      return whole;
  }
}

}  // namespace platform::sdl
