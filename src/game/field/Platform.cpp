// Platform: construction, the per-frame glow and tint, the closing-message handling and the
// simple operations. The moving operations are in PlatformMoves.cpp.
#include "game/field/Platform.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "anim/InstantCommands.h"
#include "anim/LookCommands.h"
#include "anim/SlideShow.h"
#include "framework/Process.h"
#include "game/field/Bag.h"
#include "game/field/FieldAttachment.h"
#include "game/field/PlatformGrid.h"
#include "game/field/PlatformInternal.h"
#include "scene/Pictures.h"

namespace {

SlideShow* MakeShow(Actor* owner, int32_t layer) {
  auto* show = new SlideShow();
  show->SetParent(owner, 0);
  show->sprite.SetLayer(layer);
  return show;
}

// The burst effect's file of a kind, "fx_match3_<kind>.fx".
std::string BurstEffectName(StoneKind kind) {
  char name[32] = {};
  std::snprintf(name, sizeof name, "fx_match3_%d.fx", static_cast<int>(kind));
  return name;
}

// Every stone that comes loads its kind's burst: the names of the usual kinds are made once.
void LoadBurst(FXSprite& sprite, StoneKind kind) {
  static const std::array<std::string, 32> names = [] {
    std::array<std::string, 32> made;
    for (size_t k = 0; k < made.size(); ++k) made[k] = BurstEffectName(static_cast<StoneKind>(k));
    return made;
  }();
  if (kind >= 0 && static_cast<size_t>(kind) < names.size()) {
    sprite.LoadFX(names[static_cast<size_t>(kind)]);
  } else {
    sprite.LoadFX(BurstEffectName(kind));
  }
}

void EndShow(SSC_Complex* show) {
  show->Stop();
  show->SetParent(nullptr, 0);
  show->Kill();
}

}  // namespace

Platform::Platform(PlatformGrid& grid) : grid_(grid) {
  grid_.AddMember(this);
  burst_ = new SlideShowFX();
  burst_->SetParent(this, 0);
  burst_->sprite.SetLayer(kPlatformIconLayer + 1);
  stone_ = MakeShow(this, kPlatformStoneLayer);
  icon_ = MakeShow(this, kPlatformIconLayer);
  glow_ = MakeShow(this, kPlatformGlowLayer);
  icon_->sprite.WakeOnColourChange(this);
  Rest();  // an empty place until its first stone
}

Platform::~Platform() {
  if (gridAlive_) {
    grid_.Unregister(this);
    grid_.RemoveMember(this);
  }
  icon_->sprite.WakeOnColourChange(nullptr);
  EndShow(burst_);
  EndShow(stone_);
  EndShow(icon_);
  EndShow(glow_);
}

Sprite& Platform::StoneSprite() { return stone_->sprite; }

// Glow pulse between 128 and 255 and the icon's tint, for a platform that holds a stone.
// Once the icon has its tint and no glow pulses, further updates would change nothing: the
// platform dozes until the kind, the bonus, the pulse or the icon's colour changes.
void Platform::Update() {
  if (kind_ == kEmpty) {
    DozeAsItIs();
    return;
  }
  StoneTint tint = bonus_ == kBonusIce ? StoneTint{} : tint_;
  icon_->sprite.SetColor(tint.red, tint.green, tint.blue);
  if (!pulsing_ || bonus_ == kBonusNone) {
    DozeAsItIs();
    return;
  }
  glowAlpha_ += 8.5f * static_cast<float>(glowStep_);
  if (glowAlpha_ >= 255.0f) {
    glowAlpha_ = 255.0f;
    glowStep_ = -1;
  } else if (glowAlpha_ <= 128.0f) {
    glowAlpha_ = 128.0f;
    glowStep_ = 1;
  }
  // The pulse steps every tick and is shown on the ambient beat.
  if (AmbientBeat()) glow_->sprite.SetAlpha(static_cast<int32_t>(glowAlpha_));
}

void Platform::DozeAsItIs() {
  dozedKind_ = kind_;
  dozedBonus_ = bonus_;
  dozedPulsing_ = pulsing_;
  Doze(burst_);  // made just after this platform: the place among the resting is next to it
}

// Slide shows hand on (0, message, value); their own "queue done" reports carry 0.
int32_t Platform::OnNotify(int32_t, int32_t, int32_t v2, int32_t) {
  // Once the field is gone (the game screen was left mid-animation) nothing is reported.
  if (!gridAlive_) return 1;
  if (v2 == 0 || pending_ <= 0) return 1;
  if (--pending_ > 0) return 1;
  int32_t linear = cell_.Linear();
  HandleMessage(v2);
  // A destroyed platform still reports; its parent must not touch it afterwards.
  Notify(v2, linear, 0);
  return 1;
}

void Platform::HandleMessage(int32_t message) {
  OriginScope scope(overrideX_, overrideY_);
  switch (message) {
    case kPlatformRegister:
      grid_.Register(this, cell_);
      pulsing_ = true;
      Reconsider();
      break;
    case kPlatformDestroy:
      pulsing_ = false;
      grid_.Unregister(this);
      Kill();
      break;
    case kPlatformReplace:
      PlaceSprites();
      break;
    case kPlatformResetFx:
      burst_->sprite.ClearEffect();
      ShowPictures(true, true);
      break;
    case kPlatformReload:
      ShowPictures(true, true);
      PlaceSprites();
      if (Bag* bag = grid_.FlyingBag()) bag->SetStone(kEmpty, kBonusNone);
      break;
    default:
      break;
  }
}

void Platform::ApplyKind(StoneKind kind) {
  kind_ = kind;
  tint_ = TintOf(kind);
  Reconsider();
  burst_->sprite.ClearEffect();
  if (kind == kEmpty) return;
  LoadBurst(burst_->sprite, kind);
  burst_->sprite.SetEmitting(false);
}

void Platform::SetBonus(BonusKind bonus) {
  bonus_ = kind_ == kEmpty ? kBonusNone : bonus;
  Reconsider();
  ShowPictures(false, true);
}

// Sets the pictures of the current kind and bonus at once (full alpha for the stone).
void Platform::ShowPictures(bool stone, bool bonus) {
  if (stone) {
    stone_->sprite.SetPicture(kind_ == kEmpty ? nullptr : PicStonePodves(kind_), 0);
    stone_->sprite.SetAlpha(255);
  }
  if (bonus) {
    bool shown = bonus_ > kBonusNone && bonus_ < kBonusKindCount && kind_ != kEmpty;
    icon_->sprite.SetPicture(shown ? PicBonusSmall(bonus_) : nullptr, 0);
    glow_->sprite.SetPicture(shown ? PicBonusSmallGlow(bonus_) : nullptr, 0);
    icon_->sprite.SetAlpha(255);
  }
}

void Platform::PlaceSprites() {
  int32_t x = StonePictureX(cell_.column);
  int32_t y = StonePictureY(cell_.row);
  stone_->sprite.SetPosition(x, y);
  icon_->sprite.SetPosition(x, y);
  glow_->sprite.SetPosition(x, y);
  burst_->sprite.SetPosition(x - kStonePictureOffsetX, y - kStonePictureOffsetY);
}

// The closing message goes behind whatever each show plays. A show with nothing queued gets
// a one-tick wait first, so that the notification never arrives inside the operation.
void Platform::QueueClosing(PlatformMessage message) {
  pending_ = 3;
  for (SlideShow* show : {stone_, icon_, glow_}) {
    if (show->IsIdle()) show->AddCommand(new SSC_Wait(1));
    show->AddCommand(new SSC_Msg(message, 0));
  }
}

void Platform::MoveAttachments(int32_t rows, int32_t columns) {
  if (basket_ && !basketTail_) basket_->MoveByCells(rows, columns);
  if (ice_) ice_->MoveByCells(rows, columns);
}

void Platform::SetStone(CellIndex cell, StoneKind kind, BonusKind bonus) {
  OriginScope scope(overrideX_, overrideY_);
  cell_ = cell;
  ApplyKind(kind);
  bonus_ = kind == kEmpty ? kBonusNone : bonus;
  Reconsider();
  PlaceSprites();
  if (kind == kEmpty) {
    ShowPictures(true, true);
  } else {
    QueueAppear(*stone_, PicStonePodves(kind));
    bool hasBonus = bonus_ > kBonusNone && bonus_ < kBonusKindCount;
    QueueAppear(*icon_, hasBonus ? PicBonusSmall(bonus_) : nullptr);
    QueueAppear(*glow_, hasBonus ? PicBonusSmallGlow(bonus_) : nullptr);
  }
  QueueClosing(kPlatformRegister);
}

void Platform::SetKind(StoneKind kind) {
  ApplyKind(kind);
  if (kind == kEmpty || kind == kHook) bonus_ = kBonusNone;
  Reconsider();
  ShowPictures(true, true);
}

void Platform::ClearLinks() {
  grid_.Unregister(this);
  if (basket_ && !basketTail_) DetachEverywhere(grid_, grid_.baskets, basket_);
  if (ice_) DetachEverywhere(grid_, grid_.ices, ice_);
  basket_ = nullptr;
  basketTail_ = false;
  ice_ = nullptr;
}

void Platform::LiftEmpty(int32_t n) {
  OriginScope scope(overrideX_, overrideY_);
  cell_ = CellIndex(cell_.row - n, cell_.column, cell_.rows);
  grid_.Register(this, cell_);
  PlaceSprites();
}
