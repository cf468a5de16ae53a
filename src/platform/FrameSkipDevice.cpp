// Holding back, comparing and replaying frames.
#include "platform/FrameSkipDevice.h"

#include "platform/FrameTiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {
using tiles::kScreenHeight;
using tiles::kScreenWidth;
using tiles::kTile;
using tiles::kTilesX;
using tiles::kTilesY;
constexpr size_t kMaxAreas = 48;    // more rectangles are joined
constexpr size_t kMaxJoined = 160;  // more than this become bands
constexpr int kBandRows = 4;        // tile rows of one band
constexpr float kFullShare = 0.6f;  // above this share of the screen, draw in full
constexpr float kScreenArea = static_cast<float>(kScreenWidth * kScreenHeight);
// Quads reaching this close to an area are drawn in it: the device widens clips for the
// filtering of edges.
constexpr float kReach = 3.0f;

ClipRect BoundsOf(const DrawVertex* v, size_t count) {
  ClipRect r{v[0].x, v[0].y, v[0].x, v[0].y};
  for (size_t i = 1; i < count; ++i) {
    r.left = std::min(r.left, v[i].x);
    r.top = std::min(r.top, v[i].y);
    r.right = std::max(r.right, v[i].x);
    r.bottom = std::max(r.bottom, v[i].y);
  }
  return r;
}

bool Reaches(const ClipRect& r, const ClipRect& area) {
  return r.left <= area.right + kReach && r.right >= area.left - kReach &&
         r.top <= area.bottom + kReach && r.bottom >= area.top - kReach;
}

float Area(const ClipRect& r) { return std::max(0.0f, r.right - r.left) * std::max(0.0f, r.bottom - r.top); }

// The changed tiles of a frame, each with the lowest changed draw on it.
class TileGrid {
 public:
  TileGrid() { lowest_.fill(KeptLayer::kUnchanged); }
  void Mark(const ClipRect& r, int draw) {
    // Not-a-number bounds compare false everywhere: such a quad marks the whole screen.
    if (!(r.left <= r.right) || !(r.top <= r.bottom)) {
      MarkAll();
      return;
    }
    const tiles::TileSpan s = tiles::TilesTouched(r);
    for (int y = s.y0; y <= s.y1; ++y)
      for (int x = s.x0; x <= s.x1; ++x) {
        int& lowest = lowest_[tiles::TileIndex(x, y)];
        lowest = std::min(lowest, draw);
      }
  }
  // Everything changed, from the first draw up.
  void MarkAll() {
    all_ = true;
    lowest_.fill(0);
  }
  bool All() const { return all_; }
  bool At(int x, int y) const { return lowest_[tiles::TileIndex(x, y)] != KeptLayer::kUnchanged; }
  const KeptLayer::TileValues& Lowest() const { return lowest_; }

  // Runs of changed tiles on a row, joined with equal runs of the rows below.
  std::vector<ClipRect> Rectangles() const {
    struct Run {
      int x0, x1, y0, y1;
    };
    std::vector<Run> done, open;
    for (int y = 0; y < kTilesY; ++y) {
      std::vector<Run> row;
      for (int x = 0; x < kTilesX;) {
        if (!At(x, y)) {
          ++x;
          continue;
        }
        int end = x;
        while (end + 1 < kTilesX && At(end + 1, y)) ++end;
        row.push_back({x, end, y, y});
        x = end + 1;
      }
      std::vector<Run> next;
      for (Run& r : row) {
        auto above = std::find_if(open.begin(), open.end(),
                                  [&](const Run& o) { return o.x0 == r.x0 && o.x1 == r.x1; });
        if (above != open.end()) {
          r.y0 = above->y0;
          open.erase(above);
        }
        next.push_back(r);
      }
      done.insert(done.end(), open.begin(), open.end());
      open = std::move(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    std::vector<ClipRect> out;
    for (const Run& r : done) out.push_back(TileRect(r.x0, r.y0, r.x1, r.y1));
    return out;
  }

  // The bounding box of the changed tiles of each band of rows.
  std::vector<ClipRect> Bands() const {
    std::vector<ClipRect> out;
    for (int band = 0; band < kTilesY; band += kBandRows) {
      int x0 = kTilesX, x1 = -1, y0 = kTilesY, y1 = -1;
      for (int y = band; y < std::min(kTilesY, band + kBandRows); ++y)
        for (int x = 0; x < kTilesX; ++x)
          if (At(x, y)) {
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
          }
      if (x1 >= 0) out.push_back(TileRect(x0, y0, x1, y1));
    }
    return out;
  }

 private:
  static ClipRect TileRect(int x0, int y0, int x1, int y1) {
    return {static_cast<float>(x0 * kTile), static_cast<float>(y0 * kTile),
            static_cast<float>(std::min(kScreenWidth, (x1 + 1) * kTile)),
            static_cast<float>(std::min(kScreenHeight, (y1 + 1) * kTile))};
  }
  KeptLayer::TileValues lowest_{};
  bool all_ = false;
};

ClipRect Joined(const ClipRect& a, const ClipRect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// Joins the two rectangles whose joint box adds the least area to what they cover, until
// there are no more than `most` (small things spread over the screen, such as falling
// particles, stay a few small boxes instead of wide bands). Each rectangle remembers its
// cheapest partner, so a join looks again only at the rectangles it concerns.
std::vector<ClipRect> JoinCheapest(std::vector<ClipRect> rects, size_t most) {
  const auto cost = [](const ClipRect& a, const ClipRect& b) { return Area(Joined(a, b)) - Area(a) - Area(b); };
  const size_t n = rects.size();
  if (n <= most) return rects;
  std::vector<bool> live(n, true);
  std::vector<size_t> partner(n, 0);
  std::vector<float> best(n, 0.0f);
  const auto findPartner = [&](size_t i) {
    bool found = false;
    for (size_t j = 0; j < n; ++j) {
      if (j == i || !live[j]) continue;
      const float c = cost(rects[i], rects[j]);
      if (!found || c < best[i]) {
        best[i] = c;
        partner[i] = j;
        found = true;
      }
    }
  };
  for (size_t i = 0; i < n; ++i) findPartner(i);
  for (size_t left = n; left > most; --left) {
    size_t a = n;
    for (size_t i = 0; i < n; ++i)
      if (live[i] && (a == n || best[i] < best[a])) a = i;
    const size_t b = partner[a];
    rects[a] = Joined(rects[a], rects[b]);
    live[b] = false;
    if (left - 1 <= 1) break;
    findPartner(a);
    for (size_t i = 0; i < n; ++i) {
      if (!live[i] || i == a) continue;
      if (partner[i] == a || partner[i] == b) {
        findPartner(i);
      } else if (const float c = cost(rects[i], rects[a]); c < best[i]) {
        best[i] = c;
        partner[i] = a;
      }
    }
  }
  std::vector<ClipRect> out;
  for (size_t i = 0; i < n; ++i)
    if (live[i]) out.push_back(rects[i]);
  return out;
}

// Two quads at the same corners with the same texture coordinates.
bool SamePlace(const DrawVertex* a, const DrawVertex* b) {
  for (int i = 0; i < 4; ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].u != b[i].u || a[i].v != b[i].v) return false;
  return true;
}

size_t UnitOf(const auto& op) { return op.kind == decltype(op.kind)::Mesh ? 3 : 4; }
}  // namespace

DeviceError FrameSkipDevice::Open() {
  Invalidate();
  return inner_.Open();
}

void FrameSkipDevice::Close() {
  if (verify_) {
    std::fprintf(stderr, "partial frames verified against full frames: %d, differing: %d\n", verified_,
                 differing_);
    std::fprintf(stderr, "windows after partial frames compared with full frames: %d, differing: %d\n",
                 windowsVerified_, windowsDiffering_);
  }
  inner_.Close();
  ops_.clear();
  vertices_.clear();
  lastOps_.clear();
  lastVertices_.clear();
  meshes_.clear();
  masks_.clear();
  live_ = true;
  layer_.Forget();
}

void FrameSkipDevice::Invalidate() {
  Changed("invalidate");
  inner_.Invalidate();
}

// The window then shows the picture, not the last frame: the next one is drawn whole.
bool FrameSkipDevice::ShowPicture(const DrawVertex quad[4], TextureHandle texture, int blend) {
  Invalidate();
  return inner_.ShowPicture(quad, texture, blend);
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
    case Kind::Mesh: inner_.DrawMesh(op.mesh, op.first, op.count, op.a, static_cast<int>(op.b)); break;
  }
}

void FrameSkipDevice::ReplayInside(const ClipRect& area) {
  inner_.SetClip(&area);
  // Where nothing below the split changed the area starts from the kept layer; elsewhere the
  // layer takes what the draws below the split give now.
  const size_t split = static_cast<size_t>(layer_.Split());
  size_t from = 0;
  if (split > 0 && split <= ops_.size() && LowestIn(area) >= static_cast<int>(split) && layer_.Holds(area) &&
      inner_.RestoreLayer(area)) {
    from = split;
    ++fromLayer_;
  }
  auto keep = [&](size_t at) {
    if (split > 0 && from == 0 && at == split) {
      if (inner_.KeepLayer(area)) layer_.Kept(area);
    }
  };
  for (size_t at = from; at < ops_.size(); ++at) {
    keep(at);
    const Op& op = ops_[at];
    if (op.kind == Kind::Clear || op.kind == Kind::Begin) {
      Replay(op);
      continue;
    }
    if (!Reaches(opBounds_[at], area)) continue;
    const size_t unit = UnitOf(op);
    const DrawVertex* v = vertices_.data() + op.vertexStart;
    const ClipRect* bounds = unitBounds_.data() + firstBounds_[at];
    const size_t units = op.vertexCount / unit;
    if (op.kind == Kind::Mesh) {
      bool reaches = false;
      for (size_t i = 0; i < units && !reaches; ++i) reaches = Reaches(bounds[i], area);
      if (reaches) Replay(op);
      continue;
    }
    scratch_.clear();
    for (size_t i = 0; i < units; ++i)
      if (Reaches(bounds[i], area)) scratch_.insert(scratch_.end(), v + i * unit, v + (i + 1) * unit);
    if (!scratch_.empty())
      inner_.DrawQuads(scratch_.data(), static_cast<int>(scratch_.size() / 4), op.a, static_cast<int>(op.b));
  }
  keep(ops_.size());
}

int FrameSkipDevice::LowestIn(const ClipRect& area) const {
  const tiles::TileSpan s = tiles::TilesInside(area);
  int lowest = KeptLayer::kUnchanged;
  for (int y = s.y0; y <= s.y1; ++y)
    for (int x = s.x0; x <= s.x1; ++x) lowest = std::min(lowest, lowest_[tiles::TileIndex(x, y)]);
  return lowest;
}

void FrameSkipDevice::PrepareLayer() {
  if (!inner_.KeepsLayer()) return;
  // Draws added or removed below the split: the layer holds another frame's draws.
  if (head_ < static_cast<size_t>(layer_.Split())) layer_.Forget();
  layer_.BeginChoice(lowest_);
  for (size_t at = 0; at < ops_.size(); ++at) {
    const Op& op = ops_[at];
    const size_t units = op.vertexCount / UnitOf(op);
    for (size_t i = 0; i < units; ++i)
      layer_.Reach(static_cast<int>(at), op.kind == Kind::Mesh, unitBounds_[firstBounds_[at] + i]);
  }
  layer_.EndChoice();
}

void FrameSkipDevice::MeasureDraws() {
  unitBounds_.clear();
  opBounds_.clear();
  firstBounds_.clear();
  for (const Op& op : ops_) {
    firstBounds_.push_back(unitBounds_.size());
    const size_t unit = UnitOf(op);
    const DrawVertex* v = vertices_.data() + op.vertexStart;
    // Draws without corners (clears) reach everywhere; they are replayed in every area.
    ClipRect all{0, 0, -1, -1};
    bool any = false;
    for (size_t i = 0; i + unit <= op.vertexCount; i += unit) {
      const ClipRect r = BoundsOf(v + i, unit);
      unitBounds_.push_back(r);
      all = any ? Joined(all, r) : r;
      any = true;
    }
    // Bounds that are not numbers reach every area, as each quad's own do.
    if (any && !(all.left <= all.right && all.top <= all.bottom)) all = {-1e30f, -1e30f, 1e30f, 1e30f};
    opBounds_.push_back(any ? all : ClipRect{-1e30f, -1e30f, 1e30f, 1e30f});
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
  auto it = meshes_.find(mesh);
  const MeshCopy* copy = it == meshes_.end() ? nullptr : &it->second;
  const int triangles = indexCount / 3;
  if (!copy || firstIndex < 0 || triangles <= 0 ||
      static_cast<size_t>(firstIndex) + static_cast<size_t>(triangles) * 3 > copy->indices.size()) {
    // Nothing known to compare: this frame is drawn as it comes.
    Changed("unknown mesh");
    inner_.DrawMesh(mesh, firstIndex, indexCount, texture, blend);
    return;
  }
  // The triangles' corners, resolved, stand for the draw when frames are compared.
  Op op{Kind::Mesh, texture, static_cast<uint32_t>(blend), mesh, firstIndex, triangles * 3};
  op.vertexStart = vertices_.size();
  for (int i = 0; i < triangles * 3; ++i) {
    const uint16_t index = copy->indices[static_cast<size_t>(firstIndex + i)];
    vertices_.push_back(index < copy->vertices.size() ? copy->vertices[index] : DrawVertex{});
  }
  op.vertexCount = vertices_.size() - op.vertexStart;
  ops_.push_back(op);
  if (live_) inner_.DrawMesh(mesh, firstIndex, indexCount, texture, blend);
}

void FrameSkipDevice::Changed(const char* why) {
  if (damageLog_) std::fprintf(stderr, "damage frame %llu: full (%s)\n", static_cast<unsigned long long>(frames_), why);
  GoLive();
  if (!ops_.empty()) untrusted_ = true;
}

bool FrameSkipDevice::SameAsLast() const {
  if (ops_.size() != lastOps_.size() || vertices_.size() != lastVertices_.size()) return false;
  for (size_t i = 0; i < ops_.size(); ++i) {
    const Op& a = ops_[i];
    const Op& b = lastOps_[i];
    if (!a.SameDraw(b) || a.vertexCount != b.vertexCount || a.first != b.first || a.count != b.count)
      return false;
  }
  return vertices_.empty() ||
         std::memcmp(vertices_.data(), lastVertices_.data(), vertices_.size() * sizeof(DrawVertex)) == 0;
}

std::optional<std::vector<ClipRect>> FrameSkipDevice::ChangedAreas() {
  TileGrid grid;
  // Draws are marked with their place in this frame; what was removed with the place of the
  // first draw after it.
  auto markAll = [&](const Op& op, const std::vector<DrawVertex>& v, size_t at) {
    const int draw = static_cast<int>(at);
    if (op.kind == Kind::Clear) grid.MarkAll();
    const size_t unit = UnitOf(op);
    for (size_t i = 0; i + unit <= op.vertexCount; i += unit)
      grid.Mark(BoundsOf(&v[op.vertexStart + i], unit), draw);
    if (damageLog_ && op.vertexCount) LogDamage(op, BoundsOf(&v[op.vertexStart], op.vertexCount), "all");
  };
  auto compare = [&](const Op& now, const Op& before, size_t at) {
    if (now.vertexCount != before.vertexCount || now.first != before.first) {
      // A group that grew or shrank: wherever its quads were and are.
      markAll(now, vertices_, at);
      markAll(before, lastVertices_, at);
      return;
    }
    const int draw = static_cast<int>(at);
    const size_t unit = UnitOf(now);
    // A textured quad whose colour alone changed (the colour multiplied, not added) changes
    // only where its texture is not transparent.
    const CoverMask* mask = nullptr;
    if (now.kind == Kind::Quads && now.a != 0 && (now.b & 1u) == 0) {
      const auto it = masks_.find(now.a);
      if (it != masks_.end()) mask = &it->second;
    }
    for (size_t i = 0; i + unit <= now.vertexCount; i += unit) {
      const DrawVertex* a = &vertices_[now.vertexStart + i];
      const DrawVertex* b = &lastVertices_[before.vertexStart + i];
      if (std::memcmp(a, b, unit * sizeof(DrawVertex)) == 0) continue;
      if (damageLog_) LogDamage(now, BoundsOf(a, unit), "quad");
      if (mask && SamePlace(a, b)) {
        covered_.clear();
        if (mask->Covered(a, covered_)) {
          for (const ClipRect& r : covered_) grid.Mark(r, draw);
          continue;
        }
      }
      grid.Mark(BoundsOf(a, unit), draw);
      grid.Mark(BoundsOf(b, unit), draw);
    }
  };
  // The draws both frames begin and end with are matched; what lies between was added or
  // removed.
  const size_t n = ops_.size(), m = lastOps_.size();
  size_t head = 0;
  while (head < n && head < m && ops_[head].SameDraw(lastOps_[head])) ++head;
  size_t tail = 0;
  while (tail < n - head && tail < m - head && ops_[n - 1 - tail].SameDraw(lastOps_[m - 1 - tail])) ++tail;
  for (size_t i = 0; i < head; ++i) compare(ops_[i], lastOps_[i], i);
  for (size_t i = 0; i < tail; ++i) compare(ops_[n - 1 - i], lastOps_[m - 1 - i], n - 1 - i);
  for (size_t i = head; i < n - tail; ++i) markAll(ops_[i], vertices_, i);
  for (size_t i = head; i < m - tail; ++i) markAll(lastOps_[i], lastVertices_, head);
  head_ = head;
  lowest_ = grid.Lowest();
  if (grid.All()) return std::nullopt;
  std::vector<ClipRect> areas = grid.Rectangles();
  if (areas.size() > kMaxJoined) {
    areas = grid.Bands();
  } else if (areas.size() > kMaxAreas) {
    areas = JoinCheapest(std::move(areas), kMaxAreas);
  }
  float covered = 0;
  for (const ClipRect& r : areas) covered += Area(r);
  if (covered > kFullShare * kScreenArea) return std::nullopt;
  return areas;
}

void FrameSkipDevice::Verify(const std::vector<ClipRect>& areas) {
  std::vector<uint32_t> partial;
  std::vector<uint32_t>& full = full_;
  full.clear();
  if (!inner_.ReadPixels(partial)) return;
  for (const Op& op : ops_) Replay(op);
  if (!inner_.ReadPixels(full) || full.size() != partial.size()) {
    full.clear();
    return;
  }
  ++verified_;
  for (size_t i = 0; i < full.size(); ++i) {
    if (full[i] == partial[i]) continue;
    ++differing_;
    std::fprintf(stderr,
                 "partial frame %llu differs from the full frame at %zu,%zu: %08X, not %08X (%zu areas)\n",
                 static_cast<unsigned long long>(frames_), i % kScreenWidth, i / kScreenWidth, partial[i],
                 full[i], areas.size());
    break;
  }
}

void FrameSkipDevice::LogDamage(const Op& op, const ClipRect& where, const char* how) const {
  const auto label = labels_.find(op.a);
  std::fprintf(stderr, "damage frame %llu: %s %s %.1f,%.1f-%.1f,%.1f\n", static_cast<unsigned long long>(frames_),
               how, label == labels_.end() ? "?" : label->second.c_str(), where.left, where.top, where.right,
               where.bottom);
}

void FrameSkipDevice::LogAreas(const std::vector<ClipRect>& areas) const {
  float covered = 0;
  int fromLayer = 0;
  for (const ClipRect& r : areas) {
    covered += Area(r);
    if (layer_.Split() > 0 && LowestIn(r) >= layer_.Split() && layer_.Holds(r)) ++fromLayer;
  }
  std::fprintf(stderr, "damage frame %llu: %zu areas, %.0f pixels, %d from the kept layer (below draw %d)\n",
               static_cast<unsigned long long>(frames_), areas.size(), static_cast<double>(covered), fromLayer,
               layer_.Split());
}

void FrameSkipDevice::VerifyPresented() {
  std::vector<uint32_t> shown;
  if (full_.empty() || !inner_.ReadPresented(shown) || shown.size() != full_.size()) return;
  ++windowsVerified_;
  for (size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] == full_[i]) continue;
    ++windowsDiffering_;
    std::fprintf(stderr, "the window after partial frame %llu differs from the full frame at %zu,%zu: %08X, not %08X\n",
                 static_cast<unsigned long long>(frames_), i % kScreenWidth, i / kScreenWidth, shown[i], full_[i]);
    break;
  }
}

PresentCounters FrameSkipDevice::Counters() const {
  PresentCounters c = inner_.Counters();
  c.frames = frames_;
  return c;
}

void FrameSkipDevice::EndFrame() {
  ++frames_;
  if (!live_ && SameAsLast()) {
    ++skipped_;
  } else if (!live_) {
    const auto areas = ChangedAreas();
    MeasureDraws();
    PrepareLayer();
    if (areas) {
      // The frame target holds the last frame: the frame is drawn again inside each area.
      if (damageLog_) LogAreas(*areas);
      for (const ClipRect& area : *areas) ReplayInside(area);
      inner_.SetClip(nullptr);
      if (verify_) Verify(*areas);
      ++partial_;
      inner_.EndFrameWithDamage(*areas);
      if (verify_) VerifyPresented();
    } else {
      if (damageLog_)
        std::fprintf(stderr, "damage frame %llu: full (large)\n", static_cast<unsigned long long>(frames_));
      if (layer_.Split() > 0) {
        // Drawn as one area of the whole screen, from the kept layer where it can.
        ReplayInside(ClipRect{0, 0, static_cast<float>(kScreenWidth), static_cast<float>(kScreenHeight)});
        inner_.SetClip(nullptr);
      } else {
        GoLive();
      }
      inner_.EndFrame();
    }
    live_ = true;
  } else {
    // Drawn as it came: nothing tells what the kept layer still matches.
    layer_.Forget();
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
  Changed("texture created");  // handles may be reused: a known handle may now stand for other pixels
  const TextureHandle texture = inner_.CreateTexture(w, h, argb, label);
  if (damageLog_ && texture) labels_[texture] = label;
  if (texture) masks_[texture] = CoverMask(w, h, argb);
  return texture;
}

bool FrameSkipDevice::UpdateTexture(TextureHandle texture, const uint32_t* argb) {
  Changed("texture updated");
  const bool ok = inner_.UpdateTexture(texture, argb);
  // What the texture holds now is not known unless the update was taken.
  auto it = masks_.find(texture);
  if (it != masks_.end()) {
    if (ok && argb) {
      it->second = CoverMask(it->second.Width(), it->second.Height(), argb);
    } else {
      masks_.erase(it);
    }
  }
  return ok;
}

void FrameSkipDevice::DestroyTexture(TextureHandle texture) {
  Changed("texture destroyed");
  masks_.erase(texture);
  inner_.DestroyTexture(texture);
}

MeshHandle FrameSkipDevice::CreateMesh(int vertexCount, int indexCount) {
  Changed("mesh created");
  const MeshHandle mesh = inner_.CreateMesh(vertexCount, indexCount);
  if (mesh) {
    MeshCopy& copy = meshes_[mesh];
    copy.vertices.assign(static_cast<size_t>(vertexCount), DrawVertex{});
    copy.indices.assign(static_cast<size_t>(indexCount), 0);
  }
  return mesh;
}

bool FrameSkipDevice::UpdateMesh(MeshHandle mesh, const DrawVertex* vertices, int vertexCount,
                                 const uint16_t* indices, int indexCount) {
  auto it = meshes_.find(mesh);
  // A mesh drawn earlier in the frame held back would be replayed with its new content.
  const bool drawnThisFrame = std::any_of(ops_.begin(), ops_.end(), [&](const Op& op) {
    return op.kind == Kind::Mesh && op.mesh == mesh;
  });
  if (it == meshes_.end() || drawnThisFrame) Changed("mesh updated");
  const bool ok = inner_.UpdateMesh(mesh, vertices, vertexCount, indices, indexCount);
  if (ok && it != meshes_.end()) {
    MeshCopy& copy = it->second;
    if (vertices && vertexCount > 0 && static_cast<size_t>(vertexCount) <= copy.vertices.size())
      std::copy(vertices, vertices + vertexCount, copy.vertices.begin());
    if (indices && indexCount > 0 && static_cast<size_t>(indexCount) <= copy.indices.size())
      std::copy(indices, indices + indexCount, copy.indices.begin());
  }
  return ok;
}

void FrameSkipDevice::DestroyMesh(MeshHandle mesh) {
  Changed("mesh destroyed");
  meshes_.erase(mesh);
  inner_.DestroyMesh(mesh);
}

}  // namespace platform
