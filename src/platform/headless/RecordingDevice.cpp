// The recording device: textures and meshes in memory, the frame's operations kept in order.
#include "platform/headless/RecordingDevice.h"

#include <algorithm>

namespace platform::headless {

// Keeps textures and meshes in maps and turns drawing calls into a list of operations instead of
// pixels. Clear, DrawQuads and DrawMesh append to frame_ after calling Touch, which drops the list
// of a frame already ended. EndFrame only marks the list as done, so it can still be inspected or
// replayed until the next frame starts. Recorded draws hold copies of their vertices but refer to
// textures by handle, so ReadPixels paints with the pixels those textures have at that moment.
DeviceError RecordingDevice::Open() {
  if (openError_ != DeviceError::None) return openError_;
  open_ = true;
  return DeviceError::None;
}

// nextHandle_ is not reset, so a handle kept from before Close finds nothing after a reopen
// instead of reaching a new object. The frame count and the failure switches also survive.
void RecordingDevice::Close() {
  open_ = false;
  textures_.clear();
  meshes_.clear();
  frame_.clear();
  frameDone_ = false;
}

TextureHandle RecordingDevice::CreateTexture(int w, int h, const uint32_t* argb,
                                             const std::string& label) {
  // 0 reports failure; real handles start at 1.
  if (textureFails_ || w <= 0 || h <= 0 || w > kMaxTextureSide || h > kMaxTextureSide) return 0;
  RecordedTexture texture;
  texture.label = label;
  texture.width = w;
  texture.height = h;
  const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
  if (argb) {
    texture.pixels.assign(argb, argb + count);
  } else {
    texture.pixels.assign(count, 0u);
  }
  // Textures and meshes draw from the same counter, so their handles do not overlap.
  const TextureHandle handle = nextHandle_++;
  textures_.emplace(handle, std::move(texture));
  return handle;
}

bool RecordingDevice::UpdateTexture(TextureHandle texture, const uint32_t* argb) {
  auto it = textures_.find(texture);
  if (it == textures_.end() || !argb) return false;
  // The length comes from the stored size, so argb must hold width times height pixels.
  std::copy(argb, argb + it->second.pixels.size(), it->second.pixels.begin());
  return true;
}

void RecordingDevice::DestroyTexture(TextureHandle texture) { textures_.erase(texture); }

const RecordedTexture* RecordingDevice::Texture(TextureHandle texture) const {
  auto it = textures_.find(texture);
  return it == textures_.end() ? nullptr : &it->second;
}

// Must run before an operation is appended, or the new one would be erased along with the old
// frame. Further calls in the same frame change nothing, as the first one resets the flag.
void RecordingDevice::Touch() {
  if (!frameDone_) return;
  frame_.clear();
  frameDone_ = false;
}

bool RecordingDevice::Clear(uint32_t argb) {
  if (!open_) return false;
  Touch();
  RecordedDraw op;
  op.kind = RecordedDraw::Kind::Clear;
  op.clearColour = argb;
  frame_.push_back(std::move(op));
  return true;
}

// Records nothing itself; the first Clear or draw after EndFrame would start a new list just as
// well.
bool RecordingDevice::BeginFrame() {
  if (!open_) return false;
  Touch();
  return true;
}

void RecordingDevice::DrawQuads(const DrawVertex* vertices, int quadCount, TextureHandle texture,
                                int blend) {
  if (!open_ || quadCount <= 0) return;
  Touch();
  RecordedDraw op;
  op.kind = RecordedDraw::Kind::Quads;
  op.texture = texture;
  // The label is copied now, so the record keeps the name even if the texture is destroyed later.
  // An unknown handle leaves it empty and the draw is still recorded.
  if (const RecordedTexture* t = Texture(texture)) op.textureName = t->label;
  op.blend = blend;
  op.vertices.assign(vertices, vertices + static_cast<size_t>(quadCount) * 4);
  frame_.push_back(std::move(op));
}

void RecordingDevice::EndFrame() {
  if (!open_) return;
  framesPresented_++;
  frameDone_ = true;
}

MeshHandle RecordingDevice::CreateMesh(int vertexCount, int indexCount) {
  // Indices are 16 bits wide and reach vertices 0 to 65535, hence the limit of 65536.
  if (!open_ || vertexCount <= 0 || indexCount <= 0 || vertexCount > 65536) return 0;
  Mesh mesh;
  mesh.vertices.resize(static_cast<size_t>(vertexCount));
  mesh.indices.resize(static_cast<size_t>(indexCount));
  const MeshHandle handle = nextHandle_++;
  meshes_.emplace(handle, std::move(mesh));
  return handle;
}

bool RecordingDevice::UpdateMesh(MeshHandle mesh, const DrawVertex* vertices, int vertexCount,
                                 const uint16_t* indices, int indexCount) {
  auto it = meshes_.find(mesh);
  if (it == meshes_.end()) return false;
  Mesh& m = it->second;
  // Both counts are checked before anything is copied, so a refused update leaves the mesh as it
  // was. Storage never grows past the sizes given to CreateMesh.
  if (vertexCount < 0 || indexCount < 0 || static_cast<size_t>(vertexCount) > m.vertices.size() ||
      static_cast<size_t>(indexCount) > m.indices.size())
    return false;
  if (vertices) std::copy(vertices, vertices + vertexCount, m.vertices.begin());
  if (indices) std::copy(indices, indices + indexCount, m.indices.begin());
  return true;
}

void RecordingDevice::DrawMesh(MeshHandle mesh, int firstIndex, int indexCount,
                               TextureHandle texture, int blend) {
  auto it = meshes_.find(mesh);
  if (!open_ || it == meshes_.end() || firstIndex < 0 || indexCount <= 0) return;
  const Mesh& m = it->second;
  // Rounds down to whole triangles: firstIndex 6 with indexCount 8 gives end 12, so indices 6 to
  // 11 form two triangles.
  const size_t end = static_cast<size_t>(firstIndex) + static_cast<size_t>(indexCount) / 3 * 3;
  if (end > m.indices.size()) return;
  Touch();
  RecordedDraw op;
  op.kind = RecordedDraw::Kind::Mesh;
  op.texture = texture;
  if (const RecordedTexture* t = Texture(texture)) op.textureName = t->label;
  op.blend = blend;
  // Resolving the indices now keeps this record unchanged when the mesh is updated or destroyed
  // later.
  for (size_t i = static_cast<size_t>(firstIndex); i < end; ++i) {
    const uint16_t index = m.indices[i];
    // An index past the vertex storage draws nothing on the GL side either; drop it here.
    op.vertices.push_back(index < m.vertices.size() ? m.vertices[index] : DrawVertex{});
  }
  frame_.push_back(std::move(op));
}

void RecordingDevice::DestroyMesh(MeshHandle mesh) { meshes_.erase(mesh); }

std::vector<RecordedDraw> RecordingDevice::Draws() const {
  std::vector<RecordedDraw> draws;
  for (const RecordedDraw& op : frame_) {
    if (op.kind != RecordedDraw::Kind::Clear) draws.push_back(op);
  }
  return draws;
}

bool RecordingDevice::ReadPixels(std::vector<uint32_t>& argb) {
  if (!open_) return false;
  RasteriseFrame(frame_, textures_, argb);
  return true;
}

RecordingDevice& Recorder() {
  // Never destroyed: textures may still be released from other objects' destructors at exit.
  static RecordingDevice* device = new RecordingDevice;
  return *device;
}

}  // namespace platform::headless
