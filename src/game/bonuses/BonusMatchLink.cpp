// The bonus rules behind the match pass's interface.
#include "game/bonuses/BonusMatchLink.h"

#include "config/GameConfig.h"
#include "game/bonuses/BonusBurst.h"
#include "game/states/Game.h"

// Only the address of rewards is kept, so the caller's object must outlive the link; the levels
// are copied.
BonusMatchLink::BonusMatchLink(BonusRewards& rewards, const BonusLevels& levels, int32_t icePower)
    : rewards_(&rewards), levels_(levels), icePower_(icePower) {}

BonusMatchLink::BonusMatchLink(Game& game)
    : gameRewards_(std::in_place, game), levels_(Config().player.bonusStatus),
      icePower_(Config().level.icepower) {
  // Points into this very object, which is why the link cannot be copied: a copy would point at
  // the other link's rewards.
  rewards_ = &*gameRewards_;
}

void BonusMatchLink::Apply(PlatformGrid& grid, CellIndex member, CellList& group,
                           CellMarks& marks) {
  // Nothing is kept between calls except through group and marks.
  BonusContext context{grid, *rewards_, levels_, icePower_};
  BonusGroup view{group, marks};
  ApplyBonus(context, view, member);
}

void BonusMatchLink::BeforeExplode(PlatformGrid& grid, Platform& platform) {
  PrepareBurst(grid, platform, levels_, *rewards_);
}
