// The gun's shots: a place (the current stone hangs on a free hook), a swap (the current stone
// changes places with a stone of the field), the click rule that chooses between them, and
// the bonus level's shot.
#include <cmath>
#include <cstdlib>

#include "anim/InstantCommands.h"
#include "anim/LookCommands.h"
#include "anim/MoveCommands.h"
#include "anim/SSC_Dual.h"
#include "anim/SlideShow.h"
#include "config/GameConfig.h"
#include "framework/InputHook.h"
#include "game/field/Bag.h"
#include "game/states/Game.h"
#include "game/field/Geometry.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGrid.h"
#include "game/gun/PlatformShoot.h"
#include "game/field/RandomColour.h"
#include "sound/Sound.h"

namespace {
constexpr int32_t kFlightTicks = 24;
constexpr int32_t kRecoilTicks = 12;
constexpr double kFlightTurn = 4.0 * 3.14159265358979;

template <typename Command>
Command* Timed(Command* command, int32_t ticks) {
  command->SetDuration(ticks);
  return command;
}

// The current stone's flight to the cell: straight there, two turns, shrinking a little.
void QueueFlight(Bag& stone, int32_t x, int32_t y) {
  for (SlideShow* s : {&stone.StoneShow(), &stone.GlowShow(), &stone.IconShow()}) {
    s->AddCommand(new SSC_Dual(Timed(new SSC_MorphTo(x, y), kFlightTicks),
                               Timed(new SSC_RotateFromTo(0.0, kFlightTurn), kFlightTicks),
                               Timed(new SSC_ScaleFromTo(1.0, 0.8), kFlightTicks)));
  }
}

// The next stone steps back out of sight and returns; kind changes in between.
void QueueFadeOut(Bag& stone, int32_t y) {
  for (SlideShow* s : {&stone.StoneShow(), &stone.GlowShow(), &stone.IconShow()})
    s->AddCommand(new SSC_Dual(Timed(new SSC_MorphTo(728, y + 90), kRecoilTicks),
                               Timed(new SSC_Dissapear(), kRecoilTicks)));
}

void QueueFadeIn(Bag& stone, int32_t y) {
  for (SlideShow* s : {&stone.StoneShow(), &stone.GlowShow(), &stone.IconShow()})
    s->AddCommand(new SSC_Dual(Timed(new SSC_MorphTo(750, y + 90), kRecoilTicks),
                               Timed(new SSC_Appear(), kRecoilTicks)));
}
}  // namespace

// Three parts report back: the lock, the current stone and the next stone.
void PlatformShoot::ShootCommon(int32_t targetX, int32_t targetY) {
  const int32_t y = GunY();
  pending_ += 3;
  mode_ = 1;
  lock_->AddCommand(Timed(new SSC_MorphTo(730, y + 96), kRecoilTicks));
  lock_->AddCommand(Timed(new SSC_MorphTo(752, y + 96), kRecoilTicks));
  lock_->AddCommand(new SSC_Msg(kGunShotDone, 0));
  QueueFlight(*current_, targetX, targetY);
  QueueFadeOut(*next_, y);
}

void PlatformShoot::Fire(int32_t targetX, int32_t targetY, int32_t newNextKind) {
  const StoneKind nextKind = next_->Kind();
  const BonusKind nextBonus = next_->Bonus();
  ShootCommon(targetX, targetY);
  current_->ChangeKind(nextKind);
  current_->ChangeBonus(nextBonus);
  current_->NotifyWhenDone(kGunShotDone);
  next_->ChangeKind(newNextKind);
  next_->ChangeBonus(kBonusNone);
  QueueFadeIn(*next_, y_);
  next_->NotifyWhenDone(kGunShotDone);
}

void PlatformShoot::FireAndTake(int32_t targetX, int32_t targetY, int32_t takenKind,
                                int32_t takenBonus) {
  ShootCommon(targetX, targetY);
  current_->ChangeKind(takenKind);
  current_->ChangeBonus(takenBonus);
  current_->NotifyWhenDone(kGunShotDone);
  QueueFadeIn(*next_, y_);
  next_->NotifyWhenDone(kGunShotDone);
}

// The bonus level's shot leaves the gun's mouth; the round in play takes it from there.
void PlatformShoot::FireBonusShot() { game_.ShootGame().FireBonusShot(667, GunY() + 90); }

ClickKind ClassifyClick(Game& game, int32_t cell, int32_t currentKind) {
  PlatformGrid& grid = game.Grid();
  const CellIndex index = CellFromLinear(cell, grid.Rows());
  Platform* platform = grid.At(index);
  if (!platform || platform->Kind() == kEmpty) return kClickNothing;
  if (platform->Kind() == kBlack || grid.Blockers()[static_cast<size_t>(index.column)].standing)
    return kClickRefused;
  if (platform->Kind() == kHook) return kClickPlace;
  if (platform->Ice() || platform->Kind() == currentKind) return kClickRefused;
  return kClickSwap;
}

void HandleCellClick(Game& game, int32_t cell) {
  PlatformShoot& gun = game.Gun();
  const StoneKind kind = gun.CurrentKind();
  const ClickKind click = ClassifyClick(game, cell, kind);
  if (click == kClickRefused) PlaySound("kamen_cannot");
  if (click != kClickPlace && click != kClickSwap) return;

  Platform* platform = game.Grid().At(CellFromLinear(cell, game.Grid().Rows()));
  const CellIndex at = platform->Cell();
  // The flight ends where the platform draws its stone picture.
  const int32_t x = CellCentreX(at.column) + kStonePictureOffsetX;
  const int32_t y = CellCentreY(at.row) + kStonePictureOffsetY;
  game.SetMoveColour(kind);
  platform->SetMoveMark(2);
  game.SetMatchedInChain(false);
  // The state changes first, so that every notification of the move reaches GS_Moving.
  game.Moving().Wait(2);
  game.SetState(game.Moving());
  if (click == kClickPlace) {
    const BonusKind bonus = gun.CurrentBonus();
    game.UpdateColourPresence();
    const StoneKind newNext =
        RandomColour(true, false, Config().level.colors, game.ColourPresent());
    platform->ReceiveBag(kind, bonus);
    gun.Fire(x, y, newNext);
  } else {
    const StoneKind takenKind = platform->Kind();
    const BonusKind takenBonus = platform->Bonus();
    platform->SwapWithGun(667, Mouse().y - 18, kind, gun.CurrentBonus());
    gun.FireAndTake(x, y, takenKind, takenBonus);
  }
  game.LockInput();
  PlaySound(click == kClickPlace ? "kamen_place" : "kamen_swap");
}
