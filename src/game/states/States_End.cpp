// GS_Gameover, GS_Gamelostlife and GS_Gamewin: the field flies away, a screen or tip is shown,
// then the game ends or the level starts again with one life less.
#include "game/states/States_End.h"

#include "config/GameConfig.h"
#include "game/hud/Counters.h"
#include "game/states/Game.h"
#include "game/states/States_Screens.h"
#include "sound/Sound.h"

namespace {
// Stops the looping sound, plays the music and sends the field away; returns the count of
// notifications that brings (one per platform).
int32_t EndOfLevel(Game& game, const char* music) {
  GameSound().PlayLoop(0);
  MusicTo(music);
  return game.FlyAwayAll();
}
}  // namespace

void GS_Gameover::Enter() {
  Wait(EndOfLevel(game_, "lost") + 1);
  if (!ShowWinLoseScreen(game_, "scr_lost", "fx_gamelose.fx", 0)) OnNotify(0, 1, 0, 0);
}

void GS_Gameover::OnNotify(int32_t, int32_t, int32_t, int32_t) {
  if (CountDown()) game_.EndGame();
}

void GS_Gamelostlife::Enter() {
  Wait(EndOfLevel(game_, "lost") + 1);
  if (!ShowTextTip(game_, 1000, 13, 0)) OnNotify(0, 1, 0, 0);
}

void GS_Gamelostlife::OnNotify(int32_t, int32_t, int32_t, int32_t) {
  if (!CountDown()) return;
  game_.TearDownField();
  game_.Lives().Add(-1);
  Config().player.lives = game_.Lives().Value();
  game_.UnlockInput();
  game_.SetState(game_.Start());
}

void GS_Gamewin::Enter() {
  screensShown_ = 1;
  Wait(EndOfLevel(game_, "win") + 1);
  if (!ShowWinLoseScreen(game_, "scr_win_g", "fx_gamewin.fx", 0)) OnNotify(0, 1, 0, 0);
}

void GS_Gamewin::OnNotify(int32_t, int32_t, int32_t, int32_t) {
  if (!CountDown()) return;
  if (screensShown_ == 1) {
    screensShown_ = 2;
    Wait(1);
    if (!ShowWinLoseScreen(game_, "scr_win_g_2", "fx_gamewin.fx", 0)) OnNotify(0, 1, 0, 0);
  } else {
    game_.EndGame();
  }
}
