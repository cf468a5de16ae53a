// The shooting game of the bonus level (its creatures, shots, counters and hit rules) lives
// in the layer above the game. GS_ShootGame drives one round of it through this interface;
// that layer installs the factory at start-up (InstallBonusLevel). Without a factory the
// bonus level has nothing to shoot at and ends on its first tick.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

class Game;

class ShootingRound {
 public:
  virtual ~ShootingRound() = default;
  // One tick of the round: spawn, move, escapes, hits and the end rule, in that order.
  virtual void Tick() = 0;
  // True once spawning has stopped and no creature is left.
  virtual bool Over() const = 0;
  // A shot leaves the gun at (x, y).
  virtual void Fire(int32_t x, int32_t y) = 0;
};

// Builds the round when GS_ShootGame is entered; the round is destroyed when it is left,
// and its destructor removes whatever the round still shows.
using ShootingRoundFactory = std::function<std::unique_ptr<ShootingRound>(Game&)>;
ShootingRoundFactory& BonusLevelHook();
