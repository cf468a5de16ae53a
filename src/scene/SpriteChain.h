// The chain's own operations (insertion with a hint, removal), shared by the sprite classes.
#pragma once
#include "scene/Sprite.h"

class SpriteChainAccess {
 public:
  // Counts the sprite and links it in with no hint; throws std::overflow_error when full.
  static void Join(Sprite* s);
  // Unlinks and uncounts the sprite.
  static void Leave(Sprite* s);
  // Puts s into the chain, starting the upward search at the hint when it is still useful.
  static void Insert(Sprite* s, Sprite* hint);
  // Unlinks s; returns its former lower neighbour, or its former upper one at the bottom.
  static Sprite* Remove(Sprite* s);
};
