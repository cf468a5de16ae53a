// The software device's objects and frame: textures and meshes in memory, drawing through the
// rasteriser inside the clip, and presenting the composed frame.
#include "platform/soft/SoftDevice.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "platform/Letterbox.h"

namespace platform::soft {

namespace {
// More indices than any mesh of the game needs by far; larger requests are refused rather
// than allocated.
constexpr int kMaxMeshIndices = 1 << 24;
constexpr int kMaxMeshVertices = 65536;  // what 16-bit indices can reach

const PixelBox kWholeFrame{0, 0, kLogicalWidth, kLogicalHeight};

// The pixels whose centres lie inside [from, to), within 0..limit.
void PixelRange(float from, float to, int limit, int& first, int& end) {
  // Both ends use ceil(edge - 0.5), so a pixel belongs to the range when its centre does. From
  // 10.4 to 12.6 gives first 10 and end 13: pixels 10, 11 and 12, with centres 10.5 to 12.5.
  // Ranges that share an edge therefore neither overlap nor leave a gap.
  first = end = 0;
  if (!(from <= to)) return;  // also not-a-number: nothing
  const double lo = std::ceil(static_cast<double>(from) - 0.5);
  const double hi = std::ceil(static_cast<double>(to) - 0.5);
  // Clamped while still a double, because casting a value outside int's range is undefined.
  first = static_cast<int>(std::clamp(lo, 0.0, static_cast<double>(limit)));
  end = static_cast<int>(std::clamp(hi, 0.0, static_cast<double>(limit)));
}
}  // namespace

// Opening twice is harmless. When the presenter fails nothing here has changed yet, so the call
// can be repeated.
DeviceError SoftDevice::Open() {
  if (open_) return DeviceError::None;
  if (!presenter_.Open()) return DeviceError::NoContext;
  frame_.assign(static_cast<size_t>(kLogicalWidth) * kLogicalHeight, 0xFF000000u);
  clip_ = kWholeFrame;
  wholeNext_ = true;
  open_ = true;
  return DeviceError::None;
}

// Handles from before are dead after this. nextHandle_ is not reset, so objects made after
// reopening don't take over their numbers.
void SoftDevice::Close() {
  if (!open_) return;
  presenter_.Close();
  textures_.clear();
  meshes_.clear();
  frame_.clear();
  frame_.shrink_to_fit();
  layer_.clear();
  layer_.shrink_to_fit();
  clip_ = kWholeFrame;
  // A clear left pending would otherwise be painted into the new frame after the next Open.
  clearPending_ = false;
  open_ = false;
}

// Returns 0 when refused. TargetFor reads 0 as "no texture", so drawing with a refused handle
// still draws, untextured. Without argb the pixels start as zero.
TextureHandle SoftDevice::CreateTexture(int w, int h, const uint32_t* argb, const std::string&) {
  if (!open_ || w <= 0 || h <= 0 || w > kMaxTextureSide || h > kMaxTextureSide) return 0;
  SoftTexture texture;
  texture.width = w;
  texture.height = h;
  const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
  try {
    if (argb) {
      texture.pixels.assign(argb, argb + count);
    } else {
      texture.pixels.assign(count, 0u);
    }
  } catch (const std::bad_alloc&) {
    return 0;
  }
  texture.Analyse();
  // Textures and meshes draw from the same counter, so one number doesn't name both a texture and
  // a mesh.
  const TextureHandle handle = nextHandle_++;
  textures_.emplace(handle, std::move(texture));
  return handle;
}

bool SoftDevice::UpdateTexture(TextureHandle texture, const uint32_t* argb) {
  auto it = textures_.find(texture);
  if (!open_ || it == textures_.end() || !argb) return false;
  // The texture keeps its size: argb must hold width * height pixels, as there is no count to
  // check.
  std::copy(argb, argb + it->second.pixels.size(), it->second.pixels.begin());
  it->second.Analyse();
  return true;
}

void SoftDevice::DestroyTexture(TextureHandle texture) { textures_.erase(texture); }

// Only notes the clear; FlushClear paints it later. Whatever reads or writes frame_ must flush
// first, or the clear would land on top of newer pixels. An earlier pending clear is painted now
// because its box may differ from this one.
bool SoftDevice::Clear(uint32_t argb) {
  if (!open_) return false;
  FlushClear();
  clearPending_ = true;
  clearColour_ = argb;
  clearBox_ = clip_;
  return true;
}

void SoftDevice::FlushClear() {
  if (!clearPending_) return;
  clearPending_ = false;
  FillBox(frame_.data(), clearBox_, clearColour_);
}

bool SoftDevice::BeginFrame() { return open_; }

// Points into textures_ and frame_, so the target is good only for the draw at hand.
bool SoftDevice::TargetFor(TextureHandle texture, int blend, DrawTarget& target) {
  target.frame = frame_.data();
  target.clip = clip_;
  target.blend = blend;
  target.texture = nullptr;
  if (texture == 0) return true;
  auto it = textures_.find(texture);
  if (it == textures_.end()) return false;  // gone or never made: nothing to draw with
  target.texture = &it->second;
  return true;
}

void SoftDevice::DrawQuads(const DrawVertex* vertices, int quadCount, TextureHandle texture, int blend) {
  DrawTarget target;
  if (!open_ || !vertices || quadCount <= 0 || clip_.Empty() || !TargetFor(texture, blend, target)) return;
  // When the quad at the start of the list hides the whole cleared box, painting the clear would
  // be wasted. It has to be dropped before FlushClear, which would paint it.
  if (clearPending_ && CoversOpaquely(target, vertices, clearBox_)) clearPending_ = false;
  FlushClear();
  for (int q = 0; q < quadCount; ++q) DrawQuad(target, vertices + static_cast<size_t>(q) * 4);
}

// An empty list means the whole frame to the presenter, so kWhole replaces the caller's areas when
// wholeNext_ is set. Callers check open_ first.
void SoftDevice::Present(const std::vector<ClipRect>& areas) {
  FlushClear();
  static const std::vector<ClipRect> kWhole;
  const bool whole = areas.empty() || wholeNext_;
  counters_.pixels += presenter_.Present(frame_.data(), whole ? kWhole : areas);
  counters_.frames++;
  counters_.presented++;
  if (!whole) counters_.partial++;
  wholeNext_ = false;
}

void SoftDevice::EndFrame() {
  if (open_) Present({});
}

void SoftDevice::EndFrameWithDamage(const std::vector<ClipRect>& areas) {
  if (open_) Present(areas);
}

// Draws over the whole frame whatever the clip, which is put back afterwards. With no quad or an
// unknown texture the screen is just black, and the result is still true. These presents are not
// counted in counters_.
bool SoftDevice::ShowPicture(const DrawVertex quad[4], TextureHandle texture, int blend) {
  if (!open_) return false;
  // Must come before the black fill, or the old clear would later cover the picture.
  FlushClear();
  const PixelBox clip = clip_;
  clip_ = kWholeFrame;
  FillBox(frame_.data(), clip_, 0xFF000000u);
  DrawTarget target;
  if (quad && TargetFor(texture, blend, target)) DrawQuad(target, quad);
  clip_ = clip;
  presenter_.Present(frame_.data(), {});
  // The frame now holds the picture: whatever comes next is shown whole.
  wholeNext_ = true;
  return true;
}

MeshHandle SoftDevice::CreateMesh(int vertexCount, int indexCount) {
  if (!open_ || vertexCount <= 0 || indexCount <= 0 || vertexCount > kMaxMeshVertices ||
      indexCount > kMaxMeshIndices)
    return 0;
  Mesh mesh;
  try {
    mesh.vertices.assign(static_cast<size_t>(vertexCount), DrawVertex{});
    mesh.indices.assign(static_cast<size_t>(indexCount), 0);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  const MeshHandle handle = nextHandle_++;
  meshes_.emplace(handle, std::move(mesh));
  return handle;
}

// Writes from the start of the storage, and a null array leaves its half as it was. Both counts
// are checked before either copy, so a refused update changes nothing.
bool SoftDevice::UpdateMesh(MeshHandle mesh, const DrawVertex* vertices, int vertexCount,
                            const uint16_t* indices, int indexCount) {
  auto it = meshes_.find(mesh);
  if (!open_ || it == meshes_.end() || vertexCount < 0 || indexCount < 0) return false;
  Mesh& m = it->second;
  if (static_cast<size_t>(vertexCount) > m.vertices.size() || static_cast<size_t>(indexCount) > m.indices.size())
    return false;
  if (vertices && vertexCount > 0) std::copy(vertices, vertices + vertexCount, m.vertices.begin());
  if (indices && indexCount > 0) std::copy(indices, indices + indexCount, m.indices.begin());
  return true;
}

void SoftDevice::DrawMesh(MeshHandle mesh, int firstIndex, int indexCount, TextureHandle texture, int blend) {
  auto it = meshes_.find(mesh);
  DrawTarget target;
  if (!open_ || it == meshes_.end() || firstIndex < 0 || indexCount <= 0 || clip_.Empty()) return;
  const Mesh& m = it->second;
  // Added as size_t, since the sum of two large ints could overflow.
  if (static_cast<size_t>(firstIndex) + static_cast<size_t>(indexCount) > m.indices.size()) return;
  if (!TargetFor(texture, blend, target)) return;
  FlushClear();
  // Leftover indices that make no full triangle are ignored: 7 indices draw 2 triangles.
  const size_t end = static_cast<size_t>(firstIndex) + static_cast<size_t>(indexCount) / 3 * 3;
  for (size_t i = static_cast<size_t>(firstIndex); i < end; i += 3) {
    const uint16_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
    // A triangle with a corner past the vertex storage is left out.
    if (a >= m.vertices.size() || b >= m.vertices.size() || c >= m.vertices.size()) continue;
    DrawTriangle(target, m.vertices[a], m.vertices[b], m.vertices[c]);
  }
}

void SoftDevice::DestroyMesh(MeshHandle mesh) { meshes_.erase(mesh); }

bool SoftDevice::ReadPixels(std::vector<uint32_t>& argb) {
  if (!open_) return false;
  FlushClear();
  argb = frame_;
  return true;
}

PixelBox SoftDevice::BoxOf(const ClipRect& area) {
  PixelBox box;
  PixelRange(area.left, area.right, kLogicalWidth, box.x0, box.x1);
  PixelRange(area.top, area.bottom, kLogicalHeight, box.y0, box.y1);
  return box;
}

void SoftDevice::SetClip(const ClipRect* rect) {
  FlushClear();
  // A rectangle holding no pixel centre gives an empty box, and the draw calls then return early.
  clip_ = rect ? BoxOf(*rect) : kWholeFrame;
}

void SoftDevice::CopyBox(const uint32_t* from, uint32_t* to, const PixelBox& box) {
  if (box.Empty()) return;
  const size_t width = static_cast<size_t>(box.x1 - box.x0);
  for (int y = box.y0; y < box.y1; ++y) {
    // The same offset serves both buffers, so each must be a full logical frame.
    const size_t at = static_cast<size_t>(y) * kLogicalWidth + static_cast<size_t>(box.x0);
    std::copy(from + at, from + at + width, to + at);
  }
}

bool SoftDevice::KeepLayer(const ClipRect& area) {
  if (!open_) return false;
  FlushClear();
  if (layer_.empty()) {
    try {
      // Allocated on first use and held until Close. It starts opaque black, which is what
      // RestoreLayer brings back for parts never kept.
      layer_.assign(frame_.size(), 0xFF000000u);
    } catch (const std::bad_alloc&) {
      return false;
    }
  }
  CopyBox(frame_.data(), layer_.data(), BoxOf(area));
  return true;
}

// Copies regardless of the clip; fails until KeepLayer has succeeded once since Open.
bool SoftDevice::RestoreLayer(const ClipRect& area) {
  if (!open_ || layer_.empty()) return false;
  // A clear held back comes before the restore in the frame's order, and under it.
  FlushClear();
  CopyBox(layer_.data(), frame_.data(), BoxOf(area));
  return true;
}

}  // namespace platform::soft
