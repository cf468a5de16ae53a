// The particle manager: one pool of particles for every effect on screen, the emitters that
// feed it, the simulation in steps of at least 0.03 s, and one mesh of all live particles
// grouped by texture, layer and shading, drawn layer by layer between the sprites.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/Process.h"
#include "particles/EmitterDefinition.h"
#include "render/QDraw.h"

// The most particles alive at once. The pool and the mesh start with room for
// kFirstParticleRoom and double when more are alive, up to that.
constexpr int32_t kParticlePoolSize = 3000;
constexpr int32_t kFirstParticleRoom = 256;
// Steps shorter than this are gathered until they reach it.
constexpr float kMinParticleStep = 0.03f;
static_assert(kMinParticleStep == kAmbientBeatSeconds, "ambient motion shows on the particles' steps");

// A definition brought to life by an FXSprite: the sprite's position, scale and layer, and
// when it emitted last.
struct ParticleEmitter {
  explicit ParticleEmitter(const EmitterDefinition& definition);

  EmitterDefinition definition;
  std::shared_ptr<const EmitterCurves> curves;
  int32_t textureId = 0;
  int32_t x = 0;
  int32_t y = 0;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  int32_t layer = 0;
  bool emitting = true;
  bool hasEmitted = false;
  double lastEmission = 0.0;
  int32_t emissionsInCycle = 0;
};

// One pool slot; free when age has reached the life time.
struct Particle {
  float originX = 0.0f, originY = 0.0f;
  float offsetX = 0.0f, offsetY = 0.0f;
  float dirX = 0.0f, dirY = 0.0f;
  float speed = 0.0f;
  float velocityX = 0.0f, velocityY = 0.0f;
  float age = 0.0f;
  float delay = 0.0f;
  float lifeTime = 0.0f;
  float colour[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  float size = 0.0f;
  float sizeOffset = 0.0f;
  float spin = 0.0f;
  float mass = 0.0f;
  float forceX = 0.0f, forceY = 0.0f;
  int32_t textureId = 0;
  int32_t layer = 0;
  bool darkShading = false;
  bool bound = false;
  ParticleEmitter* emitter = nullptr;
  std::shared_ptr<const EmitterCurves> curves;
  // Factors of velocity, motion, spin and size; one cursor per curve.
  float speedFactor = 1.0f, motionFactor = 1.0f, spinFactor = 1.0f, sizeFactor = 1.0f;
  uint16_t cursor[6] = {0, 0, 0, 0, 0, 0};
  // Index of its group, set when the last step counted it.
  int32_t group = -1;

  bool IsAlive() const { return age < lifeTime; }
};

// Live particles of one texture, layer and shading: a range of quads in the mesh.
struct ParticleGroup {
  int32_t textureId = 0;
  int32_t layer = 0;
  bool darkShading = false;
  int32_t count = 0;
  int32_t firstQuad = 0;
};

class veParticleSystem : public ParticleRenderer {
 public:
  veParticleSystem();
  ~veParticleSystem() override;

  // ParticleRenderer: true once a step has been taken; the layer drawing between sprites;
  // the mesh dropped and rebuilt around a mode switch.
  bool HasAdvanced() const override { return advanced_; }
  void DrawLayer(int layer) override;
  void ReleaseDeviceResources() override;
  // Throws std::runtime_error "ParticleSystem : Can't create mesh!" when the mesh fails.
  void RecreateDeviceResources() override;

  void Advance(float seconds);
  void FinishStep();
  // FinishStep after Advance(seconds) will take a step.
  bool StepDue(float seconds) const { return pending_ + seconds >= kMinParticleStep; }
  // Each scene starts with no particle layer drawn.
  void BeginSceneLayers();

  void Register(ParticleEmitter* emitter);
  // Particles of the emitter live on; they just stop following it.
  void Unregister(ParticleEmitter* emitter);

  // Empties the pool, the groups and the clock; emitters stay registered (tests, shutdown).
  void Reset();

  // A slot of the pool; slots the pool has not grown to yet are free.
  const Particle& Slot(int32_t index) const;
  int32_t PoolRoom() const { return static_cast<int32_t>(pool_.size()); }
  int32_t MeshRoom() const { return meshQuads_; }
  int32_t LiveCount() const;
  const std::vector<ParticleGroup>& Groups() const { return groups_; }
  double Clock() const { return clock_; }
  bool HasMesh() const { return mesh_ != nullptr; }
  int32_t EmitterCount() const { return static_cast<int32_t>(emitters_.size()); }

 private:
  void Emit(ParticleEmitter& e);
  void Birth(Particle& p, ParticleEmitter& e);
  void StepParticle(Particle& p, float seconds);
  void CountInGroup(Particle& p);
  void WriteMesh();
  // Room for at least the given slot in the pool.
  void GrowPool(int32_t slot);
  // A new mesh with a quad for every slot of the pool; on failure the message, and the old
  // mesh is kept.
  const char* BuildMesh();
  void WriteQuads();
  // Calls f(particle, quad) for every live particle in the mesh, in pool order.
  template <typename F>
  void ForEachMeshParticle(F&& f);

  std::vector<Particle> pool_;
  std::vector<ParticleEmitter*> emitters_;
  std::vector<ParticleGroup> groups_;
  std::unique_ptr<RenderMesh> mesh_;
  int32_t meshQuads_ = 0;
  int32_t spawnCursor_ = 0;
  // Every slot from here on is free: the step and the mesh look at the slots below it only
  // (new particles take the lowest free slots, so it stays near the number alive).
  int32_t liveEnd_ = 0;
  // The quads in the mesh are older than the last step.
  bool quadsStale_ = false;
  float pending_ = 0.0f;
  float stepTime_ = 0.0f;
  double clock_ = 0.0;
  bool advanced_ = false;
  int32_t lastLayerDrawn_ = 0;
  bool anyLayerDrawn_ = false;
};

// The program's particle manager.
veParticleSystem& ParticleSystem();

// Start-up: creates the mesh, attaches the manager to the renderer and registers the
// loading steps 8 (particle textures) and 9 (effect files). False when the mesh cannot be
// created ("Error in particle system. Please contact support to obtain more info." is then
// the caller's to show). Call after StartRenderer.
bool StartParticleSystem();
// The stepper for SetParticleStepper: Advance by the tick's seconds, then FinishStep.
void StepParticles(float seconds);
// The source for SetAmbientBeatSource: the particles step in a tick of these seconds.
bool ParticleStepDue(float seconds);
// Shutdown: detaches from the renderer, drops the mesh and empties the pool. Call before
// ReleaseRenderer.
void ReleaseParticleSystem();
