// Platform: the operations that move a stone, bring a new one, burst it or send it away.
#include <cmath>

#include "game/field/Bag.h"
#include "game/field/PlatformInternal.h"
#include "scene/Pictures.h"

namespace {
// ReceiveBag holds its hook for this same 24 ticks, the length of the gun's stone flight, so
// changing one means changing the other.
constexpr int32_t kShiftTicks = 24;
constexpr int32_t kMoveLeftTicks = 12;
constexpr int32_t kDropTicks = 12;
}  // namespace

// The cell changes at once and the pictures catch up over 24 ticks; the closing is queued behind
// the slides.
void Platform::ShiftRight() {
  OriginScope scope(overrideX_, overrideY_);
  // Unregister runs while cell_ still holds the old cell, so it must stay ahead of the assignment
  // below.
  grid_.Unregister(this);
  MoveAttachments(0, 1);
  // Past the last column the platform wraps to the start of the next row: from the last column of
  // row 3 it goes to row 4, column 0.
  if (cell_.column >= kFieldColumns - 1) {
    cell_ = CellIndex(cell_.row + 1, 0, cell_.rows);
  } else {
    cell_ = CellIndex(cell_.row, cell_.column + 1, cell_.rows);
  }
  // Only a bare stone or hook sways; with ice or a basket attached the slide is straight.
  bool swing = kind_ != kEmpty && !basket_ && !ice_;
  for (SlideShow* show : {stone_, icon_, glow_}) {
    QueueSlide(*show, StonePictureX(cell_.column), StonePictureY(cell_.row), kShiftTicks, swing,
               -1);
  }
  QueueClosing(kPlatformRegister);
}

// The slide takes 12 ticks whatever n is, so a longer move looks faster. Nothing here wraps to
// another row, so n is expected to be at most the current column.
void Platform::MoveLeft(int32_t n) {
  OriginScope scope(overrideX_, overrideY_);
  grid_.Unregister(this);
  MoveAttachments(0, -n);
  cell_ = CellIndex(cell_.row, cell_.column - n, cell_.rows);
  bool swing = kind_ != kEmpty && !basket_ && !ice_;
  for (SlideShow* show : {stone_, icon_, glow_}) {
    QueueSlide(*show, StonePictureX(cell_.column), StonePictureY(cell_.row), kMoveLeftTicks,
               swing, 1);
  }
  QueueClosing(kPlatformRegister);
}

// Unlike the sideways moves, this registers the new cell immediately, before any picture moves,
// and closes with kPlatformReplace. With n = 2 a platform in row 3 is registered in row 5 while
// its pictures are still dropping.
void Platform::DropDown(int32_t n) {
  OriginScope scope(overrideX_, overrideY_);
  MoveAttachments(n, 0);
  cell_ = CellIndex(cell_.row + n, cell_.column, cell_.rows);
  grid_.Register(this, cell_);
  for (SlideShow* show : {stone_, icon_, glow_}) {
    show->AddCommand(WithDuration(
        new SSC_SpeedDownTo(StonePictureX(cell_.column), StonePictureY(cell_.row)), kDropTicks));
  }
  QueueClosing(kPlatformReplace);
}

void Platform::EnterFromLeft(CellIndex cell, StoneKind kind, BonusKind bonus) {
  OriginScope scope(overrideX_, overrideY_);
  cell_ = cell;
  ApplyKind(kind);
  // An empty platform carries no bonus, so one passed along with kEmpty is dropped.
  bonus_ = kind == kEmpty ? kBonusNone : bonus;
  Reconsider();
  int32_t startX = StonePictureX(cell.column - 2);
  int32_t y = StonePictureY(cell.row);
  ShowPictures(true, true);
  for (SlideShow* show : {stone_, icon_, glow_}) {
    // The jump is queued ahead of the slide, which therefore starts two columns to the left; for
    // column 0 that is the position of column -2.
    show->AddCommand(new SSC_Move(startX, y));
    QueueSlide(*show, StonePictureX(cell.column), y, kShiftTicks, kind != kEmpty, -1);
  }
  QueueClosing(kPlatformRegister);
}

// Kind and bonus change immediately, while the queue keeps a hook on screen until the flying stone
// is due.
void Platform::ReceiveBag(StoneKind kind, BonusKind bonus) {
  grid_.Unregister(this);
  ApplyKind(kind);
  bonus_ = bonus;
  Reconsider();
  // Values outside the real bonus kinds never reach the picture lookups; they give a null picture,
  // which clears the sprite.
  bool hasBonus = bonus > kBonusNone && bonus < kBonusKindCount;
  bool still = basket_ || ice_;
  stone_->AddCommand(new SSC_SetPck(PicStonePodves(kHook), 0));
  stone_->AddCommand(new SSC_SetAlpha(255));
  if (still) {
    stone_->AddCommand(WithDuration(new SSC_Wait(1), 1));
  } else {
    stone_->AddCommand(
        WithDuration(new SSC_Pokachivanie(1, kSwingAngle, 0.0f), kShiftTicks));
  }
  stone_->AddCommand(new SSC_SetPck(kind == kEmpty ? nullptr : PicStonePodves(kind), 0));
  icon_->AddCommand(new SSC_SetPck(hasBonus ? PicBonusSmall(bonus) : nullptr, 0));
  icon_->AddCommand(new SSC_SetAlpha(255));
  glow_->AddCommand(new SSC_SetPck(hasBonus ? PicBonusSmallGlow(bonus) : nullptr, 0));
  QueueClosing(kPlatformRegister);
}

// The old stone goes to the flying bag, if there is one, and the new stone takes over the
// platform's state at once.
void Platform::SwapWithGun(int32_t sourceX, int32_t sourceY, StoneKind kind, BonusKind bonus) {
  OriginScope scope(overrideX_, overrideY_);
  int32_t x = StonePictureX(cell_.column);
  int32_t y = StonePictureY(cell_.row);
  if (Bag* bag = grid_.FlyingBag()) {
    // The bag must copy the old kind and bonus before they are replaced below.
    bag->SetStone(kind_, bonus_);
    bag->SetPosition(x, y);
    for (SlideShow* show : {&bag->StoneShow(), &bag->GlowShow(), &bag->IconShow()}) {
      show->AddCommand(WithDuration(new SSC_SinusMorphTo(sourceX, sourceY), kShiftTicks));
    }
  }
  ApplyKind(kind);
  bonus_ = bonus;
  Reconsider();
  // These are cleared directly instead of through the queue, so the old bonus vanishes as soon as
  // the swap begins.
  icon_->sprite.SetPicture(nullptr, 0);
  glow_->sprite.SetPicture(nullptr, 0);
  stone_->AddCommand(new SSC_SetPck(PicStonePodves(kHook), 0));
  stone_->AddCommand(new SSC_SetAlpha(255));
  // The bare hook shows for 12 ticks, then the new stone appears and sways for 24.
  stone_->AddCommand(WithDuration(new SSC_Wait(kAppearTicks), kAppearTicks));
  stone_->AddCommand(new SSC_SetPck(kind == kEmpty ? nullptr : PicStonePodves(kind), 0));
  stone_->AddCommand(WithDuration(new SSC_Pokachivanie(1, kSwingAngle, 0.0f), kShiftTicks));
  QueueClosing(kPlatformReload);
}

// The stone and its bonus fade while the kind's burst effect plays; the platform is Empty
// from now on. The bonus's own effect is applied by the match rule before this is called.
void Platform::Explode() {
  // The state is emptied before the fade, so Kind() already answers kEmpty during the 20 ticks in
  // which the old pictures are still visible.
  kind_ = kEmpty;
  bonus_ = kBonusNone;
  tint_ = StoneTint{};
  pulsing_ = false;
  // Subtracting the offsets undoes what the picture helpers add, which puts the burst at the cell
  // centre.
  burst_->sprite.SetPosition(StonePictureX(cell_.column) - kStonePictureOffsetX,
                             StonePictureY(cell_.row) - kStonePictureOffsetY);
  burst_->sprite.SetEmitting(true);
  for (SlideShow* show : {stone_, icon_, glow_}) {
    show->AddCommand(WithDuration(new SSC_Dissapear(), kBurstTicks));
    show->AddCommand(new SSC_SetPck(nullptr, 0));
  }
  QueueClosing(kPlatformResetFx);
}

void Platform::FlyAway() {
  OriginScope scope(overrideX_, overrideY_);
  grid_.Unregister(this);
  // The target lies 16 columns to the right, so a stone in column 3 heads for column 19. It is
  // worked out before cell_ is reset below.
  int32_t targetX = StonePictureX(cell_.column + 16);
  int32_t y = StonePictureY(cell_.row);
  // An empty platform has nothing to show flying, so it goes straight to the closing.
  if (kind_ != kEmpty) {
    stone_->sprite.SetLayer(kFlyingStoneLayer);
    glow_->sprite.SetLayer(kFlyingStoneLayer + 1);
    icon_->sprite.SetLayer(kFlyingStoneLayer + 2);
    for (SlideShow* show : {stone_, icon_, glow_}) {
      auto* sway = WithDuration(new SSC_Pokachivanie(-1, kSwingAngle, 0.0f), kShiftTicks);
      auto* move = WithDuration(new SSC_SpeedUpTo(targetX, y), kShiftTicks);
      show->AddCommand(new SSC_Dual(move, sway));
    }
  }
  cell_ = CellIndex(-1, -1, cell_.rows);
  QueueClosing(kPlatformDestroy);
}
