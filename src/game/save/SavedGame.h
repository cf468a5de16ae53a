// The saved level in progress: the snapshot taken at each turn start, the "Game_" keys written
// into the player's section when progress is saved, and reading them back on continue.
//
// Index: SavedLevel (what the keys hold); text forms and their checks; the snapshot and the
// writer; restoring for GS_Load.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/field/FieldTypes.h"
#include "game/hud/Scoring.h"

class Game;
class PlatformGrid;

struct SavedStone {
  StoneKind kind = 0;
  BonusKind bonus = kBonusNone;
};

struct SavedBasket {
  int32_t cell = -1;  // linear index of the first place
  int32_t width = 3;
};

// Everything a saved level holds once read and checked. The field part (field, blockers,
// baskets, ice, gun) is only read when the player was to move.
struct SavedLevel {
  ScoringStats stats;
  int32_t coinsThisLevel = 0;
  int32_t moneyDropped = 0;
  int32_t lifesDropped = 0;
  int32_t iceDropped = 0;
  int32_t shiftRemaining = 0;
  int32_t levelRemaining = 0;

  bool hasField = false;
  std::vector<SavedStone> field;  // rows * 15 cells in row-major order
  std::array<bool, kFieldColumns> blocked{};
  int32_t alreadyBlocked = 0;
  int32_t blockerCounter = 0;
  std::vector<SavedBasket> baskets;
  std::vector<int32_t> ices;
  int32_t gunCurrentKind = 0;
  int32_t gunCurrentBonus = 0;
  int32_t gunNextKind = 0;
  int32_t gunNextBonus = 0;
};

// What the checks measure a saved level against: the episode's rows and the two clocks'
// periods in ticks (0: that clock is off, any remaining time is accepted).
struct SavedLevelLimits {
  int32_t rows = 5;
  int32_t shiftPeriod = 0;
  int32_t levelPeriod = 0;
};

// Reads one key's text; a missing key reads as empty.
using SavedKeyReader = std::function<std::string(const std::string& key)>;

// Reads the saved level through `read`. withField: the field part is read too. False, with
// `fault` naming the key and what is wrong, when a value cannot be trusted: a number that is
// not a number or out of range, a text of the wrong length, a kind or bonus that does not
// exist, a cell outside the field, a row whose stones are not packed from the left, a basket
// or ice that is not on a colour stone. A "Game_Field" that ends early fills its remaining
// cells with blue stones without bonus, as long as every row stays packed from the left.
bool ReadSavedLevel(const SavedKeyReader& read, const SavedLevelLimits& limits, bool withField,
                    SavedLevel& out, std::string& fault);

// The three snapshot texts: every number followed by one space.
std::string FieldSnapshotText(const PlatformGrid& grid);
std::string BasketSnapshotText(const PlatformGrid& grid);
std::string IceSnapshotText(const PlatformGrid& grid);
// The blocker slots as 15 entries "1 " or "0 ".
std::string BlockedText(PlatformGrid& grid);

// The turn start (GS_Mark, when the gun has its stones): the grid's three text buffers and the
// gun's two kinds are kept for the next write. Also makes sure the writer is installed.
void TakeSavedGameSnapshot(Game& game);

// The keys and values a write would put into the player's section now, in writing order.
std::vector<std::pair<std::string, std::string>> SavedGameEntries(Game& game);

// Registers the writer with GameConfig (it writes the keys into the selected users file when
// progress is saved with LevelSession above 0; without a Game it writes nothing) and the
// "savedgame" state dump. Safe to call more than once.
void InstallSavedGameWriter();

// GS_Load's restore, after the score, coins and lives have been taken from the profile:
// reads the saved level of the current player and applies it. Returns the number of
// notifications to wait for (the platforms set and the gun; 0 when nothing was restored).
// A saved level that cannot be trusted while the player was to move is not applied at all:
// LevelSession becomes 0, the score and coins go back to their values at the level's start,
// and GS_Load then starts the level afresh.
int32_t RestoreSavedGame(Game& game);

// GS_Load, once the notifications are in and LevelSession is 1: the saved baskets and ice are
// made again and attached to their platforms.
void ReattachSavedObjects(Game& game);

// What made the last restore refuse the saved level (empty when it was accepted).
const std::string& LastSavedGameFault();
