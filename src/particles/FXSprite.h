// FXSprite: a sprite that owns the emitters of one or more loaded effect files and, when
// drawn, has the particle manager draw the particle layers up to its own.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "particles/veParticleSystem.h"
#include "scene/Sprite.h"

// Layer an effect sprite moves to when an effect is loaded while it is still at layer 0.
constexpr int32_t kDefaultEffectLayer = 1000000;

class FXSprite : public Sprite {
 public:
  FXSprite();
  ~FXSprite() override;

  void Draw(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
  SpriteRect GetRect() override;
  // Whole-pixel moves, layer and scale carry the emitters along; SetPositionF does not.
  void SetPosition(int32_t x, int32_t y) override;
  void SetLayer(int32_t layer) override;
  void SetScale(float scaleX, float scaleY) override;

  // Adds one emitter per definition of the effect file, registered with the manager.
  void LoadFX(const std::string& fileName);
  // Removes every emitter; particles already alive finish their lives.
  void ClearEffect();
  // Switching on also makes the emitters emit at the next step.
  void SetEmitting(bool on);

  int32_t EmitterCount() const { return static_cast<int32_t>(emitters_.size()); }
  const ParticleEmitter& EmitterAt(int32_t i) const { return *emitters_[static_cast<size_t>(i)]; }

 private:
  // True when no other visible effect sprite comes before this one in the chain's walk
  // from the bottom, i.e. this one opens the scene's particle layers.
  bool IsFirstDrawn() const;

  std::vector<std::unique_ptr<ParticleEmitter>> emitters_;
};
