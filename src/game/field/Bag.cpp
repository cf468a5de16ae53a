// Bag: the queued kind and bonus changes, the closing notification, the fade swap and the
// per-frame glow and icon tint of a stone outside the field.
#include "game/field/Bag.h"

#include "anim/InstantCommands.h"
#include "anim/LookCommands.h"
#include "anim/SlideShow.h"
#include "framework/Process.h"
#include "scene/Pictures.h"

namespace {

constexpr int32_t kFadeTicks = 12;
constexpr int32_t kTintFrames = 30;

SlideShow* MakeShow(Actor* owner) {
  auto* show = new SlideShow();
  show->SetParent(owner, 0);
  return show;
}

}  // namespace

Bag::Bag() {
  stone_ = MakeShow(this);
  glow_ = MakeShow(this);
  icon_ = MakeShow(this);
}

// The shows are detached before Kill, so none keeps a parent that is going away.
Bag::~Bag() {
  for (SlideShow* show : {stone_, glow_, icon_}) {
    show->Stop();
    show->SetParent(nullptr, 0);
    show->Kill();
  }
}

// A bag takes up three layers, base to base + 2, with the icon on top.
void Bag::SetLayers(int32_t base) {
  stone_->sprite.SetLayer(base);
  glow_->sprite.SetLayer(base + 1);
  icon_->sprite.SetLayer(base + 2);
}

void Bag::SetPosition(int32_t x, int32_t y) {
  for (SlideShow* show : {stone_, glow_, icon_}) show->sprite.SetPosition(x, y);
}

void Bag::SetScale(float scale) {
  for (SlideShow* show : {stone_, glow_, icon_}) show->sprite.SetScale(scale, scale);
}

void Bag::ApplyKind(StoneKind kind) {
  kind_ = kind;
  // A kind outside 0 to kHook shows no stone picture.
  stone_->sprite.SetPicture(kind >= 0 && kind <= kHook ? PicStoneFlying(kind) : nullptr, 0);
  StoneTint tint = TintOf(kind);
  iconTint_[0] = static_cast<float>(tint.red);
  iconTint_[1] = static_cast<float>(tint.green);
  iconTint_[2] = static_cast<float>(tint.blue);
  tintStep_ = 0;
  tintDirection_ = 1;
  // An empty stone cannot carry a bonus, so the old icon and glow go as well.
  if (kind == kEmpty) ApplyBonus(kBonusNone);
}

// Reads kind_, so a change of both has to apply the kind first.
void Bag::ApplyBonus(BonusKind bonus) {
  bonus_ = kind_ == kEmpty ? kBonusNone : bonus;
  bool shown = bonus_ > kBonusNone && bonus_ < kBonusKindCount;
  icon_->sprite.SetPicture(shown ? PicBonusSmall(bonus_) : nullptr, 0);
  glow_->sprite.SetPicture(shown ? PicBonusSmallGlow(bonus_) : nullptr, 0);
}

void Bag::SetStone(StoneKind kind, BonusKind bonus) {
  ApplyKind(kind);
  ApplyBonus(bonus);
  for (SlideShow* show : {stone_, glow_, icon_}) show->sprite.SetAlpha(255);
}

// Jumps to the end of all queued changes. The queued values are read before the counters are
// zeroed, and with the counters at zero OnNotify ignores a message that still arrives.
void Bag::Settle() {
  for (SlideShow* show : {stone_, glow_, icon_}) {
    show->Stop();
    show->sprite.SetRotation(0.0f);
  }
  const StoneKind kind = pendingKind_ > 0 ? queuedKind_ : kind_;
  const BonusKind bonus = pendingBonus_ > 0 ? queuedBonus_ : bonus_;
  pendingKind_ = pendingBonus_ = pendingNotify_ = 0;
  SetStone(kind, bonus);
}

void Bag::ChangeKind(StoneKind kind) {
  // The current kind may be skipped only while no change is pending; otherwise the request has to
  // replace the queued kind.
  if (kind == kind_ && pendingKind_ == 0) return;
  queuedKind_ = kind;
  // One answer is due from each of the two shows, and the kind changes with the second, when both
  // have worked through their earlier commands. The count is set before the messages are added,
  // since an idle show answers inside AddCommand.
  pendingKind_ = 2;
  stone_->AddCommand(new SSC_Msg(kBagKind, kind));
  icon_->AddCommand(new SSC_Msg(kBagKind, kind));
}

void Bag::ChangeBonus(BonusKind bonus) {
  queuedBonus_ = bonus;
  pendingBonus_ = 2;
  glow_->AddCommand(new SSC_Msg(kBagBonus, bonus));
  icon_->AddCommand(new SSC_Msg(kBagBonus, bonus));
}

// Idle shows would answer inside this call; a one-tick wait keeps the report asynchronous.
void Bag::NotifyWhenDone(int32_t value) {
  notifyValue_ = value;
  // All three shows must answer before the owner hears of it, so the report follows whatever each
  // had queued.
  pendingNotify_ = 3;
  for (SlideShow* show : {stone_, glow_, icon_}) {
    if (show->IsIdle()) show->AddCommand(new SSC_Wait(1));
    show->AddCommand(new SSC_Msg(kBagNotify, value));
  }
}

// Each show queues a fade-out, the kind message and a fade-in, so the picture changes while stone
// and icon are invisible; the fades take 12 + 12 = 24 ticks. For an unchanged kind with nothing
// pending, ChangeKind adds no message and the stone just fades out and in.
void Bag::FadeSwap(StoneKind kind) {
  for (SlideShow* show : {stone_, icon_}) {
    auto* fadeOut = new SSC_Dissapear();
    fadeOut->SetDuration(kFadeTicks);
    show->AddCommand(fadeOut);
  }
  ChangeKind(kind);
  for (SlideShow* show : {stone_, icon_}) {
    auto* fadeIn = new SSC_Appear();
    fadeIn->SetDuration(kFadeTicks);
    show->AddCommand(fadeIn);
  }
}

// The shows' messages arrive here, with the message type in v2 and its value in v3. Each counts
// its counter down, and the one that brings it to zero acts; the test for more than zero comes
// first so that a counter never goes negative.
int32_t Bag::OnNotify(int32_t, int32_t, int32_t v2, int32_t v3) {
  switch (v2) {
    case kBagKind:
      if (pendingKind_ > 0 && --pendingKind_ == 0) {
        BonusKind keep = bonus_;
        ApplyKind(v3);
        ApplyBonus(keep);
      }
      break;
    case kBagBonus:
      if (pendingBonus_ > 0 && --pendingBonus_ == 0) ApplyBonus(v3);
      break;
    case kBagNotify:
      if (pendingNotify_ > 0 && --pendingNotify_ == 0) Notify(1, notifyValue_, 0);
      break;
    default:
      break;
  }
  return 1;
}

// A coloured stone with a bonus pulses its glow and breathes its icon colour.
void Bag::Update() {
  // Leaves the glow and tint as they last were.
  if (kind_ > kBlack || bonus_ == kBonusNone) return;
  // From 128 to 255 at 8.5 a tick takes 15 ticks, the last one clamped.
  glowAlpha_ += 8.5f * static_cast<float>(glowDirection_);
  if (glowAlpha_ >= 255.0f) {
    glowAlpha_ = 255.0f;
    glowDirection_ = -1;
  } else if (glowAlpha_ <= 128.0f) {
    glowAlpha_ = 128.0f;
    glowDirection_ = 1;
  }
  // The pulse steps every tick and is shown on the ambient beat.
  const bool show = AmbientBeat();
  if (show) glow_->sprite.SetAlpha(static_cast<int32_t>(glowAlpha_));
  if (bonus_ == kBonusIce) {
    icon_->sprite.SetColor(255, 255, 255);
    return;
  }
  // ApplyKind starts the step at 0 going up; it turns at 30 and again at 0, so a full cycle takes
  // 60 ticks. It moves before the beat test, so its speed does not depend on the beat.
  tintStep_ += tintDirection_;
  if (tintStep_ >= kTintFrames || tintStep_ <= 0) tintDirection_ = -tintDirection_;
  if (!show) return;
  float k = static_cast<float>(tintStep_) / static_cast<float>(kTintFrames);
  auto channel = [&](int i) {
    float base = iconTint_[i];
    return static_cast<int32_t>(base + (base + 1.0f - base) * k);
  };
  icon_->sprite.SetColor(channel(0), channel(1), channel(2));
}
