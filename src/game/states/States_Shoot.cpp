// GS_ShootStart and GS_ShootGame: the bonus level's tip and splash, and the state part of the
// shooting game. The creatures and their rules belong to the bonus level's own code, which
// installs its round through BonusLevelHook().
#include "game/states/States_Shoot.h"

#include <cstdlib>

#include "config/GameConfig.h"
#include "game/hud/Counters.h"
#include "game/hud/Decorations.h"
#include "game/states/Game.h"
#include "game/gun/PlatformShoot.h"
#include "game/hud/Scoring.h"
#include "game/hooks/States_Screens.h"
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
  ended_ = false;
  round_ = BonusLevelHook() ? BonusLevelHook()(game_) : nullptr;
}

// Once the round is over (or there is none) the state sends itself its end message.
void GS_ShootGame::Update() {
  if (ended_) return;
  if (round_) round_->Tick();
  if (round_ && !round_->Over()) return;
  ended_ = true;
  OnNotify(kChildShootEnd, 0, 0, 0);
}

// Only the state's own end message counts: the spoilers and tips shown over the round
// report to the Game as well.
void GS_ShootGame::OnNotify(int32_t childId, int32_t, int32_t, int32_t) {
  if (childId == kChildShootEnd && CountDown()) game_.SetState(game_.SplashLevel());
}

void GS_ShootGame::FireBonusShot(int32_t x, int32_t y) {
  static const char* const kShots[3] = {"bonusgame_shoot1", "bonusgame_shoot2",
                                        "bonusgame_shoot3"};
  PlaySound(kShots[std::rand() % 3]);
  if (round_ && !ended_) round_->Fire(x, y);
}

void GS_ShootGame::Leave() {
  game_.LockInput();
  game_.Gun().LeaveBonusMode();
  round_.reset();
}

ShootingRoundFactory& BonusLevelHook() {
  static ShootingRoundFactory factory;
  return factory;
}
