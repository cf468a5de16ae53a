// The bonus levels bought in the store and what they give (power, frequency class, effect
// number), and the drop rule that decides which bonus a newly generated field stone carries.
#pragma once
#include <array>
#include <cstdint>

#include "game/field/FieldTypes.h"

class Game;

// The player's bonus levels, indexed by BonusKind.
using BonusLevels = std::array<int32_t, kBonusKindCount>;

// Reach of a bonus of level L: 0 for L up to 3, 1 for 4-6, 2 for 7-9.
int32_t BonusPower(int32_t level);
// 2, 3 or 4 within each group of three levels: a higher class drops more often.
int32_t BonusFrequency(int32_t level);
// The number in the bonus's burst effect name; the super bonuses (7-9) count one level up.
int32_t BonusEffectNumber(BonusKind bonus, int32_t level);

// The droppable bonuses in the order the drop rule tries them; the position is the index of
// the bonus's armed flag.
inline constexpr std::array<BonusKind, 9> kDropOrder = {
    kBonusBombVer, kBonusBombHor, kBonusBombT,     kBonusBombX, kBonusMoln,
    kBonusMolnColor, kBonusCoins, kBonusLife, kBonusIce};

// What the drop rule reads: the bonus levels, the field size and the level's limits.
struct BonusDropRules {
  BonusLevels levels{};
  int32_t rows = 5;
  int32_t startColMax = 2;
  int32_t coinsMax = 1;
  int32_t lifesMax = 0;
  int32_t iceMax = 0;
  // Tip 1 (the first coin) is only asked for while it has not been shown.
  bool coinTipShown = false;
};

// What the drop rule keeps for one level (all zero at the level's reset).
struct BonusDropBook {
  int32_t generation = 0;
  std::array<bool, 9> armed{};
  int32_t coinDrops = 0;
  int32_t lifeDrops = 0;
  int32_t iceDrops = 0;
  int32_t tipToShow = 0;
};

// Stones per period of a bonus with frequency class f; 0 when the field is too small for one
// (such a bonus never drops and its armed flag is left alone).
int32_t DropPeriod(int32_t rows, int32_t startColMax, int32_t frequency);

// One generated stone: counts it and returns the bonus it carries (0 for none).
BonusKind DrawBonusDrop(const BonusDropRules& rules, BonusDropBook& book);

// The drop rule on the Game's bookkeeping with the current player's levels and the level's
// parameters. Called for every stone generated on the field (level build, column 0 entries).
BonusKind DropBonus(Game& game);

// The stored super bonus the in-game menu puts on the gun: cluster, else row, else column;
// that store becomes 0. Returns 0 when none is held.
BonusKind TakeStoredSuperBonus(BonusLevels& levels);
// Whether the menu's super-bonus button is to be enabled.
bool HoldsStoredSuperBonus(const BonusLevels& levels);
