// The graphics device of the window: OpenGL, or the software device when the window was made
// for it, when OpenGL cannot start, or when the GL context turns out to be a software
// rasteriser itself (then the software device draws for the rest of the session).
#pragma once
#include "platform/RenderDevice.h"

namespace platform::sdl {

class GlDevice;

class ScreenDevice : public RenderDevice {
 public:
  ScreenDevice(GlDevice& gl, RenderDevice& software) : gl_(gl), software_(software) {}

  DeviceError Open() override;
  void Close() override;
  bool IsOpen() const override { return Current().IsOpen(); }
  // Which device draws (OpenGL until one is opened).
  bool DrawsInSoftware() const { return active_ == &software_; }

  TextureHandle CreateTexture(int w, int h, const uint32_t* argb, const std::string& label) override {
    return Current().CreateTexture(w, h, argb, label);
  }
  bool UpdateTexture(TextureHandle texture, const uint32_t* argb) override {
    return Current().UpdateTexture(texture, argb);
  }
  void DestroyTexture(TextureHandle texture) override { Current().DestroyTexture(texture); }
  bool Clear(uint32_t argb) override { return Current().Clear(argb); }
  bool BeginFrame() override { return Current().BeginFrame(); }
  void DrawQuads(const DrawVertex* vertices, int quadCount, TextureHandle texture, int blend) override {
    Current().DrawQuads(vertices, quadCount, texture, blend);
  }
  void EndFrame() override { Current().EndFrame(); }
  void EndFrameWithDamage(const std::vector<ClipRect>& areas) override { Current().EndFrameWithDamage(areas); }
  bool ShowPicture(const DrawVertex quad[4], TextureHandle texture, int blend) override {
    return Current().ShowPicture(quad, texture, blend);
  }
  int RetraceRate() const override { return Current().RetraceRate(); }
  MeshHandle CreateMesh(int vertexCount, int indexCount) override {
    return Current().CreateMesh(vertexCount, indexCount);
  }
  bool UpdateMesh(MeshHandle mesh, const DrawVertex* vertices, int vertexCount, const uint16_t* indices,
                  int indexCount) override {
    return Current().UpdateMesh(mesh, vertices, vertexCount, indices, indexCount);
  }
  void DrawMesh(MeshHandle mesh, int firstIndex, int indexCount, TextureHandle texture, int blend) override {
    Current().DrawMesh(mesh, firstIndex, indexCount, texture, blend);
  }
  void DestroyMesh(MeshHandle mesh) override { Current().DestroyMesh(mesh); }
  bool ReadPixels(std::vector<uint32_t>& argb) override { return Current().ReadPixels(argb); }
  bool ReadPresented(std::vector<uint32_t>& argb) override { return Current().ReadPresented(argb); }
  void Invalidate() override { Current().Invalidate(); }
  void SetClip(const ClipRect* rect) override { Current().SetClip(rect); }
  PresentCounters Counters() const override { return Current().Counters(); }
  bool KeepsLayer() const override { return Current().KeepsLayer(); }
  bool KeepLayer(const ClipRect& area) override { return Current().KeepLayer(area); }
  bool RestoreLayer(const ClipRect& area) override { return Current().RestoreLayer(area); }

 private:
  RenderDevice& Current() const;

  GlDevice& gl_;
  RenderDevice& software_;
  RenderDevice* active_ = nullptr;  // the device opened last
};

}  // namespace platform::sdl
