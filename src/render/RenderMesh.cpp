// The particle manager's mesh: vertex and index storage kept in memory, sent to the device
// when changed, drawn in ranges between the renderer's quad batches.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/RenderDevice.h"
#include "render/CTextureBank.h"
#include "render/QDraw.h"
#include "render/QDrawInternal.h"

namespace {

// Keeps a full copy of the mesh in memory and notes what changed; nothing reaches the device until
// Draw.
class DeviceMesh : public RenderMesh {
 public:
  DeviceMesh(platform::MeshHandle handle, int vertexCount, int indexCount)
      : handle_(handle),
        generation_(DeviceGeneration()),
        vertices_(static_cast<size_t>(vertexCount)),
        indices_(static_cast<size_t>(indexCount)),
        changedVertices_(vertexCount) {}
  ~DeviceMesh() override {
    // A restarted renderer has already dropped the older device objects, so a handle from an
    // earlier generation must not be passed on.
    if (generation_ == DeviceGeneration()) platform::GraphicsDevice().DestroyMesh(handle_);
  }
  DeviceMesh(const DeviceMesh&) = delete;
  DeviceMesh& operator=(const DeviceMesh&) = delete;

  int VertexCount() const override { return static_cast<int>(vertices_.size()); }
  int IndexCount() const override { return static_cast<int>(indices_.size()); }
  // The vectors keep their size for life, so this pointer stays valid as long as the mesh. Writes
  // are sent only after one of the unlock calls marks them.
  QuadVertex* LockVertices() override { return vertices_.data(); }
  void UnlockVertices() override { changedVertices_ = VertexCount(); }
  void UnlockFirstVertices(int count) override {
    // The larger count wins: unlocking 40 and then 12 vertices before a draw still sends the first
    // 40.
    changedVertices_ = std::max(changedVertices_, std::clamp(count, 0, VertexCount()));
  }
  uint16_t* LockIndices() override { return indices_.data(); }
  void UnlockIndices() override { indicesChanged_ = true; }

  void Draw(int firstIndex, int indexCount, const CTextureEntry* texture, int blend) override {
    // A refused draw leaves the change marks set, so the upload waits for the next accepted one.
    // The sum is taken in size_t so that it cannot overflow int: of 600 indices, 594 + 6 passes
    // and 594 + 12 does not.
    if (!SceneOpen() || generation_ != DeviceGeneration() || firstIndex < 0 || indexCount <= 0 ||
        static_cast<size_t>(firstIndex) + static_cast<size_t>(indexCount) > indices_.size())
      return;
    platform::RenderDevice& device = platform::GraphicsDevice();
    if (changedVertices_ > 0 || indicesChanged_) {
      // The cast requires QuadVertex and DrawVertex to have the same layout.
      device.UpdateMesh(handle_, reinterpret_cast<const platform::DrawVertex*>(vertices_.data()),
                        changedVertices_, indicesChanged_ ? indices_.data() : nullptr,
                        indicesChanged_ ? IndexCount() : 0);
      changedVertices_ = 0;
      indicesChanged_ = false;
    }
    FlushForMesh();
    device.DrawMesh(handle_, firstIndex, indexCount, texture ? texture->texture : 0, blend);
  }

 private:
  platform::MeshHandle handle_ = 0;
  int generation_ = 0;
  std::vector<QuadVertex> vertices_;
  std::vector<uint16_t> indices_;
  // Starts at the full count, so the first draw sends every vertex.
  int changedVertices_ = 0;  // the first vertices to send before the next draw
  bool indicesChanged_ = true;
};

}  // namespace

std::unique_ptr<RenderMesh> CreateRenderMesh(int vertexCount, int indexCount) {
  // Indices are 16-bit, so 65535 is the last vertex they can reach.
  if (vertexCount <= 0 || indexCount <= 0 || vertexCount > 65536) return nullptr;
  const platform::MeshHandle handle =
      platform::GraphicsDevice().CreateMesh(vertexCount, indexCount);
  if (handle == 0) return nullptr;
  return std::make_unique<DeviceMesh>(handle, vertexCount, indexCount);
}
