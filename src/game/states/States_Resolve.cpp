// The resolution states of a move: each starts its rule on the field, waits for the
// platforms' notifications and hands on to the next state.
#include "game/states/States_Resolve.h"

#include "game/obstacles/BlockerBar.h"
#include "game/bonuses/BonusMatchLink.h"

#include <algorithm>
#include <cstdlib>

#include "config/GameConfig.h"
#include "game/bonuses/BonusDrop.h"
#include "game/hud/Decorations.h"
#include "game/states/Game.h"
#include "game/field/PlatformGrid.h"
#include "game/gun/PlatformShoot.h"
#include "game/field/RandomColour.h"
#include "game/save/SavedGame.h"
#include "game/hud/Scoring.h"
#include "game/rules/Shifting.h"
#include "game/hud/Timers.h"
#include "sound/Sound.h"

void GS_DeMark::Enter() {
  UnmarkHooks(game_.Grid());
  game_.SetState(game_.Drop());
}

// Drops are repeated batch after batch until nothing moves.
void GS_Drop::Enter() { Step(); }

void GS_Drop::Step() {
  int32_t started = DropStep(game_.Grid());
  if (started == 0) {
    game_.SetState(game_.Deleting());
    return;
  }
  Wait(started);
}

void GS_Drop::OnNotify(int32_t, int32_t, int32_t, int32_t) {
  if (CountDown()) Step();
}

void GS_Deleting::Enter() {
  PlatformGrid& grid = game_.Grid();
  // The bonus rules, unless a test put its own in their place.
  BonusMatchLink bonuses(game_);
  BonusEffects* effects = effects_ ? effects_ : &bonuses;
  MatchResult matches = FindMatches(grid, effects);
  for (int32_t size : matches.groupSizes) game_.Score().Group(size);
  if (matches.any) game_.SetMatchedInChain(true);
  const auto extras = [&](Platform& p) {
    if (!effects_) bonuses.BeforeExplode(grid, p);
  };
  int32_t bursting = matches.any ? BurstMarked(grid, matches.toBurst, extras) : 0;
  if (bursting > 0) {
    Wait(bursting);
    return;
  }
  Finish();
}

void GS_Deleting::Finish() {
  if (!game_.MatchedInChain()) {
    game_.Score().MoveWithoutBurst();
    game_.SetState(game_.Shifting());
    return;
  }
  game_.Score().ShowComboTexts(&game_);
  game_.SetState(game_.IntelliShift());
}

void GS_Deleting::OnNotify(int32_t, int32_t, int32_t, int32_t) {
  if (CountDown()) game_.SetState(game_.Gravitating());
}

void GS_Gravitating::Enter() { Step(); }

void GS_Gravitating::Step() {
  int32_t started = CloseGapsStep(game_.Grid());
  if (started == 0) {
    game_.SetState(game_.KillBlack());
    return;
  }
  Wait(started);
}

void GS_Gravitating::OnNotify(int32_t, int32_t, int32_t, int32_t) {
  if (CountDown()) Step();
}

// A black stone at a row's end is worth bonus points 10 (1000 points).
void GS_KillBlack::Enter() {
  int32_t removed = KillBlackStones(game_.Grid(), [this] { game_.Score().BonusPoints(10); });
  if (removed == 0) {
    game_.SetState(game_.Drop());
    return;
  }
  Wait(removed);
}

void GS_KillBlack::OnNotify(int32_t, int32_t, int32_t, int32_t) {
  if (CountDown()) game_.SetState(game_.Drop());
}

namespace {

// Pushes one row with a new stone drawn from the colours on the field; the drop rule gives
// it its bonus, as for every stone generated on the field.
int32_t PushWithNewStone(Game& game, int32_t row) {
  StoneKind kind = RandomColour(true, false, Config().level.colors, game.ColourPresent());
  return PushRow(game.Grid(), row, kind, DropBonus(game));
}

// Pushes every row with stones that push(row) picks, and burns the rope under every empty
// row; the fire sounds once, and only when fireSound allows it. Returns the pushes started.
template <typename PickRow>
int32_t PushRowsAndBurnEmptyRopes(Game& game, bool fireSound, PickRow push) {
  PlatformGrid& grid = game.Grid();
  int32_t started = 0;
  bool ropeSound = false;
  for (int32_t row = 0; row < grid.Rows(); ++row) {
    if (grid.RowHasStones(row)) {
      if (push(row)) started += PushWithNewStone(game, row);
    } else if (BurnRope(game.Background().Rope(row)) && !ropeSound && fireSound) {
      ropeSound = true;
      PlaySound("rope_onfire");
    }
  }
  return started;
}

}  // namespace

void GS_Shifting::Enter() {
  PlaySound("kamen_shift_all");
  game_.UpdateColourPresence();
  game_.Shift().Reset();
  const int32_t started = PushRowsAndBurnEmptyRopes(game_, true, [](int32_t) { return true; });
  if (started == 0) {
    game_.SetState(game_.Mark());
    return;
  }
  Wait(started);
}

void GS_Shifting::OnNotify(int32_t, int32_t, int32_t, int32_t) {
  if (CountDown()) game_.SetState(game_.Mark());
}

void GS_IntelliShift::Enter() {
  game_.UpdateColourPresence();
  PlatformGrid& grid = game_.Grid();
  bool intelli = Config().level.intellishift != 0;
  bool bottomHasStones = grid.RowHasStones(grid.Rows() - 1);
  const int32_t started = PushRowsAndBurnEmptyRopes(game_, bottomHasStones, [&](int32_t row) {
    if (!intelli || LastStoneKind(grid, row) != game_.MoveColour()) return false;
    PlaySound("kamen_shift_polosa");
    return true;
  });
  if (started == 0) {
    game_.SetState(game_.Mark());
    return;
  }
  Wait(started);
}

void GS_IntelliShift::OnNotify(int32_t, int32_t, int32_t, int32_t) {
  if (CountDown()) game_.SetState(game_.Mark());
}

void GS_Mark::Enter() {
  game_.UpdateColourPresence();
  PlatformShoot& gun = game_.Gun();
  int32_t colors = Config().level.colors;
  StoneKind current = KeepGunColourValid(gun.CurrentKind(), colors, game_.ColourPresent());
  StoneKind next = KeepGunColourValid(gun.NextKind(), colors, game_.ColourPresent());
  MarkHooks(game_.Grid());
  // A blocker spawn is tried with a chance that grows while none is tried.
  if (std::rand() % blockerCounter_ == 0) {
    SpawnBlocker(game_.Grid());
    blockerCounter_ = 12;
  }
  blockerCounter_ = std::max(1, blockerCounter_ - 1);
  Wait(1);
  gun.GiveStones(current, next);
}

void GS_Mark::OnNotify(int32_t, int32_t, int32_t, int32_t) {
  if (!CountDown()) return;
  // The settled field and the gun's stones are what a saved level continues from.
  TakeSavedGameSnapshot(game_);
  Config().player.levelSession = 1;
  game_.SetState(game_.Selecting());
}
