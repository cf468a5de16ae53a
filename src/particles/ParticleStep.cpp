// The simulation: emission with intervals, cycles and bursts, the birth of a particle, and
// the step of a particle along its curves.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <random>

#include "particles/veParticleSystem.h"

namespace {

constexpr float kDegree = 3.14159265f / 180.0f;

// Particles draw from a generator of their own: how many steps the measured time gave must
// not change the random numbers the game draws, so that a replayed script stays exact.
int ParticleRand() {
  static std::minstd_rand generator(20261220u);
  return static_cast<int>(generator() % 0x7FFFFFFFu);
}

// ((random mod 20000) - 10000) / 10000: evenly between -1 and 1.
float RandomUnit() {
  return static_cast<float>(ParticleRand() % 20000 - 10000) / 10000.0f;
}

// v changed by up to p percent either way.
float Variation(float v, int32_t percent) {
  return v * static_cast<float>(percent) / 100.0f * RandomUnit();
}

// (random mod limit) whole degrees, 0 when the limit is 0 or less.
float RandomAngle(float limitDegrees) {
  // Below one degree (or not a number) there is nothing to draw from; an effect file may
  // also give more degrees than an integer holds.
  if (!(limitDegrees >= 1.0f)) return 0.0f;
  const int32_t limit =
      limitDegrees < 2147483520.0f ? static_cast<int32_t>(limitDegrees) : INT32_MAX;
  return static_cast<float>(ParticleRand() % limit) * kDegree;
}

// The point (x, y, 0) turned by roll, then pitch, then yaw; the first two coordinates kept.
void YawPitchRoll(float& x, float& y, float yaw, float pitch, float roll) {
  const float sr = std::sin(roll), cr = std::cos(roll);
  const float sp = std::sin(pitch), cp = std::cos(pitch);
  const float sy = std::sin(yaw), cy = std::cos(yaw);
  const float nx = x * (sr * sp * sy + cr * cy) + y * (cr * sp * sy - sr * cy);
  const float ny = x * sr * cp + y * cr * cp;
  x = nx;
  y = ny;
}

}  // namespace

void veParticleSystem::Emit(ParticleEmitter& e) {
  const EmitterDefinition& d = e.definition;
  const bool due = !e.hasEmitted || clock_ > e.lastEmission + d.emitInterval;
  if (!due) return;
  if (e.emitting) {
    // No more than the pool can take (an effect file may ask for billions).
    int32_t n = static_cast<int32_t>(std::clamp<int64_t>(
        static_cast<int64_t>(d.particlesPerEmit) * d.burstSize, 0, kParticlePoolSize));
    const int32_t burst = d.burstSize > 0 ? d.burstSize : 1;
    int32_t inBurst = 0;
    int32_t first = -1;
    for (int32_t slot = spawnCursor_; slot < kParticlePoolSize && n > 0; ++slot) {
      GrowPool(slot);
      Particle& p = pool_[static_cast<size_t>(slot)];
      if (p.IsAlive()) continue;
      if (inBurst == 0) {
        Birth(p, e);
        first = slot;
      } else {
        const Particle& leader = pool_[static_cast<size_t>(first)];
        const float delay = leader.delay + static_cast<float>(inBurst) * d.burstDelay;
        p = leader;
        p.delay = delay;
      }
      inBurst = (inBurst + 1) % burst;
      n -= 1;
      spawnCursor_ = slot;
      liveEnd_ = std::max(liveEnd_, slot + 1);
    }
  }
  e.hasEmitted = true;
  e.lastEmission = clock_;
  if (!d.useCycle) return;
  e.emissionsInCycle += 1;
  if (e.emissionsInCycle < d.emitsPerCycle) return;
  float pause = d.cycleInterval - static_cast<float>(d.emitsPerCycle) * d.emitInterval;
  pause += Variation(pause, d.cycleVariation);
  if (pause > 0.0f) e.lastEmission += pause;
  e.emissionsInCycle = 0;
  if (d.singleEmit) e.emitting = false;
}

void veParticleSystem::Birth(Particle& p, ParticleEmitter& e) {
  const EmitterDefinition& d = e.definition;
  p = Particle{};
  p.lifeTime = d.partLifeTime + Variation(d.partLifeTime, d.partRandomness);
  if (d.emitterType == 1) {
    const float f = static_cast<float>(ParticleRand() % 100) / 100.0f;
    p.offsetX = d.pointX * f;
    p.offsetY = d.pointY * f;
  } else if (d.emitterType == 2) {
    const float a = static_cast<float>(ParticleRand() % 360) * kDegree;
    const float r = d.radius * e.scaleX;
    p.offsetX = std::cos(a) * r;
    p.offsetY = std::sin(a) * r;
  }
  p.originX = static_cast<float>(e.x) + static_cast<float>(d.shiftX) * e.scaleX;
  p.originY = static_cast<float>(e.y) + static_cast<float>(d.shiftY) * e.scaleY;
  const float len = std::sqrt(d.velocityDirX * d.velocityDirX + d.velocityDirY * d.velocityDirY);
  p.dirX = len > 0.0f ? d.velocityDirX / len : 0.0f;
  p.dirY = len > 0.0f ? d.velocityDirY / len : 0.0f;
  const float roll = RandomAngle(d.scatterAngle[0]);
  const float yaw = RandomAngle(d.scatterAngle[1]);
  YawPitchRoll(p.dirX, p.dirY, yaw, 0.0f, roll);
  p.speedFactor = (d.velocity + Variation(d.velocity, d.velocityVariation)) * e.scaleX;
  p.motionFactor = std::fmax(0.0f, 1.0f + Variation(1.0f, d.motionVariation));
  p.sizeFactor = std::fmax(0.0f, (1.0f + Variation(1.0f, d.sizeVariation)) * e.scaleX);
  const float sign = ParticleRand() % 2 == 0 ? 1.0f : -1.0f;
  p.spinFactor = sign * (1.0f + Variation(1.0f, d.spinVariation));
  p.sizeOffset = Variation(1.0f, d.spinVariation);
  p.forceX = d.forceX * e.scaleX;
  p.forceY = d.forceY * e.scaleX;
  p.textureId = e.textureId;
  p.layer = e.layer;
  p.darkShading = d.isUseDarkShading;
  p.bound = d.bindToEmitter;
  p.emitter = &e;
  p.curves = e.curves;
  StepParticle(p, 0.0f);
}

void veParticleSystem::StepParticle(Particle& p, float seconds) {
  if (p.delay > 0.0f) {
    p.delay -= seconds;
    if (p.delay >= 0.0f) return;
    seconds = -p.delay;
    p.delay = 0.0f;
  }
  const EmitterCurves& c = *p.curves;
  p.age += seconds;
  const float t = p.lifeTime > 0.0f ? std::fmin(std::fmax(p.age / p.lifeTime, 0.0f), 1.0f) : 1.0f;
  p.size = c.sizeOverLife.Value(t, p.cursor[3]) * p.sizeFactor + p.sizeOffset;
  p.spin = c.spinOverLife.Value(t, p.cursor[2]) * p.spinFactor;
  c.partColor.Value(t, p.cursor[5], p.colour);
  const float m = c.motionOverLife.Value(t, p.cursor[1]) * p.motionFactor;
  if (m != 0.0f) {
    const float k = m * seconds * kDegree;
    const float yaw = static_cast<float>(ParticleRand() % 360 - 180) * k;
    const float pitch = static_cast<float>(ParticleRand() % 360 - 180) * k;
    const float roll = static_cast<float>(ParticleRand() % 360 - 180) * k;
    YawPitchRoll(p.dirX, p.dirY, yaw, pitch, roll);
  }
  p.speed = c.velocityOverLife.Value(t, p.cursor[0]) * p.speedFactor;
  p.mass = c.partMass.Value(t, p.cursor[4]);
  if (p.mass >= 1000000.0f) return;
  p.velocityX = p.speed * p.dirX;
  p.velocityY = p.speed * p.dirY;
  if (p.mass != 0.0f) {
    p.velocityX += p.age * p.forceX / p.mass;
    p.velocityY += p.age * p.forceY / p.mass;
  }
  p.offsetX += seconds * p.velocityX;
  p.offsetY += seconds * p.velocityY;
}
