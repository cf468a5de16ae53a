// The particle manager's mesh: vertex and index storage kept in memory, sent to the device
// when changed, drawn in ranges between the renderer's quad batches.
#include <memory>
#include <vector>

#include "platform/RenderDevice.h"
#include "render/CTextureBank.h"
#include "render/QDraw.h"
#include "render/QDrawInternal.h"

namespace {

class DeviceMesh : public RenderMesh {
 public:
  DeviceMesh(platform::MeshHandle handle, int vertexCount, int indexCount)
      : handle_(handle),
        generation_(DeviceGeneration()),
        vertices_(static_cast<size_t>(vertexCount)),
        indices_(static_cast<size_t>(indexCount)) {}
  ~DeviceMesh() override {
    if (generation_ == DeviceGeneration()) platform::GraphicsDevice().DestroyMesh(handle_);
  }
  DeviceMesh(const DeviceMesh&) = delete;
  DeviceMesh& operator=(const DeviceMesh&) = delete;

  int VertexCount() const override { return static_cast<int>(vertices_.size()); }
  int IndexCount() const override { return static_cast<int>(indices_.size()); }
  QuadVertex* LockVertices() override { return vertices_.data(); }
  void UnlockVertices() override { dirty_ = true; }
  uint16_t* LockIndices() override { return indices_.data(); }
  void UnlockIndices() override { dirty_ = true; }

  void Draw(int firstIndex, int indexCount, const CTextureEntry* texture, int blend) override {
    if (!SceneOpen() || generation_ != DeviceGeneration() || firstIndex < 0 || indexCount <= 0 ||
        static_cast<size_t>(firstIndex) + static_cast<size_t>(indexCount) > indices_.size())
      return;
    platform::RenderDevice& device = platform::GraphicsDevice();
    if (dirty_) {
      device.UpdateMesh(handle_, reinterpret_cast<const platform::DrawVertex*>(vertices_.data()),
                        VertexCount(), indices_.data(), IndexCount());
      dirty_ = false;
    }
    FlushForMesh();
    device.DrawMesh(handle_, firstIndex, indexCount, texture ? texture->texture : 0, blend);
  }

 private:
  platform::MeshHandle handle_ = 0;
  int generation_ = 0;
  bool dirty_ = true;
  std::vector<QuadVertex> vertices_;
  std::vector<uint16_t> indices_;
};

}  // namespace

std::unique_ptr<RenderMesh> CreateRenderMesh(int vertexCount, int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0 || vertexCount > 65536) return nullptr;
  const platform::MeshHandle handle =
      platform::GraphicsDevice().CreateMesh(vertexCount, indexCount);
  if (handle == 0) return nullptr;
  return std::make_unique<DeviceMesh>(handle, vertexCount, indexCount);
}
