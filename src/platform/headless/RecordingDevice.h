// The headless graphics device: keeps textures in memory and records every draw of the frame
// (texture, blend mode, vertices) for tests; the frame's pixels are drawn in software on demand.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/RenderDevice.h"

namespace platform::headless {

// One recorded device operation of the frame.
struct RecordedDraw {
  enum class Kind { Clear, Quads, Mesh };
  Kind kind = Kind::Quads;
  uint32_t clearColour = 0;  // Clear only
  TextureHandle texture = 0;
  std::string textureName;  // label of the texture, empty when untextured
  int blend = 0;
  // Quads: 4 vertices per quad. Mesh: 3 vertices per triangle (indices resolved).
  std::vector<DrawVertex> vertices;
  int QuadCount() const { return kind == Kind::Quads ? static_cast<int>(vertices.size() / 4) : 0; }
};

struct RecordedTexture {
  std::string label;
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB
};

class RecordingDevice : public RenderDevice {
 public:
  DeviceError Open() override;
  void Close() override;
  bool IsOpen() const override { return open_; }

  TextureHandle CreateTexture(int w, int h, const uint32_t* argb,
                              const std::string& label) override;
  bool UpdateTexture(TextureHandle texture, const uint32_t* argb) override;
  void DestroyTexture(TextureHandle texture) override;

  bool Clear(uint32_t argb) override;
  bool BeginFrame() override;
  void DrawQuads(const DrawVertex* vertices, int quadCount, TextureHandle texture,
                 int blend) override;
  void EndFrame() override;

  MeshHandle CreateMesh(int vertexCount, int indexCount) override;
  bool UpdateMesh(MeshHandle mesh, const DrawVertex* vertices, int vertexCount,
                  const uint16_t* indices, int indexCount) override;
  void DrawMesh(MeshHandle mesh, int firstIndex, int indexCount, TextureHandle texture,
                int blend) override;
  void DestroyMesh(MeshHandle mesh) override;

  // Replays the recorded frame in software (see RecordingRaster.cpp).
  bool ReadPixels(std::vector<uint32_t>& argb) override;

  // Test seams.
  // Operations of the frame being drawn, or of the last finished one until the next begins.
  const std::vector<RecordedDraw>& Frame() const { return frame_; }
  // Only the draws (quads and meshes) of Frame(), in order.
  std::vector<RecordedDraw> Draws() const;
  int FramesPresented() const { return framesPresented_; }
  const RecordedTexture* Texture(TextureHandle texture) const;
  int LiveTextures() const { return static_cast<int>(textures_.size()); }
  int LiveMeshes() const { return static_cast<int>(meshes_.size()); }
  void SetOpenFails(DeviceError error) { openError_ = error; }
  void SetTextureCreationFails(bool fails) { textureFails_ = fails; }

 private:
  struct Mesh {
    std::vector<DrawVertex> vertices;
    std::vector<uint16_t> indices;
  };
  // Starts a new recording when the previous frame was presented.
  void Touch();

  bool open_ = false;
  DeviceError openError_ = DeviceError::None;
  bool textureFails_ = false;
  bool frameDone_ = false;
  int framesPresented_ = 0;
  uint32_t nextHandle_ = 1;
  std::map<TextureHandle, RecordedTexture> textures_;
  std::map<MeshHandle, Mesh> meshes_;
  std::vector<RecordedDraw> frame_;
};

// The process-wide recording device.
RecordingDevice& Recorder();

// Software rasteriser of recorded operations into an 800 x 600 frame (0xAARRGGBB).
void RasteriseFrame(const std::vector<RecordedDraw>& ops,
                    const std::map<TextureHandle, RecordedTexture>& textures,
                    std::vector<uint32_t>& frame);

}  // namespace platform::headless
