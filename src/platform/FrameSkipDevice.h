// A graphics device in front of another that draws only what changed since the frame on
// screen: the draws of a frame are held back and compared with the last frame's. An equal
// frame is dropped, so a still screen costs nothing. A frame with the same draws in the
// same order, of which only some quads moved or changed colour, is drawn again only inside
// the areas those quads covered before and cover now (the frame target keeps the rest), so
// a screen where little moves costs little. Any change to a texture or mesh, and Invalidate
// (after an expose or a mode switch), make the next frame draw in full.
#pragma once
#include <optional>
#include <vector>

#include "platform/RenderDevice.h"

namespace platform {

class FrameSkipDevice : public RenderDevice {
 public:
  explicit FrameSkipDevice(RenderDevice& inner) : inner_(inner) {}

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
  MeshHandle CreateMesh(int vertexCount, int indexCount) override;
  bool UpdateMesh(MeshHandle mesh, const DrawVertex* vertices, int vertexCount,
                  const uint16_t* indices, int indexCount) override;
  void DrawMesh(MeshHandle mesh, int firstIndex, int indexCount, TextureHandle texture, int blend) override;
  void DestroyMesh(MeshHandle mesh) override;
  bool ReadPixels(std::vector<uint32_t>& argb) override { return inner_.ReadPixels(argb); }
  void Invalidate() override;

  int SkippedFrames() const { return skipped_; }
  int PartialFrames() const { return partial_; }

 private:
  enum class Kind { Clear, Begin, Quads };
  struct Op {
    Kind kind = Kind::Clear;
    uint32_t a = 0, b = 0;  // clear colour, or texture and blend
    size_t vertexStart = 0, vertexCount = 0;
    bool operator==(const Op&) const = default;
  };
  void Record(const Op& op, const DrawVertex* vertices, size_t vertexCount);
  void Replay(const Op& op);
  // Sends the frame held back so far and draws the rest of it directly.
  void GoLive();
  bool SameAsLast() const;
  // The areas to draw again, when only some quads differ from the last frame's; nothing when
  // the frames differ in their draws or the areas would cover most of the screen.
  std::optional<std::vector<ClipRect>> ChangedAreas() const;
  // Something a held-back frame depends on is about to change.
  void Changed();

  RenderDevice& inner_;
  bool live_ = true;  // draws go straight through (the first frame, and after changes)
  std::vector<Op> ops_, lastOps_;
  std::vector<DrawVertex> vertices_, lastVertices_;
  bool untrusted_ = false;  // something changed while this frame was being drawn
  int skipped_ = 0;
  int partial_ = 0;
};

}  // namespace platform
