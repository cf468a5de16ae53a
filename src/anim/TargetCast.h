// The target of a picture command as a PckSprite. Nearly every target is a slide show's own
// PckSprite, and commands ask at every start: the exact type is compared first, which costs a
// fraction of the general cast that still serves every other sprite class.
#pragma once
#include <typeinfo>

#include "scene/Sprite.h"

inline PckSprite* AsPckSprite(Sprite* sprite) {
  if (!sprite) return nullptr;
  if (typeid(*sprite) == typeid(PckSprite)) return static_cast<PckSprite*>(sprite);
  return dynamic_cast<PckSprite*>(sprite);
}
