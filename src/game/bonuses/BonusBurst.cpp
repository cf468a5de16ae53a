// Burst effect names of bonus stones and the extras a bursting stone takes with it.
#include "game/bonuses/BonusBurst.h"

#include <cstdio>

#include "anim/SlideShow.h"
#include "config/GameConfig.h"
#include "game/obstacles/Basket.h"
#include "game/bonuses/BonusEffects.h"
#include "game/states/Game.h"
#include "game/obstacles/Ice.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGrid.h"

// An out-of-range bonus gives an empty name. In a basket the bombs and super bonuses have files of
// their own without a level; everything else is named by kind and effect number. Bonus 8 at level
// 3 gives fx_effect_8_2.fx, but fx_effect_superbox_8.fx in a basket.
std::string BurstEffectName(BonusKind bonus, int32_t level, bool inBasket) {
  if (bonus <= kBonusNone || bonus >= kBonusKindCount) return {};
  char name[48] = {};
  bool bomb = bonus >= kBonusBombVer && bonus <= kBonusBombX;
  bool super = bonus >= kBonusCol && bonus <= kBonusCluster;
  if (inBasket && bomb) {
    std::snprintf(name, sizeof name, "fx_effect_puke_%d.fx", static_cast<int>(bonus));
  } else if (inBasket && super) {
    std::snprintf(name, sizeof name, "fx_effect_superbox_%d.fx", static_cast<int>(bonus));
  } else {
    std::snprintf(name, sizeof name, "fx_effect_%d_%d.fx", static_cast<int>(bonus),
                  static_cast<int>(BonusEffectNumber(bonus, level)));
  }
  return name;
}

namespace {

// The level is looked up before the name's range check, so the stone's bonus must be a valid index
// into levels.
void ReplaceBurstEffect(Platform& platform, const BonusLevels& levels) {
  FXSprite& effect = platform.BurstShow().sprite;
  BonusKind bonus = platform.Bonus();
  std::string name = BurstEffectName(bonus, levels[static_cast<size_t>(bonus)],
                                     platform.Basket() != nullptr);
  // With no bonus, the effect already loaded stays.
  if (!name.empty()) {
    effect.ClearEffect();
    effect.LoadFX(name);
  }
  if (platform.lightningMark == 1 || platform.lightningMark == 2) {
    char after[40] = {};
    std::snprintf(after, sizeof after, "fx_effect_moln_after_%d.fx",
                  static_cast<int>(platform.lightningMark));
    // Loaded without clearing first, so that the bolt joins the burst effect.
    effect.LoadFX(after);
  }
  // The mark is used up here and cannot add a second bolt.
  platform.lightningMark = 0;
  effect.SetEmitting(false);
}

}  // namespace

// The effect is chosen first because its name depends on the basket, which the last step takes
// away.
void PrepareBurst(PlatformGrid& grid, Platform& platform, const BonusLevels& levels,
                  BonusRewards& rewards) {
  if (platform.Kind() == kEmpty) return;
  ReplaceBurstEffect(platform, levels);
  if (FieldAttachment* ice = platform.Ice()) {
    RemoveIce(grid, ice);
    rewards.AddBonusPoints(1);
  }
  if (FieldAttachment* basket = platform.Basket()) {
    // A tail place only drops its own link; the other place removes the basket itself.
    if (platform.BasketTail()) {
      platform.SetBasket(nullptr, false);
    } else {
      RemoveBasket(grid, basket);
    }
  }
}

void PrepareBurst(Game& game, Platform& platform) {
  GameBonusRewards rewards(game);
  PrepareBurst(game.Grid(), platform, Config().player.bonusStatus, rewards);
}
