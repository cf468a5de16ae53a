// GS_ShootStart and GS_ShootGame: the bonus level's tip and splash, and the state part of the
// shooting game. The creatures and their rules belong to the bonus level's own code; until
// it is built in no creature is spawned, so the level ends on its first frame.
#include "game/states/States_Shoot.h"

#include "config/GameConfig.h"
#include "game/hud/Counters.h"
#include "game/hud/Decorations.h"
#include "game/states/Game.h"
#include "game/gun/PlatformShoot.h"
#include "game/hud/Scoring.h"
#include "game/states/States_Screens.h"
#include "game/hud/Timers.h"
#include "sound/Sound.h"

void GS_ShootStart::Enter() {
  MusicTo("bonus");
  Wait(1);
  if (!ShowTextTip(game_, 520, Config().level.bonuslvltip, kChildBonusTip))
    OnNotify(kChildBonusTip, 1, 0, 0);
}

void GS_ShootStart::OnNotify(int32_t childId, int32_t, int32_t, int32_t) {
  if (childId == kChildBonusTip && CountDown()) {
    Wait(1);
    if (!ShowSplash(game_, "bonuslevel", kChildBonusSplash)) OnNotify(kChildBonusSplash, 1, 0, 0);
  } else if (childId == kChildBonusSplash && CountDown()) {
    game_.SetState(game_.ShootGame());
  }
}

void GS_ShootGame::Enter() {
  MusicTo("bonus");
  PlaySound("game_bonus");
  ApplyBonusLayout(HudParts{&game_.Background(), &game_.Score(), &game_.Lives(), &game_.Gold(),
                            &game_.Shift(), &game_.LevelClock(), &game_.Caption()});
  if (GameMenuLink* menu = game_.MenuLink()) menu->SetBonusLayout(true);
  game_.Gun().EnterBonusMode();
  game_.UnlockInput();
  Config().player.levelSession = 5;
  Wait(1);
  spawnCountdown_ = Config().level.bonuslvlspawn;
  ended_ = false;
}

// With no creature left once spawning has stopped the state notifies itself.
void GS_ShootGame::Update() {
  if (ended_) return;
  ended_ = true;
  OnNotify(0, 0, 0, 0);
}

void GS_ShootGame::OnNotify(int32_t, int32_t, int32_t, int32_t) {
  if (CountDown()) game_.SetState(game_.SplashLevel());
}

void GS_ShootGame::Leave() {
  game_.LockInput();
  game_.Gun().LeaveBonusMode();
}
