// FXSprite: emitters follow the sprite's whole-pixel position, layer and scale; drawing hands
// over to the particle manager's layers.
#include "particles/FXSprite.h"

#include <algorithm>

#include "particles/EffectCache.h"

namespace {

// Every live effect sprite, to find the first one drawn in a scene.
std::vector<const FXSprite*>& LiveEffectSprites() {
  static std::vector<const FXSprite*> sprites;
  return sprites;
}

}  // namespace

FXSprite::FXSprite() {
  LiveEffectSprites().push_back(this);
}

FXSprite::~FXSprite() {
  ClearEffect();
  // Listed once, by the constructor; effects mostly go in the order they were made, so the
  // search ends near the front.
  auto& live = LiveEffectSprites();
  const auto at = std::find(live.begin(), live.end(), this);
  if (at != live.end()) live.erase(at);
}

bool FXSprite::IsFirstDrawn() const {
  for (const FXSprite* other : LiveEffectSprites()) {
    if (other == this || !other->IsVisible() || other->Layer() > layer_) continue;
    if (other->Layer() < layer_) return false;
    // Same layer: it is drawn first when it stands below this one in the chain.
    for (const Sprite* s = Lower(); s && s->Layer() == layer_; s = s->Lower())
      if (s == other) return false;
  }
  return true;
}

void FXSprite::Draw(int32_t, int32_t, int32_t, int32_t) {
  if (IsFirstDrawn()) ParticleSystem().BeginSceneLayers();
  DrawParticleLayer(layer_);
}

SpriteRect FXSprite::GetRect() {
  return SpriteRect{};
}

void FXSprite::SetPosition(int32_t x, int32_t y) {
  Sprite::SetPosition(x, y);
  for (auto& e : emitters_) {
    e->x = x;
    e->y = y;
  }
}

void FXSprite::SetLayer(int32_t layer) {
  Sprite::SetLayer(layer);
  for (auto& e : emitters_) e->layer = layer;
}

void FXSprite::SetScale(float scaleX, float scaleY) {
  Sprite::SetScale(scaleX, scaleY);
  for (auto& e : emitters_) {
    e->scaleX = scaleX;
    e->scaleY = scaleY;
  }
}

void FXSprite::LoadFX(const std::string& fileName) {
  const std::vector<EmitterDefinition> definitions = EffectDefinitions(fileName);
  if (layer_ == 0) SetLayer(kDefaultEffectLayer);
  for (const EmitterDefinition& d : definitions) {
    auto emitter = std::make_unique<ParticleEmitter>(d);
    emitter->layer = layer_;
    emitter->scaleX = scaleX_;
    emitter->scaleY = scaleY_;
    ParticleSystem().Register(emitter.get());
    emitters_.push_back(std::move(emitter));
  }
  const int32_t x = static_cast<int32_t>(x_), y = static_cast<int32_t>(y_);
  for (auto& e : emitters_) {
    e->x = x;
    e->y = y;
  }
}

void FXSprite::ClearEffect() {
  for (auto& e : emitters_) ParticleSystem().Unregister(e.get());
  emitters_.clear();
}

void FXSprite::SetEmitting(bool on) {
  for (auto& e : emitters_) {
    e->emitting = on;
    if (on) e->hasEmitted = false;
  }
}
