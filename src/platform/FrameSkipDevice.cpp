// Holding back, comparing and replaying frames.
#include "platform/FrameSkipDevice.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {
constexpr float kMergeGap = 8.0f;      // areas closer than this are drawn as one
constexpr size_t kMaxAreas = 12;       // more areas become their common bounding box
constexpr float kFullShare = 0.6f;     // above this share of the screen, draw in full
constexpr float kScreenArea = 800.0f * 600.0f;

ClipRect QuadBounds(const DrawVertex* v) {
  ClipRect r{v[0].x, v[0].y, v[0].x, v[0].y};
  for (int i = 1; i < 4; ++i) {
    r.left = std::min(r.left, v[i].x);
    r.top = std::min(r.top, v[i].y);
    r.right = std::max(r.right, v[i].x);
    r.bottom = std::max(r.bottom, v[i].y);
  }
  return r;
}

bool Near(const ClipRect& a, const ClipRect& b) {
  return a.left <= b.right + kMergeGap && b.left <= a.right + kMergeGap && a.top <= b.bottom + kMergeGap &&
         b.top <= a.bottom + kMergeGap;
}

ClipRect Union(const ClipRect& a, const ClipRect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

float Area(const ClipRect& r) { return std::max(0.0f, r.right - r.left) * std::max(0.0f, r.bottom - r.top); }

// Adds an area, merging it with every area near it (merges can chain).
void AddArea(std::vector<ClipRect>& areas, ClipRect r) {
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < areas.size(); ++i) {
      if (Near(areas[i], r)) {
        r = Union(areas[i], r);
        areas.erase(areas.begin() + static_cast<long>(i));
        merged = true;
        break;
      }
    }
  }
  areas.push_back(r);
}
}  // namespace

DeviceError FrameSkipDevice::Open() {
  Invalidate();
  return inner_.Open();
}

void FrameSkipDevice::Close() {
  inner_.Close();
  ops_.clear();
  vertices_.clear();
  lastOps_.clear();
  lastVertices_.clear();
  live_ = true;
}

void FrameSkipDevice::Invalidate() {
  Changed();
  inner_.Invalidate();
}

void FrameSkipDevice::GoLive() {
  if (live_) return;
  live_ = true;
  for (const Op& op : ops_) Replay(op);
}

void FrameSkipDevice::Record(const Op& op, const DrawVertex* vertices, size_t vertexCount) {
  Op o = op;
  o.vertexStart = vertices_.size();
  o.vertexCount = vertexCount;
  if (vertexCount) vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  ops_.push_back(o);
}

void FrameSkipDevice::Replay(const Op& op) {
  switch (op.kind) {
    case Kind::Clear: inner_.Clear(op.a); break;
    case Kind::Begin: inner_.BeginFrame(); break;
    case Kind::Quads:
      inner_.DrawQuads(vertices_.data() + op.vertexStart, static_cast<int>(op.vertexCount / 4), op.a,
                       static_cast<int>(op.b));
      break;
  }
}

bool FrameSkipDevice::Clear(uint32_t argb) {
  Record({Kind::Clear, argb}, nullptr, 0);
  return live_ ? inner_.Clear(argb) : inner_.IsOpen();
}

bool FrameSkipDevice::BeginFrame() {
  Record({Kind::Begin}, nullptr, 0);
  return live_ ? inner_.BeginFrame() : inner_.IsOpen();
}

void FrameSkipDevice::DrawQuads(const DrawVertex* vertices, int quadCount, TextureHandle texture, int blend) {
  if (quadCount <= 0) return;
  Record({Kind::Quads, texture, static_cast<uint32_t>(blend)}, vertices, static_cast<size_t>(quadCount) * 4);
  if (live_) inner_.DrawQuads(vertices, quadCount, texture, blend);
}

void FrameSkipDevice::DrawMesh(MeshHandle mesh, int firstIndex, int indexCount, TextureHandle texture, int blend) {
  // A mesh's content is not compared: a frame with a mesh is always drawn.
  Changed();
  inner_.DrawMesh(mesh, firstIndex, indexCount, texture, blend);
}

void FrameSkipDevice::Changed() {
  GoLive();
  if (!ops_.empty()) untrusted_ = true;
}

bool FrameSkipDevice::SameAsLast() const {
  return ops_ == lastOps_ && vertices_.size() == lastVertices_.size() &&
         (vertices_.empty() ||
          std::memcmp(vertices_.data(), lastVertices_.data(), vertices_.size() * sizeof(DrawVertex)) == 0);
}

std::optional<std::vector<ClipRect>> FrameSkipDevice::ChangedAreas() const {
  if (ops_ != lastOps_ || vertices_.size() != lastVertices_.size()) return std::nullopt;
  std::vector<ClipRect> areas;
  for (size_t q = 0; q + 4 <= vertices_.size(); q += 4) {
    if (std::memcmp(&vertices_[q], &lastVertices_[q], 4 * sizeof(DrawVertex)) == 0) continue;
    AddArea(areas, QuadBounds(&lastVertices_[q]));
    AddArea(areas, QuadBounds(&vertices_[q]));
  }
  if (areas.size() > kMaxAreas) {
    ClipRect all = areas.front();
    for (const ClipRect& r : areas) all = Union(all, r);
    areas.assign(1, all);
  }
  float covered = 0;
  for (const ClipRect& r : areas) covered += Area(r);
  if (covered > kFullShare * kScreenArea) return std::nullopt;
  return areas;
}

void FrameSkipDevice::EndFrame() {
  if (!live_ && SameAsLast()) {
    ++skipped_;
  } else if (!live_) {
    if (const auto areas = ChangedAreas()) {
      // The frame target holds the last frame: redraw the whole frame, clipped to each area.
      for (const ClipRect& area : *areas) {
        inner_.SetClip(&area);
        for (const Op& op : ops_) Replay(op);
      }
      inner_.SetClip(nullptr);
      ++partial_;
    } else {
      GoLive();
    }
    live_ = true;
    inner_.EndFrame();
  } else {
    inner_.EndFrame();
  }
  // A frame during which something changed cannot stand for the next one: parts of it were
  // drawn with what came before the change.
  if (untrusted_) {
    lastOps_.clear();
    lastVertices_.clear();
    live_ = true;
  } else {
    lastOps_.swap(ops_);
    lastVertices_.swap(vertices_);
    live_ = false;
  }
  untrusted_ = false;
  ops_.clear();
  vertices_.clear();
}

TextureHandle FrameSkipDevice::CreateTexture(int w, int h, const uint32_t* argb, const std::string& label) {
  Changed();  // handles may be reused: a known handle may now stand for other pixels
  return inner_.CreateTexture(w, h, argb, label);
}

bool FrameSkipDevice::UpdateTexture(TextureHandle texture, const uint32_t* argb) {
  Changed();
  return inner_.UpdateTexture(texture, argb);
}

void FrameSkipDevice::DestroyTexture(TextureHandle texture) {
  Changed();
  inner_.DestroyTexture(texture);
}

MeshHandle FrameSkipDevice::CreateMesh(int vertexCount, int indexCount) {
  Changed();
  return inner_.CreateMesh(vertexCount, indexCount);
}

bool FrameSkipDevice::UpdateMesh(MeshHandle mesh, const DrawVertex* vertices, int vertexCount,
                                 const uint16_t* indices, int indexCount) {
  Changed();
  return inner_.UpdateMesh(mesh, vertices, vertexCount, indices, indexCount);
}

void FrameSkipDevice::DestroyMesh(MeshHandle mesh) {
  Changed();
  inner_.DestroyMesh(mesh);
}

}  // namespace platform
