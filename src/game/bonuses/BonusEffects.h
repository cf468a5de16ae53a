// What a bonus does when its stone bursts: the cells it adds to the bursting group (bombs,
// lightning, lines, the cluster), with chains through the bonuses of the added stones, and
// the life, coins and ice it gives.
#pragma once
#include <array>
#include <cstdint>
#include <deque>

#include "game/bonuses/BonusDrop.h"
#include "game/field/FieldTypes.h"

class Game;
class PlatformGrid;

// The life, points and coins a bonus gives; the Game's counters in play, a recorder in tests.
class BonusRewards {
 public:
  virtual ~BonusRewards() = default;
  virtual void AddLife() = 0;
  // Bonus points: 100 each, with the bonus sound.
  virtual void AddBonusPoints(int32_t n) = 0;
  virtual void AddCoins(int32_t n) = 0;
};

// The bursting group as the match pass keeps it: the cells in the order found and one mark
// per linear index.
struct BonusGroup {
  std::deque<CellIndex>& list;
  std::array<bool, kFieldCells>& marks;
};

struct BonusContext {
  PlatformGrid& grid;
  BonusRewards& rewards;
  BonusLevels levels{};
  // How many stones the ice bonus covers ("icepower").
  int32_t icePower = 2;
};

// Applies the bonus of the group member at cell (nothing for a stone without one).
void ApplyBonus(BonusContext& context, BonusGroup& group, CellIndex cell);
// Applies the bonus of every member the group held when it was found, in list order; the
// stones the bonuses add bring their own bonuses in as they are added.
void ApplyGroupBonuses(BonusContext& context, BonusGroup& group);
// The same with the Game's counters, the current player's levels and the level's ice power.
void ApplyGroupBonuses(Game& game, std::deque<CellIndex>& list,
                       std::array<bool, kFieldCells>& marks);

// The Game's counters as bonus rewards.
class GameBonusRewards : public BonusRewards {
 public:
  explicit GameBonusRewards(Game& game) : game_(game) {}
  void AddLife() override;
  void AddBonusPoints(int32_t n) override;
  void AddCoins(int32_t n) override;

 private:
  Game& game_;
};
