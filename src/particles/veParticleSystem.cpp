// The particle manager: emitters, the step rule, groups, the mesh and the layer drawing, and
// the start and release the program calls.
//
// Index: [emitters] [stepping] [groups and mesh] [drawing] [device objects] [program]
#include "particles/veParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "particles/EffectCache.h"
#include "render/CTextureBank.h"
#include "scene/Pictures.h"

namespace {

// Gathers elapsed time until a step is due, then lets the registered emitters emit, moves the live
// pool slots and counts each survivor into a group of equal texture, layer and shading. The group
// counts become consecutive quad ranges in one mesh, whose vertices are filled only when a layer
// is drawn. Advance stores the time that the following FinishStep consumes. The free functions at
// the end attach the single manager to the renderer and the loading hooks, and take it down again.
constexpr int kBlendAdditive = 0;
constexpr float kParticleZ = 0.5f;

// Rounds to the nearest level: 0.5 gives 127.5 + 0.5, cut to 128. Both ends are settled first, so
// the cast only sees values that fit a byte.
uint32_t ColourByte(float component) {
  if (!(component > 0.0f)) return 0;  // also NaN, which an effect file can give
  if (component >= 1.0f) return 255;
  return static_cast<uint32_t>(component * 255.0f + 0.5f);
}

}  // namespace

ParticleEmitter::ParticleEmitter(const EmitterDefinition& d)
    : definition(d),
      curves(std::make_shared<const EmitterCurves>(d.curves)),
      textureId(TextureBank().ParticleTextureId(d.texture)) {}

veParticleSystem::veParticleSystem() : pool_(static_cast<size_t>(kFirstParticleRoom)) {}

// The shared default particle has age 0 and life time 0, so it reads as not alive. A reference
// into the pool holds only until the pool grows or is reset.
const Particle& veParticleSystem::Slot(int32_t index) const {
  static const Particle kFree{};
  return index >= 0 && index < PoolRoom() ? pool_[static_cast<size_t>(index)] : kFree;
}

void veParticleSystem::GrowPool(int32_t slot) {
  if (slot < PoolRoom()) return;
  // Doubling from 256 gives 512, 1024, 2048 and then 3000, where the limit cuts 4096. The resize
  // can move every particle, so references to slots must be taken again afterwards.
  const int32_t room = std::min(kParticlePoolSize, std::max(slot + 1, PoolRoom() * 2));
  pool_.resize(static_cast<size_t>(room));
}

veParticleSystem::~veParticleSystem() = default;

// [emitters] ----------------------------------------------------------------------------------
void veParticleSystem::Register(ParticleEmitter* emitter) {
  if (emitter && std::find(emitters_.begin(), emitters_.end(), emitter) == emitters_.end())
    emitters_.push_back(emitter);
}

void veParticleSystem::Unregister(ParticleEmitter* emitter) {
  emitters_.erase(std::remove(emitters_.begin(), emitters_.end(), emitter), emitters_.end());
  // Dead slots are cleared too, so no slot keeps a pointer to an emitter that may be about to be
  // destroyed.
  for (Particle& p : pool_)
    if (p.emitter == emitter) p.emitter = nullptr;
}

// [stepping] ----------------------------------------------------------------------------------
void veParticleSystem::Advance(float seconds) {
  stepTime_ = seconds;
}

void veParticleSystem::FinishStep() {
  advanced_ = true;
  pending_ += stepTime_;
  stepTime_ = 0.0f;
  // Two calls of 0.02 s make one step of 0.04 s: the first only adds to pending_, the second
  // passes the limit and spends the whole sum.
  if (pending_ >= kMinParticleStep) {
    const float a = pending_;
    // Reset once per step, not per emitter: each emitter goes on searching from the last slot
    // filled, while slots freed by earlier steps are found again.
    spawnCursor_ = 0;
    for (ParticleEmitter* e : emitters_) Emit(*e);
    groups_.clear();
    int32_t liveEnd = 0;
    // Emit has already raised liveEnd_ over the newborn particles, so they move in this same step.
    for (int32_t i = 0; i < liveEnd_; ++i) {
      Particle& p = pool_[static_cast<size_t>(i)];
      if (!p.IsAlive()) continue;
      StepParticle(p, a);
      if (p.IsAlive()) {
        CountInGroup(p);
        liveEnd = i + 1;
      }
    }
    liveEnd_ = liveEnd;
    // The clock moves on after the emission, so emitters compare their intervals with the time at
    // which the step began.
    clock_ += a;
    pending_ = 0.0f;
  }
  WriteMesh();
}

void veParticleSystem::Reset() {
  // Swapping with a fresh vector gives the grown memory back, which clearing would not do.
  std::vector<Particle>(static_cast<size_t>(kFirstParticleRoom)).swap(pool_);
  groups_.clear();
  spawnCursor_ = 0;
  liveEnd_ = 0;
  pending_ = 0.0f;
  stepTime_ = 0.0f;
  clock_ = 0.0;
  advanced_ = false;
  anyLayerDrawn_ = false;
}

int32_t veParticleSystem::LiveCount() const {
  return static_cast<int32_t>(
      std::count_if(pool_.begin(), pool_.end(), [](const Particle& p) { return p.IsAlive(); }));
}

// [groups and mesh] ---------------------------------------------------------------------------
void veParticleSystem::CountInGroup(Particle& p) {
  // Group indices follow the order in which the pool first shows each combination, and stay valid
  // until the next step clears the list.
  for (size_t i = 0; i < groups_.size(); ++i) {
    ParticleGroup& g = groups_[i];
    if (g.textureId == p.textureId && g.layer == p.layer && g.darkShading == p.darkShading) {
      g.count += 1;
      p.group = static_cast<int32_t>(i);
      return;
    }
  }
  p.group = static_cast<int32_t>(groups_.size());
  groups_.push_back(ParticleGroup{p.textureId, p.layer, p.darkShading, 1, 0});
}

// Bound particles follow their emitter at every step; the quads themselves are written when
// the mesh is next drawn, so that steps whose frame is never drawn write none. Between a step
// and the drawing nothing a quad depends on changes.
void veParticleSystem::WriteMesh() {
  // Running sum of the counts: groups of 5, 3 and 2 particles start at quads 0, 5 and 8.
  int32_t first = 0;
  for (ParticleGroup& g : groups_) {
    g.firstQuad = first;
    first += g.count;
  }
  if (!mesh_) return;
  // Every slot the pool has grown to has its quad (a failed growth keeps the old mesh, and
  // the particles beyond it are not drawn).
  if (meshQuads_ < PoolRoom() && BuildMesh() != nullptr) {
    // Drawn as far as the old mesh reaches; the next step tries again.
  }
  ForEachMeshParticle([](Particle& p, int32_t) {
    if (p.bound && p.emitter && p.emitter->emitting) {
      const ParticleEmitter& e = *p.emitter;
      p.originX = static_cast<float>(e.x) + static_cast<float>(e.definition.shiftX) * e.scaleX;
      p.originY = static_cast<float>(e.y) + static_cast<float>(e.definition.shiftY) * e.scaleY;
    }
  });
  quadsStale_ = true;
}

void veParticleSystem::WriteQuads() {
  if (!mesh_ || !quadsStale_) return;
  // A scene may draw many layers; clearing the flag lets only the first draw after a step fill the
  // vertices.
  quadsStale_ = false;
  QuadVertex* v = mesh_->LockVertices();
  const int32_t room = meshQuads_;
  ForEachMeshParticle([v, room](Particle& p, int32_t quad) {
    if (quad >= room) return;
    const float x = std::trunc(p.originX + p.offsetX);
    const float y = std::trunc(p.originY + p.offsetY);
    // size is half the side of the quad and h half its diagonal; spin counts full turns, and the
    // added eighth of a turn makes spin 0 upright. With size 10 and spin 0, h is about 14.14 and c
    // and s are both 10, so the corners lie 10 to each side of the centre.
    const float h = std::sqrt(2.0f) * p.size;
    const float theta = p.spin * 6.2831853f + 0.78539816f;
    const float c = h * std::cos(theta), s = h * std::sin(theta);
    const uint32_t colour = ColourByte(p.colour[3]) << 24 | ColourByte(p.colour[0]) << 16 |
                            ColourByte(p.colour[1]) << 8 | ColourByte(p.colour[2]);
    QuadVertex* q = v + static_cast<size_t>(quad) * 4;
    q[0] = QuadVertex{x - c, y - s, kParticleZ, colour, 0.0f, 0.0f};
    q[1] = QuadVertex{x + s, y - c, kParticleZ, colour, 1.0f, 0.0f};
    q[2] = QuadVertex{x - s, y + c, kParticleZ, colour, 0.0f, 1.0f};
    q[3] = QuadVertex{x + c, y + s, kParticleZ, colour, 1.0f, 1.0f};
  });
  // Only the quads of live particles are drawn.
  int32_t quads = 0;
  for (const ParticleGroup& g : groups_) quads += g.count;
  mesh_->UnlockFirstVertices(std::min(quads, room) * 4);
}

template <typename F>
void veParticleSystem::ForEachMeshParticle(F&& f) {
  // One running quad index per group sorts scattered particles without moving them: with groups
  // starting at quads 0 and 5, pool order A, B, A yields quads 0, 5, 1. WriteMesh must have set
  // firstQuad before.
  std::vector<int32_t> next(groups_.size());
  for (size_t i = 0; i < groups_.size(); ++i) next[i] = groups_[i].firstQuad;
  for (int32_t i = 0; i < liveEnd_; ++i) {
    Particle& p = pool_[static_cast<size_t>(i)];
    if (!p.IsAlive()) continue;
    // Every live particle was counted by the last step; the checks only guard the ranges.
    const size_t gi = static_cast<size_t>(p.group);
    if (p.group < 0 || gi >= groups_.size() ||
        next[gi] >= groups_[gi].firstQuad + groups_[gi].count)
      continue;
    f(p, next[gi]);
    next[gi] += 1;
  }
}

// [drawing] -----------------------------------------------------------------------------------
void veParticleSystem::BeginSceneLayers() {
  anyLayerDrawn_ = false;
}

void veParticleSystem::DrawLayer(int layer) {
  WriteQuads();
  auto inRange = [&](const ParticleGroup& g) {
    // Takes the groups above the last layer drawn and up to this one: after a call with 10, a call
    // with 30 draws layer 20. Layers must therefore rise within a scene, or groups are drawn
    // twice.
    return (!anyLayerDrawn_ || g.layer > lastLayerDrawn_) && g.layer <= layer && g.count > 0;
  };
  if (mesh_) {
    // Additive groups go first and dark ones over them, even where a dark group has the lower
    // layer within this range.
    for (bool dark : {false, true}) {
      for (const ParticleGroup& g : groups_) {
        const int32_t count = std::min(g.count, meshQuads_ - g.firstQuad);
        if (g.darkShading != dark || !inRange(g) || count <= 0) continue;
        mesh_->Draw(g.firstQuad * 6, count * 6, TextureBank().TextureById(g.textureId),
                    dark ? kBlendAlpha : kBlendAdditive);
      }
    }
  }
  lastLayerDrawn_ = layer;
  anyLayerDrawn_ = true;
}

// [device objects] ----------------------------------------------------------------------------
void veParticleSystem::ReleaseDeviceResources() {
  // Without a mesh the particles still step and the groups keep their ranges; only the drawing is
  // skipped.
  mesh_.reset();
  meshQuads_ = 0;
}

const char* veParticleSystem::BuildMesh() {
  const int32_t quads = PoolRoom();
  std::unique_ptr<RenderMesh> mesh = CreateRenderMesh(quads * 4, quads * 6);
  if (!mesh) return "ParticleSystem : Can't create mesh!";
  uint16_t* idx = mesh->LockIndices();
  if (!idx) return "ParticleSystem : Can't LockIndexBuffer!";
  for (int32_t q = 0; q < quads; ++q) {
    // Sixteen bits are enough: at the full pool of 3000 quads the highest vertex index is 11999.
    const uint16_t b = static_cast<uint16_t>(q * 4);
    const uint16_t pattern[6] = {b, static_cast<uint16_t>(b + 1), static_cast<uint16_t>(b + 3),
                                 b, static_cast<uint16_t>(b + 3), static_cast<uint16_t>(b + 2)};
    std::copy(pattern, pattern + 6, idx + static_cast<size_t>(q) * 6);
  }
  mesh->UnlockIndices();
  // The member is replaced only once the indices are complete, so the early returns above leave
  // the previous mesh in use.
  mesh_ = std::move(mesh);
  meshQuads_ = quads;
  quadsStale_ = true;
  return nullptr;
}

void veParticleSystem::RecreateDeviceResources() {
  // The old mesh goes first, so a failure here leaves none, unlike a failed growth in WriteMesh.
  mesh_.reset();
  meshQuads_ = 0;
  if (const char* failure = BuildMesh()) throw std::runtime_error(failure);
  WriteMesh();
}

// [program] -----------------------------------------------------------------------------------
veParticleSystem& ParticleSystem() {
  static veParticleSystem manager;
  return manager;
}

bool StartParticleSystem() {
  veParticleSystem& manager = ParticleSystem();
  try {
    manager.RecreateDeviceResources();
  } catch (const std::exception&) {
    return false;
  }
  // Reached only with a working mesh; after a failure neither the renderer nor the hooks are
  // attached.
  SetParticleRenderer(&manager);
  SetPreloadHook(8, [] { PreloadEffectTextures(); });
  SetPreloadHook(9, [] { LoadEffectCache(); });
  return true;
}

bool ParticleStepDue(float seconds) { return ParticleSystem().StepDue(seconds); }

void StepParticles(float seconds) {
  veParticleSystem& manager = ParticleSystem();
  manager.Advance(seconds);
  manager.FinishStep();
}

void ReleaseParticleSystem() {
  // Detached first, so that the renderer no longer refers to the manager while its mesh and pool
  // are dropped.
  SetParticleRenderer(nullptr);
  veParticleSystem& manager = ParticleSystem();
  manager.ReleaseDeviceResources();
  manager.Reset();
}
