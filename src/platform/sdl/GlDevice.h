// The OpenGL 3.3 core graphics device on the SDL window: one shader, a streamed quad buffer
// with a shared index buffer, RGBA8 textures, and a frame target of the letterboxed size that
// is copied into the window and read back for screenshots.
#pragma once
#include <epoxy/gl.h>

#include <map>
#include <string>
#include <vector>

#include "platform/Letterbox.h"
#include "platform/RenderDevice.h"
#include "platform/sdl/GlPresent.h"

struct SDL_Window;

namespace platform::sdl {

class GlDevice : public RenderDevice {
 public:
  // Quads the streamed vertex buffer holds (3 MB): several frames' batches.
  static constexpr int kRingQuads = 32000;
  DeviceError Open() override;
  void Close() override;
  bool IsOpen() const override { return context_ != nullptr; }

  TextureHandle CreateTexture(int w, int h, const uint32_t* argb,
                              const std::string& label) override;
  bool UpdateTexture(TextureHandle texture, const uint32_t* argb) override;
  void DestroyTexture(TextureHandle texture) override;

  bool Clear(uint32_t argb) override;
  bool BeginFrame() override;
  void DrawQuads(const DrawVertex* vertices, int quadCount, TextureHandle texture,
                 int blend) override;
  void EndFrame() override;
  void EndFrameWithDamage(const std::vector<ClipRect>& areas) override;
  int RetraceRate() const override { return retraceRate_; }
  void Invalidate() override { needFull_ = true; }
  // Drawn straight into the window's back buffer and swapped: no frame target and no copy
  // from it, whose first use costs a software renderer a shader compilation.
  bool ShowPicture(const DrawVertex quad[4], TextureHandle texture, int blend) override;
  GlPresenter::Mode PresentMode() const { return presenter_.CurrentMode(); }
  // GL_RENDERER of the context opened last.
  const std::string& RendererName() const { return rendererName_; }

  MeshHandle CreateMesh(int vertexCount, int indexCount) override;
  bool UpdateMesh(MeshHandle mesh, const DrawVertex* vertices, int vertexCount,
                  const uint16_t* indices, int indexCount) override;
  void DrawMesh(MeshHandle mesh, int firstIndex, int indexCount, TextureHandle texture,
                int blend) override;
  void DestroyMesh(MeshHandle mesh) override;

  bool ReadPixels(std::vector<uint32_t>& argb) override;
  bool ReadPresented(std::vector<uint32_t>& argb) override;
  void SetClip(const ClipRect* rect) override;
  PresentCounters Counters() const override { return counters_; }

 private:
  struct Texture {
    int width = 0;
    int height = 0;
  };
  struct Mesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    int vertexCount = 0, indexCount = 0;
  };
  bool CreateBuffers();
  bool CreateWhiteTexture();
  // Makes the frame target match the letterboxed drawable and binds it for drawing.
  bool BindFrameTarget();
  void ReleaseFrameTarget();
  void ApplyState(TextureHandle texture, int blend);
  // A logical rectangle in frame-target pixels (rows from the bottom), widened by two pixels
  // for the filtering of edges.
  PixelRect TargetRect(const ClipRect& rect) const;
  void Present(const std::vector<PixelRect>* rects);
  void OpenPresenter();
  static void SetVertexLayout();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  GLuint program_ = 0;
  GLint addColourUniform_ = -1;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLuint white_ = 0;
  GLuint frameBuffer_ = 0, frameTexture_ = 0;
  Letterbox box_;
  int drawableWidth_ = 0, drawableHeight_ = 0;
  int targetWidth_ = 0, targetHeight_ = 0;
  GLint maxTextureSize_ = 0;
  std::map<TextureHandle, Texture> textures_;
  std::map<MeshHandle, Mesh> meshes_;
  MeshHandle nextMesh_ = 1;
  int nextQuad_ = 0;  // where the next batch goes in the streamed buffer
  PresentCounters counters_;
  GlPresenter presenter_;
  bool needFull_ = true;  // the window may not hold the last frame (new, resized, exposed)
  int retraceRate_ = 0;
  std::string rendererName_;
  unsigned sizeEvents_ = 0;  // the window's size events seen when the size was last asked
  int framesSinceAsked_ = -1;  // -1: the size is not known yet
};

// The process-wide GL device.
GlDevice& GlRenderDevice();

// Compiles and links the renderer's one shader program; 0 on failure.
GLuint BuildQuadProgram();

}  // namespace platform::sdl
