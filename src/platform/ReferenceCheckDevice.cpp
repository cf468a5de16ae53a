// Every call twice: to the screen's device and to the recording reference.
#include "platform/ReferenceCheckDevice.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Image.h"

namespace platform {

namespace {
constexpr int kWidth = 800, kHeight = 600;

int Channel(uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFFu); }
}  // namespace

// Only the pixels both pictures have are compared, and alpha is ignored. A pixel counts once, by
// its worst channel: 0x102030 against 0x102335 differs by 0, 3 and 5, so it is beyond a tolerance
// of 2 with a difference of 5.
ReferenceComparison ComparePictures(const std::vector<uint32_t>& shown, const std::vector<uint32_t>& reference,
                                    int tolerance) {
  ReferenceComparison c;
  const size_t n = shown.size() < reference.size() ? shown.size() : reference.size();
  for (size_t i = 0; i < n; ++i) {
    if ((shown[i] & 0xFFFFFFu) == (reference[i] & 0xFFFFFFu)) continue;
    int worst = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
      const int d = std::abs(Channel(shown[i], shift) - Channel(reference[i], shift));
      if (d > worst) worst = d;
    }
    if (worst <= tolerance) continue;
    ++c.beyond;
    // Strictly greater, so among equal differences the first pixel in row order is the one
    // reported.
    if (worst > c.largest) {
      c.largest = worst;
      // Index 1605 is x 5, y 2 in rows of 800.
      c.x = static_cast<int>(i % kWidth);
      c.y = static_cast<int>(i / kWidth);
      c.shown = shown[i];
      c.reference = reference[i];
    }
  }
  return c;
}

DeviceError ReferenceCheckDevice::Open() {
  const DeviceError e = inner_.Open();
  // The reference opens only once the screen's device has, and the caller sees the screen device's
  // result alone.
  if (e == DeviceError::None) reference_.Open();
  return e;
}

void ReferenceCheckDevice::Close() {
  inner_.Close();
  reference_.Close();
  // The handles end with both devices, but the frame count and the past comparisons stay.
  textures_.clear();
  meshes_.clear();
}

TextureHandle ReferenceCheckDevice::CreateTexture(int w, int h, const uint32_t* argb, const std::string& label) {
  const TextureHandle t = inner_.CreateTexture(w, h, argb, label);
  // Each device numbers its own textures, so the caller's handle is the key to the reference's. A
  // failed creation gets no entry, which keeps 0 free to mean white.
  if (t != 0) textures_[t] = reference_.CreateTexture(w, h, argb, label);
  return t;
}

bool ReferenceCheckDevice::UpdateTexture(TextureHandle texture, const uint32_t* argb) {
  const auto it = textures_.find(texture);
  if (it != textures_.end()) reference_.UpdateTexture(it->second, argb);
  return inner_.UpdateTexture(texture, argb);
}

void ReferenceCheckDevice::DestroyTexture(TextureHandle texture) {
  const auto it = textures_.find(texture);
  if (it != textures_.end()) {
    reference_.DestroyTexture(it->second);
    textures_.erase(it);
  }
  inner_.DestroyTexture(texture);
}

bool ReferenceCheckDevice::Clear(uint32_t argb) {
  reference_.Clear(argb);
  return inner_.Clear(argb);
}

bool ReferenceCheckDevice::BeginFrame() {
  reference_.BeginFrame();
  return inner_.BeginFrame();
}

void ReferenceCheckDevice::DrawQuads(const DrawVertex* vertices, int quadCount, TextureHandle texture, int blend) {
  // Handle 0 is white on both; a handle the reference never saw stays unknown there too.
  const auto it = textures_.find(texture);
  reference_.DrawQuads(vertices, quadCount, texture == 0 ? 0 : it != textures_.end() ? it->second : ~0u, blend);
  inner_.DrawQuads(vertices, quadCount, texture, blend);
}

void ReferenceCheckDevice::EndFrame() {
  reference_.EndFrame();
  inner_.EndFrame();
  // Comes after both devices have ended the frame, because a comparison reads both pictures back.
  EndOfFrame();
}

void ReferenceCheckDevice::EndFrameWithDamage(const std::vector<ClipRect>& areas) {
  // The reference is not told the damaged areas, so a change left out of them can show up as a
  // difference.
  reference_.EndFrame();
  inner_.EndFrameWithDamage(areas);
  EndOfFrame();
}

MeshHandle ReferenceCheckDevice::CreateMesh(int vertexCount, int indexCount) {
  const MeshHandle m = inner_.CreateMesh(vertexCount, indexCount);
  if (m != 0) meshes_[m] = reference_.CreateMesh(vertexCount, indexCount);
  return m;
}

bool ReferenceCheckDevice::UpdateMesh(MeshHandle mesh, const DrawVertex* vertices, int vertexCount,
                                      const uint16_t* indices, int indexCount) {
  const auto it = meshes_.find(mesh);
  if (it != meshes_.end()) reference_.UpdateMesh(it->second, vertices, vertexCount, indices, indexCount);
  return inner_.UpdateMesh(mesh, vertices, vertexCount, indices, indexCount);
}

void ReferenceCheckDevice::DrawMesh(MeshHandle mesh, int firstIndex, int indexCount, TextureHandle texture,
                                    int blend) {
  const auto m = meshes_.find(mesh);
  const auto t = textures_.find(texture);
  // A mesh without a counterpart is left out of the reference's picture, whereas an unknown
  // texture is still passed on as ~0u.
  if (m != meshes_.end())
    reference_.DrawMesh(m->second, firstIndex, indexCount, texture == 0 ? 0 : t != textures_.end() ? t->second : ~0u,
                        blend);
  inner_.DrawMesh(mesh, firstIndex, indexCount, texture, blend);
}

void ReferenceCheckDevice::DestroyMesh(MeshHandle mesh) {
  const auto it = meshes_.find(mesh);
  if (it != meshes_.end()) {
    reference_.DestroyMesh(it->second);
    meshes_.erase(it);
  }
  inner_.DestroyMesh(mesh);
}

bool ReferenceCheckDevice::ReadPixels(std::vector<uint32_t>& argb) {
  if (!inner_.ReadPixels(argb)) return false;
  // This comparison is extra: it happens whatever `every_` is and does not advance the frame
  // count.
  Compare();
  return true;
}

void ReferenceCheckDevice::EndOfFrame() {
  ++frames_;
  // Testing `every_` first also avoids a remainder by zero. With 3, frames 3, 6 and 9 are
  // compared.
  if (every_ > 0 && frames_ % static_cast<uint64_t>(every_) == 0) Compare();
}

void ReferenceCheckDevice::Compare() {
  std::vector<uint32_t> shown, reference;
  // What the window shows where it can be read, else the device's own frame.
  const bool window = inner_.ReadPresented(shown);
  if (!window && !inner_.ReadPixels(shown)) return;
  // Without two pictures of equal size nothing is recorded or printed, so a missing entry does not
  // mean that the frame matched.
  if (!reference_.ReadPixels(reference) || shown.size() != reference.size()) return;
  ReferenceComparison c = ComparePictures(shown, reference, kTolerance);
  // The count of frames ended so far; a read before the first EndFrame is recorded as frame 0.
  c.frame = frames_;
  comparisons_.push_back(c);
  std::fprintf(stderr,
               "reference check: frame %llu (%s): %zu pixels beyond %d, largest %d at %d,%d (%06X, reference %06X)\n",
               static_cast<unsigned long long>(c.frame), window ? "window" : "device frame", c.beyond, kTolerance,
               c.largest, c.x, c.y, c.shown & 0xFFFFFFu, c.reference & 0xFFFFFFu);
  // Matching frames are recorded and printed too, but leave no pictures.
  if (keep_.empty() || c.beyond == 0) return;
  const std::string stem = keep_ + "/frame" + std::to_string(c.frame);
  // The name holds only the frame number, so comparing the same frame again writes to the same two
  // files. A failed write is ignored and the comparison stays recorded.
  WritePng(stem + "_shown.png", kWidth, kHeight, shown.data());
  WritePng(stem + "_reference.png", kWidth, kHeight, reference.data());
}

}  // namespace platform
