// A check for tests and for people comparing devices: every call goes to the screen's device
// and to the recording device as well; every so many frames the window is read back and
// compared with the reference rasteriser's picture of the same frame, and the result is
// written on standard error. Slow (the reference draws in floating point), never on by default.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/RenderDevice.h"
#include "platform/headless/RecordingDevice.h"

namespace platform {

// What one compared frame showed.
struct ReferenceComparison {
  uint64_t frame = 0;
  size_t beyond = 0;  // pixels with a channel further than the tolerance from the reference
  int largest = 0;    // the largest channel difference seen
  int x = 0, y = 0;   // where it was
  uint32_t shown = 0, reference = 0;
};

// Compares two 800 x 600 pictures channel by channel.
ReferenceComparison ComparePictures(const std::vector<uint32_t>& shown, const std::vector<uint32_t>& reference,
                                    int tolerance);

class ReferenceCheckDevice : public RenderDevice {
 public:
  // Every `every`-th frame is compared (0: none), and the frame shown whenever its pixels
  // are read (a screenshot); with a folder, the window's and the reference's pictures of a
  // frame beyond the tolerance are kept there as PNG files.
  ReferenceCheckDevice(RenderDevice& inner, int every, std::string keepFolder = {})
      : inner_(inner), every_(every > 0 ? every : 0), keep_(std::move(keepFolder)) {}

  DeviceError Open() override;
  void Close() override;
  bool IsOpen() const override { return inner_.IsOpen(); }
  TextureHandle CreateTexture(int w, int h, const uint32_t* argb, const std::string& label) override;
  bool UpdateTexture(TextureHandle texture, const uint32_t* argb) override;
  void DestroyTexture(TextureHandle texture) override;
  bool Clear(uint32_t argb) override;
  bool BeginFrame() override;
  void DrawQuads(const DrawVertex* vertices, int quadCount, TextureHandle texture, int blend) override;
  void EndFrame() override;
  void EndFrameWithDamage(const std::vector<ClipRect>& areas) override;
  bool ShowPicture(const DrawVertex quad[4], TextureHandle texture, int blend) override {
    return inner_.ShowPicture(quad, texture, blend);
  }
  int RetraceRate() const override { return inner_.RetraceRate(); }
  MeshHandle CreateMesh(int vertexCount, int indexCount) override;
  bool UpdateMesh(MeshHandle mesh, const DrawVertex* vertices, int vertexCount, const uint16_t* indices,
                  int indexCount) override;
  void DrawMesh(MeshHandle mesh, int firstIndex, int indexCount, TextureHandle texture, int blend) override;
  void DestroyMesh(MeshHandle mesh) override;
  bool ReadPixels(std::vector<uint32_t>& argb) override;
  bool ReadPresented(std::vector<uint32_t>& argb) override { return inner_.ReadPresented(argb); }
  void Invalidate() override { inner_.Invalidate(); }
  void SetClip(const ClipRect* rect) override { inner_.SetClip(rect); }
  PresentCounters Counters() const override { return inner_.Counters(); }

  const std::vector<ReferenceComparison>& Comparisons() const { return comparisons_; }
  // Channels this far apart still count as equal (the software device's stated bound).
  static constexpr int kTolerance = 2;

 private:
  void EndOfFrame();
  void Compare();

  RenderDevice& inner_;
  headless::RecordingDevice reference_;
  int every_ = 0;
  std::string keep_;
  uint64_t frames_ = 0;
  std::map<TextureHandle, TextureHandle> textures_;  // the inner handle's reference texture
  std::map<MeshHandle, MeshHandle> meshes_;
  std::vector<ReferenceComparison> comparisons_;
};

}  // namespace platform
