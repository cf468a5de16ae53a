// The wear slots, the bottles and the bottles' smoke.
#include "progress/StoreGoods.h"

#include <cstdlib>

#include "anim/InstantCommands.h"
#include "anim/LookCommands.h"
#include "anim/SSC_Dual.h"
#include "anim/SlideShow.h"
#include "framework/Files.h"
#include "framework/HitRegions.h"
#include "progress/StoreVisit.h"
#include "scene/PckResource.h"
#include "scene/Pictures.h"
#include "ui/Button.h"

namespace {
constexpr int32_t kWornFrame = 2;
constexpr uint32_t kGlassMask = 1030;  // enter, leave; stops the regions below
constexpr int32_t kButtonBuy = 26;     // menu button picture "s_buy"
constexpr int32_t kCycleDone = 1;
constexpr float kTurn = 6.2831853f;
constexpr int32_t kBottleSmall1 = 0, kBottleSmall2 = 1, kBottleBig2 = 3, kWaterBig = 21;
constexpr int32_t kSmokeLocked = 6, kSmokeEmpty = 7, kSmokeFilled = 8;  // small; big + 3

struct WearPlace {
  int32_t x, y;
};
// Top-left corners, three to a row, indexed directly by item, so an item must lie in 0 to
// kWearItems - 1.
constexpr WearPlace kWearPlaces[kWearItems] = {{119, 91},  {204, 91},  {284, 102},
                                               {120, 172}, {204, 163}, {289, 166},
                                               {120, 243}, {204, 243}, {288, 243}};

// A puff's picture turned and scaled about its middle.
void Look(SlideShow& puff, PckResource* picture, int32_t alpha) {
  puff.sprite.SetPicture(picture, 0);
  // The pivot is taken after the picture is set, since the pictures may differ in size.
  puff.sprite.CentrePivot();
  puff.sprite.SetAlpha(alpha);
}

template <typename Command>
Command* Lasting(Command* c, int32_t ticks) {
  c->SetDuration(ticks);
  return c;
}
}  // namespace

// ---- WearSlot -------------------------------------------------------------------------

WearSlot::WearSlot(int32_t item, bool worn, int32_t layer)
    : show_(new SlideShow()), item_(item), worn_(worn) {
  show_->SetParent(this, 0);
  const WearPlace p = kWearPlaces[item];
  // Set before the glow is placed, because the centring below reads this picture's size. A 100
  // pixel wide item at 119 with a 140 pixel glow puts the glow at 99.
  show_->sprite.SetPicture(PicStoreWear(item), worn ? kWornFrame : 0);
  show_->sprite.SetPosition(p.x, p.y);
  glow_.SetPicture(Pic("store_glow"), 0);
  glow_.SetLayer(layer);
  // The glow sits behind the middle of the item.
  glow_.SetPosition(p.x + show_->sprite.GetWidth() / 2 - glow_.GetWidth() / 2,
                    p.y + show_->sprite.GetHeight() / 2 - glow_.GetHeight() / 2);
  glow_.SetVisible(false);
  SetPointSound("button_point");
  SetClickSound("button_click");
  Place(layer + 1);
}

WearSlot::~WearSlot() {
  show_->sprite.UnbindMouse();
  show_->Kill();
}

Sprite* WearSlot::GetSprite() { return &show_->sprite; }

// The slot's look is its worn frame; hovering lights the glow instead.
void WearSlot::ShowLook(int32_t) {}

// A click is a press and a release with the pointer on the slot; leaving in between cancels it.
// over_ is tracked while the slot is disabled too, so that SetUsable can light the glow at once.
int32_t WearSlot::OnMouse(int32_t event, int32_t) {
  if (IsDead()) return 1;
  switch (event) {
    case kEventEnter:
      over_ = true;
      if (enabled_) {
        glow_.SetVisible(true);
        Notify(item_, kEntered, 0);
      }
      break;
    case kEventLeave:
      over_ = false;
      pressed_ = false;
      glow_.SetVisible(false);
      // Sent even when the slot is disabled, so the parent may hear kLeft without a kEntered
      // before it.
      Notify(item_, kLeft, 0);
      break;
    case kEventLeftDown: pressed_ = true; break;
    case kEventLeftUp:
      if (enabled_ && pressed_ && over_) {
        SetWorn(!worn_);
        PlayClickSound();
        Notify(item_, worn_ ? kPutOn : kTakenOff, 0);
      }
      pressed_ = false;
      break;
    default: break;
  }
  return 1;
}

void WearSlot::SetWorn(bool worn) {
  worn_ = worn;
  show_->sprite.SetPicture(PicStoreWear(item_), worn ? kWornFrame : 0);
}

void WearSlot::SetUsable(bool usable) {
  enabled_ = usable;
  glow_.SetVisible(usable && over_);
}

// ---- StoreBottleEffect ----------------------------------------------------------------

StoreBottleEffect::StoreBottleEffect(bool big, int32_t x, int32_t y, int32_t layer) : big_(big) {
  for (size_t i = 0; i < puffs_.size(); ++i) {
    auto* puff = new SlideShow();
    puff->SetParent(this, static_cast<int32_t>(i));
    puff->sprite.SetLayer(layer);
    puff->sprite.SetPosition(x, y);
    puff->sprite.SetScaleAboutCentre(true);
    puffs_[i] = puff;
  }
}

StoreBottleEffect::~StoreBottleEffect() {
  for (SlideShow* p : puffs_) p->Kill();
}

// Messages of an older run may still arrive after Stop. Each carries the number of its generation,
// so with generation_ raised from 3 to 4 a late 3 is not counted.
void StoreBottleEffect::Restart(int32_t level) {
  level_ = level;
  generation_ += 1;
  for (SlideShow* p : puffs_) p->Stop();
  QueueCycle();
}

void StoreBottleEffect::SetAlpha(int32_t alpha) {
  for (SlideShow* p : puffs_) p->sprite.SetAlpha(alpha);
}

void StoreBottleEffect::QueueCycle() {
  // Big bottles use pictures three further on: empty is 7 for a small one and 10 for a big one.
  const int32_t base = big_ ? 3 : 0;
  // Counts the puffs still busy; OnNotify starts the next cycle at zero, so the puffs begin each
  // cycle together although their lengths can differ.
  pending_ = static_cast<int32_t>(puffs_.size());
  for (size_t i = 0; i < puffs_.size(); ++i) {
    SlideShow* p = puffs_[i];
    p->sprite.SetRotation(0.0f);
    p->sprite.SetScale(1.0f, 1.0f);
    if (level_ < 0) {
      // Locked: two puffs breathe in and out.
      const int32_t picture = base + (i == 0 ? kSmokeLocked : kSmokeFilled);
      // Drawn for each puff, 20 to 24 ticks a step, so three steps last 60 to 72.
      const int32_t ticks = 20 + std::rand() % 5;
      Look(*p, PicBottle(picture), 255);
      p->AddCommand(Lasting(new SSC_ScaleFromTo(1.0, 0.95), ticks));
      p->AddCommand(Lasting(new SSC_ScaleFromTo(0.95, 0.75), ticks));
      p->AddCommand(Lasting(new SSC_ScaleFromTo(0.75, 1.0), ticks));
    } else if (level_ == 0) {
      // Empty: the swirl turns, the two layers in opposite directions.
      const float turn = i == 0 ? kTurn : -kTurn;
      Look(*p, PicBottle(base + kSmokeEmpty), i == 0 ? 255 : 150);
      p->AddCommand(Lasting(new SSC_RotateFromTo(0.0, turn), 160));
    } else {
      // Filled: a puff rises and fades after a short random delay.
      Look(*p, PicBottle(base + kSmokeFilled), 255);
      // The delay is 1 to 10 ticks and the two halves take 40, so a cycle lasts 41 to 50. The
      // second half starts at the scale and alpha where the first ended.
      p->AddCommand(new SSC_Wait(1 + std::rand() % 10));
      auto* shrink = Lasting(new SSC_ScaleFromTo(1.0, 0.9), 20);
      auto* fade = Lasting(new SSC_AlphaFromTo(255, 128), 20);
      p->AddCommand(new SSC_Dual(shrink, fade));
      auto* shrink2 = Lasting(new SSC_ScaleFromTo(0.9, 0.8), 20);
      auto* fade2 = Lasting(new SSC_AlphaFromTo(128, 0), 20);
      p->AddCommand(new SSC_Dual(shrink2, fade2));
    }
    p->AddCommand(new SSC_Msg(kCycleDone, generation_));
  }
}

int32_t StoreBottleEffect::OnNotify(int32_t, int32_t, int32_t v2, int32_t v3) {
  if (v2 != kCycleDone || v3 != generation_) return 1;
  pending_ -= 1;
  if (pending_ == 0) QueueCycle();
  return 1;
}

// ---- StoreBottle ----------------------------------------------------------------------

int32_t StoreBottle::Y(int32_t bottle) { return IsBigBottle(bottle) ? 395 : 444; }

// Layers from back to front: cover, water, smoke, glass, then emblem and percent, and the buy
// button on top, ten above the base.
StoreBottle::StoreBottle(int32_t bottle, int32_t level, int32_t percent, int32_t layer)
    : bottle_(bottle), level_(level), big_(IsBigBottle(bottle)) {
  const int32_t x = X(bottle), y = Y(bottle);
  cover_.SetPicture(PicBottle(big_ ? kBottleBig2 : kBottleSmall1), 0);
  cover_.SetLayer(layer);
  cover_.SetPosition(x, y);
  water_ = new SlideShow();
  water_->SetParent(this, 1);
  water_->sprite.SetLayer(layer + 1);
  water_->sprite.SetPosition(x, y);
  smoke_ = new StoreBottleEffect(big_, x + 20, y - 30, layer + 2);
  smoke_->SetParent(this, 2);
  glass_.SetPicture(PicBottle(big_ ? kBottleBig2 : kBottleSmall2), 0);
  glass_.SetLayer(layer + 8);
  glass_.SetPosition(x, y);
  glass_.BindMouse(kGlassMask, this, 0);
  // A big bottle's Y is 49 smaller than a small one's. The emblem moves down by 49 / 4 = 12 and
  // the percent text by 24, so the text is at 395 + 56 + 24 = 475 instead of 500.
  const int32_t extra = big_ ? 49 : 0;
  emblem_.SetPicture(Pic(std::string("bags//") + kBonusMarkNames[BonusStatusSlot(bottle)]), 0);
  emblem_.SetLayer(layer + 9);
  emblem_.SetPosition(x + cover_.GetWidth() / 2 - emblem_.GetWidth() / 2,
                      y + cover_.GetHeight() / 2 + extra / 4 - emblem_.GetHeight() / 2);
  percent_.SetFont(PicFont("font1"));
  percent_.SetAlignment(kAlignCentre);
  percent_.SetLayer(layer + 9);
  percent_.SetPosition(x + 43, y + 56 + extra / 2);
  percent_.SetText(FormatText("%2d%%", percent));
  buy_ = new Button(PicMenuButton(kButtonBuy), x + 17, y + 3, layer + 10);
  buy_->SetParent(this, 3);
  buy_->SetPointSound("button_point");
  buy_->SetClickSound("button_click");
  // SetLevel would return at once for the level already stored, so the first look is set up
  // directly.
  ShowContents();
  smoke_->Restart(level_);
  SetBuyable(false);
}

StoreBottle::~StoreBottle() {
  glass_.UnbindMouse();
  water_->Kill();
  smoke_->Kill();
  buy_->Kill();
}

// A negative level is locked and shows the percent text; 0 is unlocked and empty, with the emblem
// alone; from 1 up water is added.
void StoreBottle::ShowContents() {
  const bool locked = level_ < 0;
  emblem_.SetVisible(!locked);
  percent_.SetVisible(locked);
  if (level_ >= 1) {
    // Small level 1 uses picture 12 and higher levels the next ones up to kSmallBottleTop; a big
    // bottle has one water picture for any level.
    const int32_t picture = big_ ? kWaterBig : std::clamp(level_, 1, kSmallBottleTop) + 11;
    water_->sprite.SetPicture(PicBottle(picture), 0);
    water_->sprite.SetVisible(true);
  } else {
    water_->sprite.SetVisible(false);
  }
}

void StoreBottle::SetLevel(int32_t level) {
  // Without this check an unchanged level would fade the water in again and restart the smoke.
  if (level == level_) return;
  level_ = level;
  ShowContents();
  water_->sprite.SetAlpha(0);
  water_->AddCommand(Lasting(new SSC_Appear(), 20));
  smoke_->Restart(level_);
}

void StoreBottle::SetBuyable(bool buyable) {
  buyable_ = buyable;
  buy_->GetSprite()->SetVisible(buyable);
  buy_->SetEnabled(buyable);
}

// Here the kind of event is the third value and the level the second, unlike WearSlot, which sends
// the kind second.
int32_t StoreBottle::OnMouse(int32_t event, int32_t) {
  if (IsDead()) return 1;
  if (event == static_cast<int32_t>(kEventEnter)) Notify(bottle_, level_, kEntered);
  if (event == static_cast<int32_t>(kEventLeave)) Notify(bottle_, level_, kLeft);
  return 1;
}

int32_t StoreBottle::OnNotify(int32_t childId, int32_t, int32_t v2, int32_t) {
  // Child 3 is the buy button. This only asks the parent; the level changes when SetLevel is
  // called.
  if (childId == 3 && v2 == kButtonClicked && buyable_) Notify(bottle_, level_, kBuy);
  return 1;
}

PckSprite& StoreBottle::Water() { return water_->sprite; }
