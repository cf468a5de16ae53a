// The bonus rules as the match pass asks for them: the bonus effects of a bursting group's
// members, and the extras each bursting stone takes with it right before its Explode.
#pragma once
#include <optional>

#include "game/bonuses/BonusEffects.h"
#include "game/rules/Matching.h"

class Platform;

class BonusMatchLink : public BonusEffects {
 public:
  // The levels and ice power are read when the link is made (once per match pass).
  BonusMatchLink(BonusRewards& rewards, const BonusLevels& levels, int32_t icePower);
  // With the Game's counters, the current player's levels and the level's "icepower".
  explicit BonusMatchLink(Game& game);
  BonusMatchLink(const BonusMatchLink&) = delete;
  BonusMatchLink& operator=(const BonusMatchLink&) = delete;

  void Apply(PlatformGrid& grid, CellIndex member, CellList& group, CellMarks& marks) override;
  // Burst effect, lightning bolt, melting ice (bonus points) and the basket's opening.
  void BeforeExplode(PlatformGrid& grid, Platform& platform);

 private:
  std::optional<GameBonusRewards> gameRewards_;
  BonusRewards* rewards_ = nullptr;
  BonusLevels levels_{};
  int32_t icePower_ = 2;
};
