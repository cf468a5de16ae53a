// A graphics device in front of another that draws only what changed since the frame on
// screen: the draws of a frame are held back and compared with the last frame's. An equal
// frame is dropped, so a still screen costs nothing. Otherwise the draws of the two frames
// are matched in order (draws added or removed in one place are found as such); matched
// quad draws with as many quads are compared quad by quad, other matched draws (particle
// groups that grew or shrank) by their bounds, and unmatched draws count with their bounds.
// What changed is gathered on a grid of 32-pixel tiles into rectangles; the frame is drawn
// again only inside those (each rectangle gets only the quads that reach it) and only they
// are presented. Any change to a texture, and Invalidate (after an expose or a mode switch),
// make the next frame draw in full. On a device that keeps a layer beside its frame, the draws
// below those that keep changing are kept composed there (KeptLayer), and an area with no
// change below them starts from a copy of it.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/CoverMask.h"
#include "platform/KeptLayer.h"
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
  bool ReadPresented(std::vector<uint32_t>& argb) override { return inner_.ReadPresented(argb); }
  void Invalidate() override;
  bool ShowPicture(const DrawVertex quad[4], TextureHandle texture, int blend) override;
  int RetraceRate() const override { return inner_.RetraceRate(); }
  PresentCounters Counters() const override;

  int SkippedFrames() const { return skipped_; }
  int PartialFrames() const { return partial_; }
  // Areas of partial frames that started from the kept layer.
  int AreasFromLayer() const { return fromLayer_; }
  // Every partial frame is read back and compared with a full redraw of the same frame; a
  // difference is reported on standard error (a check for tests, slow).
  void SetVerify(bool on) { verify_ = on; }
  int VerifiedFrames() const { return verified_; }
  int DifferingFrames() const { return differing_; }
  // With the check on, after a partial frame is presented the window itself is read back
  // (where the device can) and compared with the full redraw.
  int VerifiedWindows() const { return windowsVerified_; }
  int DifferingWindows() const { return windowsDiffering_; }
  // Every frame that is not skipped names on standard error the textures of the draws that
  // changed and where (a tool for finding what keeps a still-looking screen busy).
  void SetDamageLog(bool on) { damageLog_ = on; }

 private:
  enum class Kind { Clear, Begin, Quads, Mesh };
  struct Op {
    Kind kind = Kind::Clear;
    uint32_t a = 0, b = 0;  // clear colour, or texture and blend
    MeshHandle mesh = 0;
    int first = 0, count = 0;  // the mesh's index range
    size_t vertexStart = 0, vertexCount = 0;
    // The same draw, whatever its vertices.
    bool SameDraw(const Op& o) const {
      return kind == o.kind && a == o.a && b == o.b && mesh == o.mesh;
    }
  };
  struct MeshCopy {
    std::vector<DrawVertex> vertices;
    std::vector<uint16_t> indices;
  };
  void Record(const Op& op, const DrawVertex* vertices, size_t vertexCount);
  void Replay(const Op& op);
  // Replays the frame inside one area, each quad draw cut down to the quads that reach it.
  void ReplayInside(const ClipRect& area);
  // Sends the frame held back so far and draws the rest of it directly.
  void GoLive();
  bool SameAsLast() const;
  // The areas to draw again; nothing when they would cover most of the screen. Notes the
  // lowest changed draw of each tile and how many draws the frame begins with unchanged.
  std::optional<std::vector<ClipRect>> ChangedAreas();
  // The bounds of every quad or triangle of the frame, and of each draw as a whole.
  void MeasureDraws();
  // Chooses which draws the kept layer holds for this frame (devices that keep one).
  void PrepareLayer();
  // The lowest changed draw on the tiles of an area.
  int LowestIn(const ClipRect& area) const;
  void Verify(const std::vector<ClipRect>& areas);
  void VerifyPresented();
  // Something a held-back frame depends on is about to change.
  void Changed(const char* why);
  void LogDamage(const Op& op, const ClipRect& where, const char* how) const;
  void LogAreas(const std::vector<ClipRect>& areas) const;

  RenderDevice& inner_;
  bool live_ = true;  // draws go straight through (the first frame, and after changes)
  std::vector<Op> ops_, lastOps_;
  std::vector<DrawVertex> vertices_, lastVertices_;
  std::vector<DrawVertex> scratch_;  // the quads of a draw that reach an area
  std::vector<ClipRect> unitBounds_, opBounds_;  // of the frame being ended (MeasureDraws)
  std::vector<size_t> firstBounds_;
  std::map<MeshHandle, MeshCopy> meshes_;
  bool untrusted_ = false;  // something changed while this frame was being drawn
  KeptLayer layer_;
  KeptLayer::TileValues lowest_{};  // of the frame being ended
  size_t head_ = 0;                 // draws matched with the last frame's from the start
  int skipped_ = 0;
  int partial_ = 0;
  int fromLayer_ = 0;
  uint64_t frames_ = 0;
  bool verify_ = false;
  int verified_ = 0;
  int differing_ = 0;
  std::vector<uint32_t> full_;  // the full redraw of the last verified frame
  int windowsVerified_ = 0;
  int windowsDiffering_ = 0;
  bool damageLog_ = false;
  std::map<TextureHandle, std::string> labels_;  // kept while the damage log is on
  std::map<TextureHandle, CoverMask> masks_;      // of the textures made through this device
  std::vector<ClipRect> covered_;                 // scratch
};

}  // namespace platform
