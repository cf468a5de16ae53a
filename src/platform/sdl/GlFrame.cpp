// The GL device's life and frame: context creation on the SDL window, the fixed buffers, the
// frame target of the letterboxed size, presenting it between black bars, and reading it back.
#include <SDL.h>

#include "platform/sdl/RealWindowSize.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/sdl/GlDevice.h"
#include "platform/sdl/SdlBackend.h"

namespace platform::sdl {

namespace {
// Without size events the window's real size is still asked this often (frames), in case
// the system changed it without telling.
constexpr int kFramesBetweenSizeChecks = 60;
}  // namespace

namespace {
// The indices are 16 bits wide. 1000 quads use vertices 0 to 3999, and 16384 quads (highest index
// 65535) is the most this type could address.
constexpr int kBatchQuads = 1000;
constexpr int kRingQuads = GlDevice::kRingQuads;
}

// Calling it on an open device changes nothing. Every failure after the context exists goes
// through Close, which leaves context_ null, so Open can be tried again.
DeviceError GlDevice::Open() {
  if (context_) return DeviceError::None;
  window_ = NativeWindow();
  if (!window_) return DeviceError::NoContext;
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) return DeviceError::NoContext;
  // epoxy_gl_version needs a current context, hence the order. It returns 33 for OpenGL 3.3, the
  // version that the shaders' "#version 330 core" asks for.
  if (SDL_GL_MakeCurrent(window_, context_) != 0 || epoxy_gl_version() < 33) {
    Close();
    return DeviceError::NoContext;
  }
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
  // Needs the context to be current, since the renderer's name and the presenter's display and
  // surface handles are taken from it.
  OpenPresenter();
  program_ = BuildQuadProgram();
  if (!program_) {
    Close();
    return DeviceError::NoShader;
  }
  glUseProgram(program_);
  // glUniform1i sets the program in use, so glUseProgram comes first. The 0 is a texture unit, the
  // one that GL_TEXTURE0 selects below, not a texture name.
  glUniform1i(glGetUniformLocation(program_, "image"), 0);
  addColourUniform_ = glGetUniformLocation(program_, "addColour");
  if (!CreateBuffers() || !CreateWhiteTexture()) {
    Close();
    return DeviceError::NoBuffers;
  }
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  return DeviceError::None;
}

// The vertex array is bound first because it records the attribute pointers and the index buffer
// binding made after it.
bool GlDevice::CreateBuffers() {
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The null data only reserves room for kRingQuads quads of four vertices; the contents are
  // undefined until quads are written.
  glBufferData(GL_ARRAY_BUFFER, kRingQuads * 4 * sizeof(DrawVertex), nullptr, GL_STREAM_DRAW);
  nextQuad_ = 0;
  SetVertexLayout();
  // The shared index buffer: 0, 1, 2, 2, 3, 0 for each quad, plus 4 per quad.
  std::vector<uint16_t> indices(kBatchQuads * 6);
  // For q = 2 the base is 8, which gives 8, 9, 10, 10, 11, 8: two triangles sharing the edge from
  // 8 to 10.
  for (int q = 0; q < kBatchQuads; ++q) {
    const auto base = static_cast<uint16_t>(q * 4);
    const uint16_t pattern[6] = {0, 1, 2, 2, 3, 0};
    for (int k = 0; k < 6; ++k)
      indices[static_cast<size_t>(q * 6 + k)] = static_cast<uint16_t>(base + pattern[k]);
  }
  glGenBuffers(1, &ibo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
               indices.data(), GL_STATIC_DRAW);
  // GL keeps an error until it is read, so this also catches one left by earlier steps of Open.
  return glGetError() == GL_NO_ERROR && vao_ && vbo_ && ibo_;
}

// Each pointer call captures the buffer bound to GL_ARRAY_BUFFER at that moment, so the vertex
// array and its vertex buffer must both be bound by the caller. The locations 0, 1 and 2 match the
// layout numbers in the vertex shader.
void GlDevice::SetVertexLayout() {
  const auto stride = static_cast<GLsizei>(sizeof(DrawVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
  // 0xAARRGGBB in memory is B, G, R, A: GL_BGRA hands the shader (r, g, b, a).
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(DrawVertex, colour)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(DrawVertex, u)));
}

// Opaque white samples as 1 in each channel, so the shader's texture times colour yields the plain
// vertex colour.
bool GlDevice::CreateWhiteTexture() {
  const uint32_t white = 0xFFFFFFFFu;
  white_ = CreateTexture(1, 1, &white, "white");
  return white_ != 0;
}

// Also cleans up after an Open that failed halfway, which is why names that are still 0 are
// skipped. The context is made current first because the deletions act on the current one.
void GlDevice::Close() {
  if (!context_) return;
  SDL_GL_MakeCurrent(window_, context_);
  for (auto& [handle, texture] : textures_) {
    const GLuint name = handle;
    glDeleteTextures(1, &name);
  }
  textures_.clear();
  for (auto& [handle, mesh] : meshes_) {
    glDeleteBuffers(1, &mesh.vbo);
    glDeleteBuffers(1, &mesh.ibo);
    glDeleteVertexArrays(1, &mesh.vao);
  }
  meshes_.clear();
  ReleaseFrameTarget();
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (ibo_) glDeleteBuffers(1, &ibo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (program_) glDeleteProgram(program_);
  // Names mean nothing once their context is gone. If they stayed, a later Open that failed early
  // would have Close delete them in the new context.
  vbo_ = ibo_ = vao_ = program_ = white_ = 0;
  presenter_.Close();
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  context_ = nullptr;
}

// With the names at 0 Present and ReadPixels return early, and with the sizes at 0 SetClip turns
// clipping off, until BindFrameTarget builds a new target.
void GlDevice::ReleaseFrameTarget() {
  if (frameBuffer_) glDeleteFramebuffers(1, &frameBuffer_);
  if (frameTexture_) glDeleteTextures(1, &frameTexture_);
  frameBuffer_ = frameTexture_ = 0;
  targetWidth_ = targetHeight_ = 0;
}

// Measures the window when due, fits the letterbox, rebuilds the target if the box changed size,
// and leaves the target bound with a matching viewport. On false there is no target, and the next
// call tries again.
bool GlDevice::BindFrameTarget() {
  // The size the window really has (SDL's idea of it can be wrong after a full-screen switch
  // that the system did not grant). Asking the X server costs a round trip, so it is asked
  // after the window's size, expose and mode events, whenever the next frame must be whole
  // (a mode switch invalidates it) and otherwise once every second or so of frames.
  if (framesSinceAsked_ < 0 || framesSinceAsked_ >= kFramesBetweenSizeChecks || needFull_ ||
      sizeEvents_ != WindowSizeEvents()) {
    const int lastWidth = drawableWidth_, lastHeight = drawableHeight_;
    // Taken before measuring, so an event noted later still differs from this value and causes
    // another query.
    sizeEvents_ = WindowSizeEvents();
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
    // Overwrites the sizes only when it succeeds; otherwise SDL's answer from the line above
    // stands.
    RealWindowSize(window_, drawableWidth_, drawableHeight_);
    // The bars can change even when the box keeps its size, so the whole window must be presented
    // again.
    if (drawableWidth_ != lastWidth || drawableHeight_ != lastHeight) needFull_ = true;
    framesSinceAsked_ = 0;
  } else {
    // Counts calls, not presents: after a query at 0, sixty calls pass without one and the next
    // asks again.
    ++framesSinceAsked_;
  }
  box_ = Letterbox::Fit(drawableWidth_, drawableHeight_);
  if (!frameBuffer_ || box_.width != targetWidth_ || box_.height != targetHeight_) {
    ReleaseFrameTarget();
    glGenTextures(1, &frameTexture_);
    glBindTexture(GL_TEXTURE_2D, frameTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, box_.width, box_.height, 0, GL_BGRA,
                 GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    // The default minifying filter expects mipmaps, and this texture has none.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &frameBuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameTexture_, 0);
    // A box of zero width or height ends here too, since an empty image cannot complete a
    // framebuffer.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      ReleaseFrameTarget();
      return false;
    }
    targetWidth_ = box_.width;
    targetHeight_ = box_.height;
    // The new texture's contents are undefined and the window shows nothing of it yet, so a
    // partial present would not do.
    needFull_ = true;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
  glViewport(0, 0, targetWidth_, targetHeight_);
  return true;
}

// The colour is 0xAARRGGBB: 0x80FF0000 gives red 1.0, green and blue 0, alpha 128/255. glClear
// obeys the scissor test, so a clip still set limits the area cleared.
bool GlDevice::Clear(uint32_t argb) {
  if (!context_ || !BindFrameTarget()) return false;
  glClearColor(static_cast<float>((argb >> 16) & 0xFF) / 255.0f,
               static_cast<float>((argb >> 8) & 0xFF) / 255.0f,
               static_cast<float>(argb & 0xFF) / 255.0f, static_cast<float>(argb >> 24) / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  return glGetError() == GL_NO_ERROR;
}

bool GlDevice::BeginFrame() {
  if (!context_) return false;
  return BindFrameTarget();
}

// Draws straight into the window's back buffer, past the frame target. It measures into locals, so
// box_ and the drawable size that Present relies on stay those of the target.
bool GlDevice::ShowPicture(const DrawVertex quad[4], TextureHandle texture, int blend) {
  if (!context_) return false;
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  RealWindowSize(window_, width, height);
  if (width <= 0 || height <= 0) return false;
  const Letterbox box = Letterbox::Fit(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // A clip still set would also cut the clearing of the bars.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // The shader maps the logical screen onto the viewport: the letterbox inside the window.
  glViewport(box.x, height - box.y - box.height, box.width, box.height);
  DrawQuads(quad, 1, texture, blend);
  SDL_GL_SwapWindow(window_);
  // The window now shows the picture instead of the target, so changed rectangles alone could not
  // restore it.
  needFull_ = true;
  const bool ok = glGetError() == GL_NO_ERROR;
  if (frameBuffer_) {
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    glViewport(0, 0, targetWidth_, targetHeight_);
  }
  return ok;
}

void GlDevice::OpenPresenter() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string name = renderer ? renderer : "";
  rendererName_ = name;
  const bool software = name.find("llvmpipe") != std::string::npos ||
                        name.find("softpipe") != std::string::npos ||
                        name.find("Software") != std::string::npos ||
                        name.find("swrast") != std::string::npos;
  presenter_.Open(software);
  // 0 means that presents do not wait for the retrace. If they do but SDL cannot tell the refresh
  // rate, 60 is assumed.
  retraceRate_ = 0;
  if (presenter_.WaitsForRetrace()) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    retraceRate_ = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                       ? mode.refresh_rate
                       : 60;
  }
  needFull_ = true;
}

// A null list asks for the whole frame. In a window 1000 rows high with box_.y = 50 and a target
// of 900 rows, the box starts at row 1000 - 50 - 900 = 50 from the bottom.
void GlDevice::Present(const std::vector<PixelRect>* rects) {
  if (!context_ || !frameBuffer_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frameBuffer_);
  // The letterbox is measured from the top; GL counts rows from the bottom.
  const PixelRect box{box_.x, drawableHeight_ - box_.y - targetHeight_, targetWidth_, targetHeight_};
  // needFull_ overrides the caller's list. It is cleared only after a present, so a request made
  // at any point before that is kept.
  const bool whole = !rects || needFull_;
  counters_.pixels += presenter_.Present(box, drawableWidth_, drawableHeight_, whole ? nullptr : rects);
  counters_.frames++;
  counters_.presented++;
  if (!whole) counters_.partial++;
  needFull_ = false;
  // The presenter leaves the window bound for drawing; later draws must reach the target again.
  glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
  glViewport(0, 0, targetWidth_, targetHeight_);
}

void GlDevice::EndFrame() { Present(nullptr); }

// An empty list is not the same as null: it still presents, as a partial frame with no changed
// areas, unless needFull_ is set.
void GlDevice::EndFrameWithDamage(const std::vector<ClipRect>& areas) {
  std::vector<PixelRect> rects;
  rects.reserve(areas.size());
  for (const ClipRect& area : areas) {
    const PixelRect r = TargetRect(area);
    // An area wholly outside the target is clamped to nothing and dropped.
    if (r.width > 0 && r.height > 0) rects.push_back(r);
  }
  Present(&rects);
}

// Scales a logical rectangle to target pixels, rounds outwards, adds two pixels a side, clamps and
// flips it to GL's bottom-up rows. At scale 2 in a 1200-row target, left 10, top 30, right 20,
// bottom 40 becomes x 18, y 1200 - 82 = 1118, 24 by 24. Clips and damage share it, so what a clip
// lets through lies within the damage of the same area.
PixelRect GlDevice::TargetRect(const ClipRect& rect) const {
  const float sx = static_cast<float>(targetWidth_) / kLogicalWidth;
  const float sy = static_cast<float>(targetHeight_) / kLogicalHeight;
  const int left = std::clamp(static_cast<int>(std::floor(rect.left * sx)) - 2, 0, targetWidth_);
  const int right = std::clamp(static_cast<int>(std::ceil(rect.right * sx)) + 2, 0, targetWidth_);
  const int top = std::clamp(static_cast<int>(std::floor(rect.top * sy)) - 2, 0, targetHeight_);
  const int bottom = std::clamp(static_cast<int>(std::ceil(rect.bottom * sy)) + 2, 0, targetHeight_);
  return {left, targetHeight_ - bottom, right - left, bottom - top};
}

void GlDevice::SetClip(const ClipRect* rect) {
  if (!context_) return;
  if (!rect || targetWidth_ <= 0 || targetHeight_ <= 0) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const PixelRect r = TargetRect(*rect);
  glEnable(GL_SCISSOR_TEST);
  glScissor(r.x, r.y, r.width, r.height);
}

// Works only when the frame fills a window of exactly the logical size, where one window pixel is
// one logical pixel.
bool GlDevice::ReadPresented(std::vector<uint32_t>& argb) {
  if (!context_ || box_.x != 0 || box_.y != 0 || drawableWidth_ != kLogicalWidth ||
      drawableHeight_ != kLogicalHeight)
    return false;
  // The pixels are read through the window system, not GL, so GL's work has to be complete first.
  glFinish();
  return ReadWindowPixels(window_, kLogicalWidth, kLogicalHeight, argb);
}

bool GlDevice::ReadPixels(std::vector<uint32_t>& argb) {
  if (!context_ || !frameBuffer_) return false;
  const int w = targetWidth_, h = targetHeight_;
  std::vector<uint32_t> target(static_cast<size_t>(w) * static_cast<size_t>(h));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frameBuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  // This format and type pair yields 0xAARRGGBB words, which the shifts below rely on.
  glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, target.data());
  if (glGetError() != GL_NO_ERROR) return false;
  // Down to the logical size by averaging the target pixels each logical pixel covers; rows
  // come bottom first from GL.
  argb.assign(static_cast<size_t>(kLogicalWidth) * kLogicalHeight, 0);
  for (int ly = 0; ly < kLogicalHeight; ++ly) {
    // With 1200 target rows for 600 logical ones, ly = 1 averages rows 2 and 3. With 300 rows the
    // range would often be empty, so max keeps one row and neighbouring logical rows repeat it.
    const int y0 = ly * h / kLogicalHeight, y1 = std::max(y0 + 1, (ly + 1) * h / kLogicalHeight);
    for (int lx = 0; lx < kLogicalWidth; ++lx) {
      const int x0 = lx * w / kLogicalWidth, x1 = std::max(x0 + 1, (lx + 1) * w / kLogicalWidth);
      uint32_t sum[3] = {0, 0, 0}, count = 0;
      for (int y = y0; y < y1 && y < h; ++y) {
        for (int x = x0; x < x1 && x < w; ++x) {
          // y counts from the top, so row 0 is the last one GL returned.
          const uint32_t p = target[static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) +
                                    static_cast<size_t>(x)];
          sum[0] += (p >> 16) & 0xFF;
          sum[1] += (p >> 8) & 0xFF;
          sum[2] += p & 0xFF;
          count++;
        }
      }
      if (count == 0) count = 1;
      // Alpha is forced to opaque; the target's own alpha is dropped.
      argb[static_cast<size_t>(ly) * kLogicalWidth + static_cast<size_t>(lx)] =
          0xFF000000u | ((sum[0] / count) << 16) | ((sum[1] / count) << 8) | (sum[2] / count);
    }
  }
  return true;
}

// The first call creates the object only; the context comes with Open.
GlDevice& GlRenderDevice() {
  // Never destroyed: textures may still be released from other objects' destructors at exit.
  static GlDevice* device = new GlDevice;
  return *device;
}

}  // namespace platform::sdl
