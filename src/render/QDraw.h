// The QDraw renderer: textured, coloured quads in the fixed 800 x 600 logical screen, batched
// into draw calls of up to 1000 quads, flushed on texture or blend change and at scene end.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct CTextureEntry;

// One corner of a quad: position, colour (0xAARRGGBB) and texture coordinate.
struct QuadVertex {
  float x, y, z;
  uint32_t colour;
  float u, v;
};

// The four corners of a drawn image, top-left, top-right, bottom-right, bottom-left.
struct ImageCorners {
  float x[4];
  float y[4];
  uint32_t colour;
};

// Blend mode bits of a quad. The default for every sprite is kBlendAlpha.
constexpr int kBlendAddColour = 1;  // colour is added to the texture (otherwise multiplied)
constexpr int kBlendAlpha = 2;      // source alpha / inverse source alpha (otherwise additive)
constexpr int kBlendDepthWrite = 4;

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kMaxBatchQuads = 1000;

// Reads "Fullscreen" of [Game] and creates the device; false (after an "Error" box) on failure.
bool StartRenderer();
// Starts in full screen (1) or in a window (0) whatever "Fullscreen" says, for this run
// only; -1 follows the setting again. Set before StartRenderer.
void OverrideStartMode(int mode);
// Releases the buffers, every texture of the bank and the device.
void ReleaseRenderer();
// Clears the render target to the colour (0xAARRGGBB).
void Clear(uint32_t colour);
// Opens a scene; false when nothing may be drawn this frame.
bool BeginScene();
// Draws the sub-rectangle (sx, sy, sw, sh) of a bank texture at (x, y); params null ->
// axis-aligned corners and colour 0xFFFFFFFF. An unknown texture draws an untextured quad.
void DrawImage(float x, float y, const std::string& texture, int sx, int sy, int sw, int sh,
               const ImageCorners* params);
// The same rectangle of a texture shown at once over black, outside the frames (before the
// first one: the start-up picture); false without a renderer or while a scene is open.
bool ShowImageNow(float x, float y, const std::string& texture, int sx, int sy, int sw, int sh,
                  uint32_t colour);
// Appends one quad (corners TL, TR, BR, BL) to the batch, flushing first when needed.
void RenderQuad(const QuadVertex v[4], const std::string& texture, int blend);
// Flushes the batch, closes the scene and presents the frame.
void EndScene();
// Switches between windowed and full-screen mode; false when the switch failed.
bool SetFullscreen(bool on);
bool IsFullscreen();
// The picture on screen may be lost (expose, activation): the next frame is drawn in full.
void InvalidateFrame();
// Writes the logical 800 x 600 frame (the last one drawn) as a PNG file.
bool SaveScreenshot(const std::string& pngPath);

// Particle layers between quads: the particle manager registers itself with the renderer.
class ParticleRenderer {
 public:
  virtual ~ParticleRenderer() = default;
  virtual bool HasAdvanced() const = 0;
  virtual void DrawLayer(int layer) = 0;
  virtual void ReleaseDeviceResources() = 0;
  virtual void RecreateDeviceResources() = 0;
};

void SetParticleRenderer(ParticleRenderer* particles);
// Flushes the batch, lets the particle manager draw the layer, then restores the batch state.
void DrawParticleLayer(int layer);

// Vertex and index storage of the particle manager's own mesh, drawn between the quads.
// Create it in RecreateDeviceResources and drop it in ReleaseDeviceResources.
class RenderMesh {
 public:
  virtual ~RenderMesh() = default;
  virtual int VertexCount() const = 0;
  virtual int IndexCount() const = 0;
  // Writable storage; the content is sent to the device on the next Draw after Unlock.
  virtual QuadVertex* LockVertices() = 0;
  virtual void UnlockVertices() = 0;
  // Like UnlockVertices when only the first count vertices changed and are drawn: only
  // those are sent to the device.
  virtual void UnlockFirstVertices(int count) {
    (void)count;
    UnlockVertices();
  }
  virtual uint16_t* LockIndices() = 0;
  virtual void UnlockIndices() = 0;
  // Draws indexCount indices (whole triangles) from firstIndex with a texture of the bank
  // (null: untextured) and a blend mode. Only inside DrawParticleLayer.
  virtual void Draw(int firstIndex, int indexCount, const CTextureEntry* texture, int blend) = 0;
};

// A mesh of the given size on the current device; null when the renderer is not started or
// the sizes are out of range (the caller reports "ParticleSystem : Can't create mesh!").
std::unique_ptr<RenderMesh> CreateRenderMesh(int vertexCount, int indexCount);
