// GS_Gameover, GS_Gamelostlife and GS_Gamewin: the field flies away, a screen or tip is shown,
// then the game ends or the level starts again with one life less.
#include "game/states/States_End.h"

#include "config/GameConfig.h"
#include "game/field/Geometry.h"
#include "game/field/PlatformGrid.h"
#include "game/hud/Counters.h"
#include "game/hud/Flares.h"
#include "scene/Pictures.h"
#include "game/states/Game.h"
#include "game/hooks/States_Screens.h"
#include "sound/Sound.h"

namespace {
constexpr int32_t kChildEndStone = 77;
constexpr int32_t kEndStoneTicks = 80;  // one second
constexpr int32_t kEndStoneLayer = 104;

// The stones that reached the rows' end glow red for a second before the field goes, so
// that the player sees which one it was; then the Game hears once.
class EndStoneMark : public Actor {
 public:
  EndStoneMark(Game& game, const std::vector<CellIndex>& cells) {
    for (const CellIndex& cell : cells) {
      auto* flare = new CFlare();
      FlareParams& p = flare->Params();
      p.scaleMinOn = 1.1f;
      p.scaleMax = 1.35f;
      p.scaleSpeedMin = -0.02f;
      p.scaleSpeedMax = 0.02f;
      p.alphaMin = 200.0f;
      p.alphaMax = 255.0f;
      p.alphaSpeedMin = -6.0f;
      p.alphaSpeedMax = 6.0f;
      p.alphaJitter = 2.0f;
      flare->Create(1, Pic("kamen_glow_warning"), kEndStoneLayer);
      // Where the stone's picture has its top left corner, as the field's glows.
      flare->Place(static_cast<float>(CellCentreX(cell.column) + kStonePictureOffsetX),
                   static_cast<float>(CellCentreY(cell.row) + kStonePictureOffsetY));
      flare->Start();
      flares_.push_back(flare);
    }
    SetParent(&game, kChildEndStone);
  }
  void Update() override {
    if (IsDead() || --ticks_ > 0) return;
    for (CFlare* flare : flares_) flare->Kill();
    Kill();
    Notify(0, 0, 0);
  }

 private:
  std::vector<CFlare*> flares_;
  int32_t ticks_ = kEndStoneTicks;
};

// The turn's glows go with the turn. Then the stones standing in the last column are marked;
// false when there is none (the time ran out).
bool MarkStonesAtTheEnd(Game& game) {
  if (SelectingPreview* preview = game.MovePreview()) {
    preview->ClearHighlight();
    preview->HideWarnings();
  }
  PlatformGrid& grid = game.Grid();
  std::vector<CellIndex> cells;
  for (int32_t row = 0; row < grid.Rows(); ++row) {
    const StoneKind kind = grid.KindAt(row, kFieldColumns - 1);
    if (kind >= 0 && kind < kHook) cells.push_back(grid.Cell(row, kFieldColumns - 1));
  }
  if (cells.empty()) return false;
  new EndStoneMark(game, cells);
  return true;
}

// Stops the looping sound, plays the music and sends the field away; returns the count of
// notifications that brings (one per platform).
int32_t EndOfLevel(Game& game, const char* music) {
  GameSound().PlayLoop(0);
  MusicTo(music);
  return game.FlyAwayAll();
}
}  // namespace

void GS_Gameover::Enter() {
  showingEndStone_ = MarkStonesAtTheEnd(game_);
  if (showingEndStone_) {
    Wait(1);
    return;
  }
  Wait(EndOfLevel(game_, "lost") + 1);
  if (!ShowWinLoseScreen(game_, "scr_lost", "fx_gamelose.fx", 0)) OnNotify(0, 1, 0, 0);
}

void GS_Gameover::OnNotify(int32_t childId, int32_t, int32_t, int32_t) {
  if (showingEndStone_) {
    if (childId != kChildEndStone || !CountDown()) return;
    showingEndStone_ = false;
    Wait(EndOfLevel(game_, "lost") + 1);
    if (!ShowWinLoseScreen(game_, "scr_lost", "fx_gamelose.fx", 0)) OnNotify(0, 1, 0, 0);
    return;
  }
  if (CountDown()) game_.EndGame();
}

void GS_Gamelostlife::Enter() {
  showingEndStone_ = MarkStonesAtTheEnd(game_);
  if (showingEndStone_) {
    Wait(1);
    return;
  }
  Wait(EndOfLevel(game_, "lost") + 1);
  if (!ShowTextTip(game_, 1000, 13, 0)) OnNotify(0, 1, 0, 0);
}

void GS_Gamelostlife::OnNotify(int32_t childId, int32_t, int32_t, int32_t) {
  if (showingEndStone_) {
    if (childId != kChildEndStone || !CountDown()) return;
    showingEndStone_ = false;
    Wait(EndOfLevel(game_, "lost") + 1);
    if (!ShowTextTip(game_, 1000, 13, 0)) OnNotify(0, 1, 0, 0);
    return;
  }
  if (!CountDown()) return;
  game_.TearDownField();
  game_.Lives().Add(-1);
  Config().player.lives = game_.Lives().Value();
  game_.UnlockInput();
  game_.SetState(game_.Start());
}

void GS_Gamewin::Enter() {
  if (SelectingPreview* preview = game_.MovePreview()) {
    preview->ClearHighlight();
    preview->HideWarnings();
  }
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
