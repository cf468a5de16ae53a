// Bonus levels and the drop rule for generated field stones.
#include "game/bonuses/BonusDrop.h"

#include <cstdlib>

#include "config/GameConfig.h"
#include "game/states/Game.h"

// Level 0 also gives 0, since the division truncates towards zero.
int32_t BonusPower(int32_t level) { return (level - 1) / 3; }

// Levels 4, 5 and 6 give 2, 3 and 4, then level 7 starts again at 2.
int32_t BonusFrequency(int32_t level) { return (level - 1) % 3 + 2; }

// At level 3 a bomb uses effect 1, while a super bonus counts as level 4 and uses effect 2.
int32_t BonusEffectNumber(BonusKind bonus, int32_t level) {
  bool super = bonus >= kBonusCol && bonus <= kBonusCluster;
  int32_t counted = super ? level + 1 : level;
  return (counted - 1) / 3 + 1;
}

// With 5 rows and 2 start columns, class 2 gives 20 / 2 = 10 stones and class 4 gives 5.
int32_t DropPeriod(int32_t rows, int32_t startColMax, int32_t frequency) {
  if (frequency <= 0) return 0;
  return (2 * rows * startColMax) / frequency;
}

namespace {

// Applies a per-level limit to a drop: the count grows while it is below the limit,
// otherwise the drop is taken back.
BonusKind Limited(BonusKind bonus, int32_t& count, int32_t limit) {
  if (count >= limit) return kBonusNone;
  ++count;
  return bonus;
}

}  // namespace

// Each owned bonus has its own period and armed flag, so it takes at most one stone per period;
// the first hit in kDropOrder wins the stone.
BonusKind DrawBonusDrop(const BonusDropRules& rules, BonusDropBook& book) {
  ++book.generation;
  BonusKind result = kBonusNone;
  for (size_t i = 0; i < kDropOrder.size(); ++i) {
    BonusKind bonus = kDropOrder[i];
    int32_t level = rules.levels[static_cast<size_t>(bonus)];
    if (level <= 0) continue;
    int32_t period = DropPeriod(rules.rows, rules.startColMax, BonusFrequency(level));
    if (period <= 0) continue;
    // The chance is 1 in m + 1. With a period of 10, stone 1 has 1 in 2, stone 9 has 1 in 10, and
    // stone 10 has m = 0, a certain hit if the bonus is still unarmed and the stone free.
    uint32_t m = static_cast<uint32_t>(book.generation) % static_cast<uint32_t>(period);
    // The draw is made for every owned bonus, whether or not it can still take the stone.
    bool hit = static_cast<uint32_t>(std::rand()) % (m + 1) == 0;
    if (hit && result == kBonusNone && !book.armed[i]) {
      book.armed[i] = true;
      result = bonus;
    }
    // Cleared after the hit test, so that a drop on the period's last stone does not block the
    // next period.
    if (m == 0) book.armed[i] = false;
  }
  // A drop over its limit leaves the stone without a bonus; no other bonus is tried, and the armed
  // flag stays set.
  if (result == kBonusCoins) {
    result = Limited(result, book.coinDrops, rules.coinsMax);
    // A tip already waiting is not replaced.
    if (result != kBonusNone && book.tipToShow == 0 && !rules.coinTipShown) book.tipToShow = 1;
  } else if (result == kBonusLife) {
    result = Limited(result, book.lifeDrops, rules.lifesMax);
  } else if (result == kBonusIce) {
    result = Limited(result, book.iceDrops, rules.iceMax);
  }
  return result;
}

BonusKind DropBonus(Game& game) {
  const GameConfig& config = Config();
  BonusDropRules rules;
  rules.levels = config.player.bonusStatus;
  rules.rows = config.episode.rows;
  rules.startColMax = config.level.startcolmax;
  rules.coinsMax = config.level.coinsmax;
  rules.lifesMax = config.level.lifesmax;
  rules.iceMax = config.level.icemax;
  rules.coinTipShown = config.player.tipsStatus[1] != 0;

  // The book is a working copy, so each field must be written back below or its change is lost.
  BonusDropBook book{game.bonusGeneration, game.bonusArmed, game.coinDrops,
                     game.lifeDrops,       game.iceDrops,    game.tipToShow};
  BonusKind result = DrawBonusDrop(rules, book);
  game.bonusGeneration = book.generation;
  game.bonusArmed = book.armed;
  game.coinDrops = book.coinDrops;
  game.lifeDrops = book.lifeDrops;
  game.iceDrops = book.iceDrops;
  game.tipToShow = book.tipToShow;
  return result;
}

BonusKind TakeStoredSuperBonus(BonusLevels& levels) {
  // The whole stored level is spent at once, whatever its height, and the stores after the first
  // one found stay untouched.
  for (BonusKind bonus : {kBonusCluster, kBonusRow, kBonusCol}) {
    int32_t& stored = levels[static_cast<size_t>(bonus)];
    if (stored > 0) {
      stored = 0;
      return bonus;
    }
  }
  return kBonusNone;
}

bool HoldsStoredSuperBonus(const BonusLevels& levels) {
  return levels[kBonusCol] > 0 || levels[kBonusRow] > 0 || levels[kBonusCluster] > 0;
}
