// The software graphics device: composes the 800 x 600 logical frame in memory with integer
// code (see SoftRaster.h for the pixel rules, the same as the GL shader's) and hands it to a
// presenter, whole or only inside the areas that changed.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/RenderDevice.h"
#include "platform/soft/FramePresenter.h"
#include "platform/soft/SoftRaster.h"
#include "platform/soft/SoftTexture.h"

namespace platform::soft {

class SoftDevice : public RenderDevice {
 public:
  explicit SoftDevice(FramePresenter& presenter) : presenter_(presenter) {}

  DeviceError Open() override;
  void Close() override;
  bool IsOpen() const override { return open_; }

  TextureHandle CreateTexture(int w, int h, const uint32_t* argb, const std::string& label) override;
  bool UpdateTexture(TextureHandle texture, const uint32_t* argb) override;
  void DestroyTexture(TextureHandle texture) override;

  bool Clear(uint32_t argb) override;
  bool BeginFrame() override;
  void DrawQuads(const DrawVertex* vertices, int quadCount, TextureHandle texture, int blend) override;
  void EndFrame() override;
  void EndFrameWithDamage(const std::vector<ClipRect>& areas) override;
  bool ShowPicture(const DrawVertex quad[4], TextureHandle texture, int blend) override;
  int RetraceRate() const override { return presenter_.RetraceRate(); }

  MeshHandle CreateMesh(int vertexCount, int indexCount) override;
  bool UpdateMesh(MeshHandle mesh, const DrawVertex* vertices, int vertexCount,
                  const uint16_t* indices, int indexCount) override;
  void DrawMesh(MeshHandle mesh, int firstIndex, int indexCount, TextureHandle texture, int blend) override;
  void DestroyMesh(MeshHandle mesh) override;

  bool ReadPixels(std::vector<uint32_t>& argb) override;
  bool ReadPresented(std::vector<uint32_t>& argb) override { return open_ && presenter_.ReadPresented(argb); }
  void Invalidate() override { presenter_.Invalidate(); }
  void SetClip(const ClipRect* rect) override;
  PresentCounters Counters() const override { return counters_; }
  bool KeepsLayer() const override { return open_; }
  bool KeepLayer(const ClipRect& area) override;
  bool RestoreLayer(const ClipRect& area) override;

 private:
  struct Mesh {
    std::vector<DrawVertex> vertices;
    std::vector<uint16_t> indices;
  };
  // The target of a draw with this texture; false when the texture is unknown.
  bool TargetFor(TextureHandle texture, int blend, DrawTarget& target);
  void Present(const std::vector<ClipRect>& areas);
  // Fills the clear held back, if any.
  void FlushClear();
  // The pixels whose centres lie inside the area.
  static PixelBox BoxOf(const ClipRect& area);
  static void CopyBox(const uint32_t* from, uint32_t* to, const PixelBox& box);

  FramePresenter& presenter_;
  bool open_ = false;
  std::vector<uint32_t> frame_;
  std::vector<uint32_t> layer_;  // the kept layer, made when first asked for
  PixelBox clip_;
  std::map<TextureHandle, SoftTexture> textures_;
  std::map<MeshHandle, Mesh> meshes_;
  uint32_t nextHandle_ = 1;
  PresentCounters counters_;
  // A clear is held back until something needs the pixels: an opaque quad covering all of
  // it (the background) makes it unneeded.
  bool clearPending_ = false;
  uint32_t clearColour_ = 0;
  PixelBox clearBox_;
  bool wholeNext_ = true;  // the presenter's picture may not be the last frame (a new one, a picture)
};

}  // namespace platform::soft
