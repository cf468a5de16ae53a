// ShootingGame: one round of the bonus level as GS_ShootGame drives it. It spawns creatures
// on the level's clock and weights, moves them and the player's shots, lets creatures that
// pass the bird escape (a godcow counts down its counter), matches shots against creatures,
// and is over once either counter has reached 0 and the last creature has gone.
//
// For scripts and tests: every creature flies on its own line; a shot leaves the gun at
// x 667 and y = mouse y + 3 (the gun follows the mouse at mouse y - 108 within 12..427, the
// shot starts 111 pixels below it), so a click at (700, creature y - 3) fires on the
// creature's line. The state dump "targets" lists each creature and shot with its position
// and speed; "dump targets json" (and an untimed "dump targets") gives it as one JSON line
// with the click that aims at each creature (TargetsJson below; tests/e2e/bonus_player.py
// plays a round that way).
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/hooks/BonusLevelHook.h"

class CTarget;
class Counter;
class Game;
class Scoring;

// Where a creature appears: at x -50 (its left edge), y from 123 to 537.
constexpr int32_t kSpawnLeft = -50;
constexpr int32_t kSpawnTop = 123;
constexpr int32_t kSpawnSpan = 415;
// A click over the bird at (kAimX, y - kShotBelowMouse) fires a shot on the line y.
constexpr int32_t kAimX = 700;
constexpr int32_t kShotBelowMouse = 3;

// The three cumulative thresholds (percent) of the kind choice from the weights of kinds
// 1 to 4; weights summing to 0 (or less) put every creature in kind 1.
std::array<int32_t, 3> KindThresholds(const std::array<int32_t, 5>& weights);
// The kind for a draw r in 0..99: 1 if r <= t1, 2 if r <= t2, 3 if r <= t3, else 4.
int32_t ChooseKind(const std::array<int32_t, 3>& thresholds, int32_t r);

class ShootingGame : public ShootingRound {
 public:
  // Counters and clock from the current level's keys; the score is the Game's.
  explicit ShootingGame(Scoring& score);
  // Hides the counters and removes every creature and shot still in the lists.
  ~ShootingGame() override;

  void Tick() override;
  bool Over() const override { return over_; }
  void Fire(int32_t x, int32_t y) override;
  // A new creature of the kind at the spawn line's left end, at height y (the spawn rule
  // calls it with a random kind and height; scripts and tests may place their own).
  CTarget& SpawnCreature(int32_t kind, int32_t y);

  const std::vector<CTarget*>& Creatures() const { return creatures_; }
  const std::vector<CTarget*>& Shots() const { return shots_; }
  int32_t SpawnCountdown() const { return countdown_; }
  const std::array<int32_t, 3>& Thresholds() const { return thresholds_; }
  Counter& GodcowCounter() { return *godcows_; }
  Counter& InsectCounter() { return *insects_; }
  // The lists as text, one line a creature or shot (the "targets" dump).
  std::string Describe() const;

  // The round in play, if any (for the dump and tests).
  static ShootingGame* Current();

 private:
  void Spawn();
  void Escapes();
  void Hits();
  void CheckEnd();
  bool SpawningStopped() const;

  Scoring& score_;
  std::vector<CTarget*> creatures_;
  std::vector<CTarget*> shots_;
  int32_t countdown_ = 0;
  std::array<int32_t, 3> thresholds_{};
  Counter* godcows_ = nullptr;
  Counter* insects_ = nullptr;
  bool over_ = false;
};

// Installs the bonus level's round into the game (start-up) and its "targets" dump.
void InstallBonusLevel();
// The round in play as one JSON line, for drivers that read the script's output line by line:
//   {"dump":"targets","round":true,"godcows":3,"insects":10,"countdown":12,
//    "creatures":[{"kind":"big","x":120,"y":300,"speed":1.62,"aim":[700,297]},...],
//    "shots":[{"x":500,"y":300}]}
// "aim" is the click that fires on the creature's line now. Outside a round: "round":false.
std::string TargetsJson();
