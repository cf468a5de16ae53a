// The graphics device the renderer draws through: textures, batched quads, indexed meshes and
// the logical frame. Two backends: OpenGL 3.3 (sdl/GlDevice) and a recording one (headless).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// One vertex as the renderer builds it (24 bytes): position, 0xAARRGGBB colour, texture
// coordinate. Laid out like the renderer's QuadVertex so batches pass through unchanged.
struct DrawVertex {
  float x, y, z;
  uint32_t colour;
  float u, v;
};
static_assert(sizeof(DrawVertex) == 24, "vertex layout must stay 24 bytes");

// Handles of device objects; 0 is "none" (untextured: a 1 x 1 white texture).
using TextureHandle = uint32_t;
using MeshHandle = uint32_t;

// Largest texture side any backend accepts (GL may allow less; it then refuses too).
constexpr int kMaxTextureSide = 8192;


// What the device has shown so far: frames ended, frames that reached the screen (the rest
// were equal to the one on screen), those presented only in part, and the pixels sent.
struct PresentCounters {
  uint64_t frames = 0;
  uint64_t presented = 0;
  uint64_t partial = 0;
  uint64_t pixels = 0;
};

// A rectangle of the logical screen (pixels, y down).
struct ClipRect {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// Why opening the device failed.
enum class DeviceError { None, NoContext, NoBuffers, NoShader, ClearFailed };

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  // Opens the device on the main window (the GL context on the SDL window).
  virtual DeviceError Open() = 0;
  // Releases every device object; later calls are harmless no-ops until the next Open.
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;

  // Texture of w x h pixels, 0xAARRGGBB row by row (null: transparent black); 0 on failure.
  // The label names the texture in recordings and diagnostics.
  virtual TextureHandle CreateTexture(int w, int h, const uint32_t* argb,
                                      const std::string& label) = 0;
  // Replaces the whole content of a texture with pixels of its own size.
  virtual bool UpdateTexture(TextureHandle texture, const uint32_t* argb) = 0;
  virtual void DestroyTexture(TextureHandle texture) = 0;

  // Clears the whole logical frame to a colour; false when the device cannot.
  virtual bool Clear(uint32_t argb) = 0;
  virtual bool BeginFrame() = 0;
  // Draws quadCount quads (4 vertices each, corners TL, TR, BR, BL, triangles 0,1,2 2,3,0).
  virtual void DrawQuads(const DrawVertex* vertices, int quadCount, TextureHandle texture,
                         int blend) = 0;
  // Shows the frame.
  virtual void EndFrame() = 0;
  // Shows the frame of which only the areas changed since the last one shown; a device that
  // cannot show part of a frame shows all of it.
  virtual void EndFrameWithDamage(const std::vector<ClipRect>& areas) {
    (void)areas;
    EndFrame();
  }
  // Shows one quad over black at once, outside the frames (the start-up picture): nothing of
  // it is kept for the next frame, which is drawn and shown whole. A device without a quicker
  // way draws it as a frame of its own.
  virtual bool ShowPicture(const DrawVertex quad[4], TextureHandle texture, int blend) {
    if (!BeginFrame() || !Clear(0xFF000000u)) return false;
    DrawQuads(quad, 1, texture, blend);
    EndFrame();
    return true;
  }
  // The display's refresh rate when presents wait for its retrace; 0 when nothing waits.
  virtual int RetraceRate() const { return 0; }

  // Vertex and 16-bit index storage kept on the device, drawn as triangle lists.
  virtual MeshHandle CreateMesh(int vertexCount, int indexCount) = 0;
  virtual bool UpdateMesh(MeshHandle mesh, const DrawVertex* vertices, int vertexCount,
                          const uint16_t* indices, int indexCount) = 0;
  virtual void DrawMesh(MeshHandle mesh, int firstIndex, int indexCount, TextureHandle texture,
                        int blend) = 0;
  virtual void DestroyMesh(MeshHandle mesh) = 0;

  // The last drawn logical frame, 800 x 600 pixels 0xFFRRGGBB, top row first.
  virtual bool ReadPixels(std::vector<uint32_t>& argb) = 0;
  // What the window shows after the last present, as ReadPixels gives it; false where the
  // device cannot tell (no window system to ask, a window not of the logical size).
  virtual bool ReadPresented(std::vector<uint32_t>& argb) {
    (void)argb;
    return false;
  }
  // What is on screen may be gone (an expose, a mode switch): the next frame must be drawn.
  virtual void Invalidate() {}
  // Limits drawing and clearing to a rectangle of the frame (null: the whole frame); the
  // rest of the frame keeps what it held.
  virtual void SetClip(const ClipRect* rect) {}
  virtual PresentCounters Counters() const { return {}; }
  // A copy of the frame kept beside it, for devices that compose in memory (the frame skipper
  // keeps there what lies below the draws that change): KeepLayer copies the frame's pixels
  // inside an area into it, RestoreLayer copies them back into the frame. False, copying
  // nothing, where the device keeps no such layer.
  virtual bool KeepsLayer() const { return false; }
  virtual bool KeepLayer(const ClipRect& area) {
    (void)area;
    return false;
  }
  virtual bool RestoreLayer(const ClipRect& area) {
    (void)area;
    return false;
  }
};

// The device of the selected backend (platform::Get().backend).
RenderDevice& GraphicsDevice();

}  // namespace platform
