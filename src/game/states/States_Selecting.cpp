// GS_Selecting, the player's turn: the checks that end a level, the warning near the right
// end, the timers, tips and forced shifts; and GS_Moving, the flight of the gun's stone.
#include "game/states/States_Selecting.h"

#include "game/rules/Shifting.h"

#include "config/GameConfig.h"
#include "framework/HitRegions.h"
#include "game/obstacles/BlockerBar.h"
#include "game/states/Game.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGrid.h"
#include "game/gun/PlatformShoot.h"
#include "game/hud/Scoring.h"
#include "game/hud/Timers.h"
#include "sound/Sound.h"

// Column 14 holding anything but Empty or a Hook is an overflow, as is a score above the
// limit; anything but Empty in column 12 (a Hook too) is a danger.
bool GS_Selecting::CheckLevelEnd(bool& danger) {
  // A score above the limit loses the level by itself, and since overflow is handled before the
  // empty field, it loses even when the last stone has just gone.
  PlatformGrid& grid = game_.Grid();
  bool overflow = game_.Score().Value() > kScoreLimit;
  danger = false;
  for (int32_t row = 0; row < grid.Rows(); ++row) {
    const StoneKind last = grid.KindAt(row, 14);
    // Negative kinds are skipped here and in column 12, so they count neither as overflow nor as
    // danger.
    if (last >= 0 && last != kEmpty && last != kHook) overflow = true;
    const StoneKind near = grid.KindAt(row, 12);
    if (near >= 0 && near != kEmpty) danger = true;
  }
  if (overflow) {
    PlaySound("game_end");
    game_.SetState(Config().player.lives > 1 ? static_cast<GameState&>(game_.Gamelostlife())
                                             : game_.Gameover());
    return true;
  }
  if (grid.FieldEmpty()) {
    PlaySound("game_win");
    game_.SetState(game_.SplashLevel());
    return true;
  }
  return false;
}

void GS_Selecting::Enter() {
  game_.Grid().ClearAllMarks();
  bool danger = false;
  // When the level has ended, the next state is already set; going on would age the blockers and
  // unlock input for a turn that does not take place.
  if (CheckLevelEnd(danger)) return;
  if (game_.Grid().OneColourLeft()) RemoveAllBlockers(game_.Grid());
  AgeBlockers(game_.Grid());
  MatchRopesToRows(game_.Grid(), game_.Background());
  game_.Score().TurnStart();
  game_.UnlockInput();
  ClearHighlight();
  HoverUnderMouse();
  UpdateWarning(danger);
}

// The warning_ flag carries over from turn to turn, so the loop to return to is saved only when
// danger begins. Saving it again on a second dangerous turn would store the warning sound itself,
// and the earlier loop could not come back.
void GS_Selecting::UpdateWarning(bool danger) {
  SelectingPreview* preview = game_.MovePreview();
  if (danger) {
    if (!warning_) {
      warning_ = true;
      loopBeforeWarning_ = GameSound().CurrentLoop();
      LoopSound("warning.ogg");
    }
    if (preview) preview->ShowWarnings();
  } else {
    if (warning_) {
      warning_ = false;
      GameSound().PlayLoop(loopBeforeWarning_);
    }
    if (preview) preview->HideWarnings();
  }
}

void GS_Selecting::ClearHighlight() {
  if (SelectingPreview* preview = game_.MovePreview()) preview->ClearHighlight();
  hoverCounter_ = 0;
}

// A mouse resting on the field gets its preview as the turn begins, without having to move.
void GS_Selecting::HoverUnderMouse() {
  if (SelectingPreview* preview = game_.MovePreview())
    preview->HoverAt(game_.Grid().CellUnderMouse());
}

void GS_Selecting::Leave() { ClearHighlight(); }

// Clearing the chain flag decides how the resolution ends: if nothing bursts on the way,
// GS_Deleting::Finish goes to GS_Shifting, which pushes every row that has stones; a burst sets
// the flag again and leads to GS_IntelliShift.
void GS_Selecting::ForcedShift() {
  game_.SetMatchedInChain(false);
  game_.LockInput();
  game_.SetState(game_.DeMark());
}

void GS_Selecting::Update() {
  if (game_.tipToShow != 0) {
    auto& status = Config().player.tipsStatus;
    const size_t tip = static_cast<size_t>(game_.tipToShow);
    // The status entry is set before the tip is requested, so each tip appears once. With hints
    // off, the request is dropped by the reset below and its entry stays 0.
    if (Config().player.showHints && tip < status.size() && status[tip] == 0) {
      status[tip] = 1;
      game_.Notify(kMsgShowTip, game_.tipToShow, 0);
    }
    game_.tipToShow = 0;
  }
  ShiftTimer& shift = game_.Shift();
  if (shift.Expired()) {
    shift.Reset();
    ForcedShift();
  }
  LevelTimer& level = game_.LevelClock();
  if (level.Expired()) {
    game_.LockInput();
    game_.SetState(Config().player.lives > 0 ? static_cast<GameState&>(game_.Gamelostlife())
                                             : game_.Gameover());
  } else if (level.Period() != 0 && level.Remaining() * 100 / level.Period() < 25) {
    // Less than a quarter of the time is left: with a period of 6000, 1500 remaining gives 25 and
    // does nothing, 1499 gives 24 and asks for the tip. The test for a zero period keeps the
    // division valid.
    game_.ShowTip(2);
  }
}

// No count is run down here: whichever notification arrives during the turn starts a forced shift
// at once.
void GS_Selecting::OnNotify(int32_t, int32_t, int32_t, int32_t) { ForcedShift(); }

void GS_Selecting::OnInput(int32_t event, int32_t cell) {
  if (event == kEventLeftUp) {
    HandleCellClick(game_, cell);
  } else if (SelectingPreview* preview = game_.MovePreview()) {
    preview->OnCellEvent(event, cell);
  }
}

// Both clocks stop, so a pause uses up neither the time to the next shift nor the level's time;
// Resume must start both again.
void GS_Selecting::Pause() {
  ClearHighlight();
  game_.Shift().Stop();
  game_.LevelClock().Stop();
}

void GS_Selecting::Resume() {
  ClearHighlight();
  HoverUnderMouse();
  game_.Shift().Start();
  game_.LevelClock().Start();
}

// The flight joins the same chain as a forced shift, at GS_DeMark, once the last awaited
// notification is in.
void GS_Moving::OnNotify(int32_t, int32_t, int32_t, int32_t) {
  if (CountDown()) game_.SetState(game_.DeMark());
}
