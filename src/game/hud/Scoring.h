// The score counter with its sounds and the move statistics of a level, and the combo texts
// shown when a move's bursts are over.
#pragma once
#include <cstdint>

#include "game/hud/Counters.h"

// The eight statistics, in the order and under the names the saved game uses.
struct ScoringStats {
  int32_t max_hit = 0;
  int32_t max_combo = 0;
  int32_t max_noshift = 0;
  int32_t max_watermarks = 0;
  int32_t max_shoots = 0;
  int32_t max_goodshots = 1;
  int32_t max_times = 0;
  int32_t max_noshifttimes = 0;
};

// Above this the score ends the level as an overflow; the display shows the value modulo it.
constexpr int32_t kScoreLimit = 10000000;

class Scoring : public Counter {
 public:
  // At (156, 13).
  Scoring();

  // Every change below writes the new value to the player's LastScore.
  void Add(int32_t n) override;

  // Points of one burst group of a stones: 30a + 10(a-3)(a-4)/2 + 10.
  static int32_t GroupPoints(int32_t a);
  // One group burst in the current move, with its gather sound.
  void Group(int32_t a);
  // 100 * n points with the bonus sound.
  void BonusPoints(int32_t n);
  // n points with the plain sound; nothing for 0.
  void PlainPoints(int32_t n);

  void TurnStart();
  void MoveWithoutBurst();
  void LevelEnd();
  // Level start: all statistics 0 but max_goodshots 1.
  void ResetStatistics();
  // A new game: statistics reset and shown and pending 0.
  void NewGame();

  // Combo texts over the field after a move's bursts: the praise for several groups and,
  // for a run of moves with bursts, a second text.
  void ShowComboTexts(Actor* parent);
  // The message picture number of the combo text for a number of groups, or -1 for none.
  static int32_t ComboMessage(int32_t groups);

  ScoringStats& Stats() { return stats_; }
  const ScoringStats& Stats() const { return stats_; }

 private:
  void StoreScore();

  ScoringStats stats_;
};
