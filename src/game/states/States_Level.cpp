// GS_Start, GS_Load and GS_LevelStart: from the bookkeeping of a level's start to the built
// field with the gun's first stones.
#include "game/states/States_Level.h"

#include "game/save/SavedGame.h"

#include "config/GameConfig.h"
#include "game/hud/Counters.h"
#include "game/obstacles/Basket.h"
#include "game/bonuses/BonusDrop.h"
#include "game/hud/Decorations.h"
#include "game/field/FieldBuild.h"
#include "game/states/Game.h"
#include "game/field/PlatformGrid.h"
#include "game/gun/PlatformShoot.h"
#include "game/hud/Scoring.h"
#include "game/hooks/States_Screens.h"
#include "game/hud/Timers.h"

namespace {
void NormalLayout(Game& game) {
  ApplyNormalLayout(HudParts{&game.Background(), &game.Score(), &game.Lives(), &game.Gold(),
                             &game.Shift(), &game.LevelClock(), &game.Caption()});
  if (GameMenuLink* menu = game.MenuLink()) menu->SetBonusLayout(false);
}

bool PastLastLevel() { return Config().episode.levelmax < Config().player.lastLevel; }
}  // namespace

void GS_Start::Enter() {
  GameConfig& config = Config();
  config.player.levelSession = 0;
  config.SaveProgress();
  game_.Gun().SetFollowMouse(true);
  NormalLayout(game_);
  game_.Background().SetPlayMode(true);
  game_.LockInput();
  game_.Score().ResetStatistics();
  game_.Gold().ResetLevelCoins();
  game_.Background().StartLevelSound();
  config.player.lastResetScore = game_.Score().Value();
  config.player.resetMoney = game_.Gold().Value();
  if (PastLastLevel()) {
    game_.SetState(game_.Gameover());
  } else if (config.level.tiplines > 0) {
    Wait(1);
    if (!ShowLevelTip(game_, kChildLevelTip)) OnNotify(kChildLevelTip, 1, 0, 0);
  } else {
    game_.SetState(game_.LevelStart());
  }
}

void GS_Start::OnNotify(int32_t childId, int32_t, int32_t, int32_t) {
  if (childId == kChildLevelTip && CountDown()) game_.SetState(game_.LevelStart());
}

// The saved game is restored by the saved-game code; until it is, nothing is restored and
// the level goes on by the LevelSession it was left in.
void GS_Load::Enter() {
  game_.LockInput();
  game_.Gun().SetFollowMouse(false);
  if (PastLastLevel()) {
    game_.SetState(game_.Gameover());
    return;
  }
  // The saved level comes back first; its animations are waited for.
  Wait(RestoreSavedGame(game_));
  if (Pending() == 0) Continue();
}

void GS_Load::OnNotify(int32_t, int32_t, int32_t, int32_t) {
  if (CountDown()) Continue();
}

void GS_Load::Continue() {
  PlayerRecord& p = Config().player;
  switch (p.levelSession) {
    case 0:
      game_.UnlockInput();
      game_.SetState(game_.Start());
      break;
    case 1:
      ReattachSavedObjects(game_);
      game_.Gun().SetFollowMouse(true);
      p.levelSession = 1;
      game_.SetState(game_.Mark());
      break;
    case 2:
    case 3:
    case 5:
      game_.SetState(game_.StatsScreen());
      break;
    case 4:
      game_.SetState(game_.ShowMap());
      break;
    case 6:
      game_.UnlockInput();
      game_.NextEpisode();
      game_.SetState(game_.Start());
      break;
    default:
      // An unknown session value leaves the game waiting here.
      break;
  }
}

void GS_LevelStart::Enter() {
  const GameConfig& config = Config();
  const int32_t rows = game_.Grid().Rows();
  // Every cell and the gun report once; an animation may end at once, so count first.
  Wait(rows * kFieldColumns + 1);
  game_.UpdateColourPresence();
  const int32_t cells = BuildLevelField(game_.Grid(), game_, config.level, rows,
                                        game_.ColourPresent(), [this] { return DropBonus(game_); });
  // The gun's first two stones; both are drawn without the presence rule.
  game_.UpdateColourPresence();
  PlatformShoot& gun = game_.Gun();
  const StoneKind current = RandomColour(false, false, config.level.colors, game_.ColourPresent());
  const StoneKind next = RandomColour(false, false, config.level.colors, game_.ColourPresent());
  gun.GiveStones(current, next);
  ShowLevelSplash(game_);
  game_.Shift().Reset();
  game_.LevelClock().Show(0);
  game_.LevelClock().Reset();
  WaitMore(cells - rows * kFieldColumns);
}

void GS_LevelStart::OnNotify(int32_t childId, int32_t, int32_t, int32_t) {
  if (childId != kChildPlatform && childId != kChildGun) return;
  if (!CountDown()) return;
  for (int32_t i = 0; i < Config().level.basketsmax; ++i) PlaceBasket(game_.Grid(), 3);
  game_.SetState(game_.Mark());
}
