// What happens to a stone's extras when it bursts: the bonus's own burst effect replaces the
// kind's, a lightning strike adds its bolt, the ice melts for bonus points, and the basket
// opens when this is its first place.
#pragma once
#include <string>

#include "game/bonuses/BonusDrop.h"
#include "game/field/FieldTypes.h"

class BonusRewards;
class Game;
class Platform;
class PlatformGrid;

// The effect file a bursting bonus stone plays; empty for a stone without bonus.
std::string BurstEffectName(BonusKind bonus, int32_t level, bool inBasket);

// To be done for every bursting stone right before its Explode.
void PrepareBurst(PlatformGrid& grid, Platform& platform, const BonusLevels& levels,
                  BonusRewards& rewards);
// The same with the Game's counters and the current player's levels.
void PrepareBurst(Game& game, Platform& platform);
