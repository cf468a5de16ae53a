// The store: opening, the goods' reports, refreshing what can be bought, and leaving.
#include "progress/StoreScreen.h"

#include "progress/ProgressDump.h"

#include "anim/SlideShow.h"
#include "config/GameConfig.h"
#include "game/hud/Counters.h"
#include "game/states/Game.h"
#include "progress/StoreGoods.h"
#include "progress/StorePanels.h"
#include "scene/Pictures.h"
#include "sound/Sound.h"
#include "ui/Button.h"

namespace {
// Joins the rules of a store visit to the goods on screen. Reports from the goods and buttons
// arrive in OnNotify, which passes them to OnWear, OnBottle, Apply or Cancel. The goods handlers
// ask the StoreVisit for the change, keep its refusal, and call Refresh to bring the goods in line
// with the visit. Purchases reach the player's record only through Apply, and both ways out end in
// Leave, which tells the parent once.
enum : int32_t { kButtonApply = 24, kButtonCancel = 25 };  // menu button pictures
enum : int32_t { kGoodsWear = 3, kGoodsBottle = 4 };
// The offsets let one number name any shown goods: wear items take 100 to 108, bottles 1000 to
// 1008, and 0 is left to mean that nothing is shown.
constexpr int32_t kShownWear = 100;
constexpr int32_t kShownBottle = 1000;

// The record as the store sees it when it opens: bottles that progress has filled open.
const PlayerRecord& OpenedPlayer() {
  // This has to come before the visit copies the bottle levels, or a freshly filled bottle would
  // still look locked. It changes the record itself, so a cancel does not undo it.
  UnlockFilledBottles(Config().player);
  return Config().player;
}

int32_t CoinsAtStart() {
  return GameExists() ? TheGame().Gold().Value() : Config().player.money;
}

// The childId comes back as the first argument of OnNotify when the button reports, so it must be
// one of the kChild values for a click to have an effect.
Button* MakeButton(Actor* parent, int32_t picture, int32_t x, int32_t y, int32_t layer,
                   int32_t childId) {
  auto* b = new Button(PicMenuButton(picture), x, y, layer);
  b->SetParent(parent, childId);
  b->SetPointSound("button_point");
  b->SetClickSound("button_click");
  return b;
}
}  // namespace

StoreScreen::StoreScreen(int32_t layer)
    : visit_(OpenedPlayer(), CoinsAtStart(), StorePrices::From(Config())) {
  // Paired with ClearOpenProgressScreen in the destructor; both calls need the same kind and
  // pointer.
  SetOpenProgressScreen(ProgressScreenKind::kStore, this);
  const int32_t L = layer;
  plate_.SetPicture(Pic("store_plate"), 0);
  plate_.SetLayer(L);
  plate_.SetPosition(0, 0);
  apply_ = MakeButton(this, kButtonApply, 660, 554, L + 2, kChildApply);
  cancel_ = MakeButton(this, kButtonCancel, 24, 553, L + 2, kChildCancel);
  coins_ = new StoreInfoPannel(L, visit_.Coins());
  coins_->SetParent(this, 0);
  bubbles_ = new SlideShowFX();
  bubbles_->SetParent(this, 0);
  bubbles_->sprite.SetLayer(L + 1);
  bubbles_->sprite.LoadFX("fx_bubble.fx");
  bubbles_->sprite.SetPosition(83, 355);
  bubbles_->sprite.SetEmitting(true);
  info_ = new TableStats(L + 2);
  info_->SetParent(this, 0);
  for (int32_t i = 0; i < kWearItems; ++i) {
    auto* slot = new WearSlot(i, visit_.Worn(i), L + 2);
    slot->SetParent(this, kChildWear);
    slots_[static_cast<size_t>(i)] = slot;
  }
  for (int32_t i = 0; i < kStoreBottles; ++i) {
    auto* bottle = new StoreBottle(i, visit_.BottleLevel(i), visit_.Percent(i), L + 2);
    bottle->SetParent(this, kChildBottle);
    bottles_[static_cast<size_t>(i)] = bottle;
  }
  // The goods were built without knowing what the coins can buy; this call sets their buy buttons
  // and usable states for the first time.
  Refresh();
}

StoreScreen::~StoreScreen() {
  ClearOpenProgressScreen(ProgressScreenKind::kStore, this);
  // The constructor made these parts with new and the screen holds raw pointers to them; they are
  // ended through Kill, not delete.
  apply_->Kill();
  cancel_->Kill();
  coins_->Kill();
  bubbles_->Kill();
  info_->Kill();
  for (WearSlot* s : slots_) s->Kill();
  for (StoreBottle* b : bottles_) b->Kill();
}

// Goes through all the goods, not just the changed one, because each payment or refund changes
// what the coins can buy. If a purchase leaves 50 coins, an unworn item priced at 60 becomes
// unusable.
void StoreScreen::Refresh() {
  coins_->Show(visit_.Coins());
  for (int32_t i = 0; i < kStoreBottles; ++i) {
    bottles_[static_cast<size_t>(i)]->SetBuyable(visit_.BottleUsable(i));
  }
  for (int32_t i = 0; i < kWearItems; ++i) {
    WearSlot* slot = slots_[static_cast<size_t>(i)];
    slot->SetWorn(visit_.Worn(i));
    slot->SetUsable(visit_.WearEnabled(i));
  }
}

void StoreScreen::ShowWearInfo(int32_t item) {
  shownGoods_ = item + kShownWear;
  // Level, the two big-bottle flags and the percentage are fillers here, as InfoFor reads them
  // only for bottles.
  info_->Show(InfoFor(kGoodsWear, item, 0, visit_.WearEnabled(item), false, false,
                      visit_.WearPrice(item), 0));
}

void StoreScreen::ShowBottleInfo(int32_t bottle) {
  shownGoods_ = bottle + kShownBottle;
  info_->Show(InfoFor(kGoodsBottle, bottle, visit_.BottleLevel(bottle),
                      visit_.BottleUsable(bottle), IsBigBottle(bottle), visit_.BigBottleOwned(),
                      visit_.NextBottlePrice(bottle), visit_.Percent(bottle)));
}

void StoreScreen::OnWear(int32_t item, int32_t what) {
  if (what == WearSlot::kPutOn) {
    lastRefusal_ = visit_.PutOn(item);
  } else if (what == WearSlot::kTakenOff) {
    lastRefusal_ = visit_.TakeOff(item);
  } else if (what == WearSlot::kEntered) {
    ShowWearInfo(item);
    return;
  } else {
    // Clears the panel only if it still shows this item. If item 4 was entered (104) before item 3
    // reports that the pointer left (103), the info for item 4 stays.
    if (shownGoods_ == item + kShownWear) {
      info_->Clear();
      shownGoods_ = 0;
    }
    return;
  }
  // A refused change puts the slot back as the visit has it.
  if (lastRefusal_ != StoreRefusal::kNone) PlaySound("button_point");
  // Needed after a success too: putting on one item can take off another of its group, and that
  // slot learns of it only here.
  Refresh();
  ShowWearInfo(item);
}

void StoreScreen::OnBottle(int32_t bottle, int32_t what) {
  if (what == StoreBottle::kBuy) {
    lastRefusal_ = visit_.BuyBottle(bottle);
    if (lastRefusal_ == StoreRefusal::kNone) {
      // Only a successful buy changes the level, so a refusal leaves the bottle's look alone.
      bottles_[static_cast<size_t>(bottle)]->SetLevel(visit_.BottleLevel(bottle));
    }
    Refresh();
    // Shown again because the buy moved the bottle on: the panel now needs the next level's price
    // or the look of a full bottle.
    ShowBottleInfo(bottle);
  } else if (what == StoreBottle::kEntered) {
    ShowBottleInfo(bottle);
  } else if (shownGoods_ == bottle + kShownBottle) {
    info_->Clear();
    shownGoods_ = 0;
  }
}

int32_t StoreScreen::OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) {
  // Once the screen is left, late reports are swallowed, so nothing can change the visit after it
  // was stored or dropped.
  if (left_ || IsDead()) return 1;
  switch (childId) {
    case kChildApply:
      if (v2 == kButtonClicked) Apply();
      break;
    case kChildCancel:
      if (v2 == kButtonClicked) Cancel();
      break;
    case kChildWear: OnWear(v1, v2); break;
    // A bottle puts its level in the second value and the action in the third, whereas a slot has
    // the action in the second.
    case kChildBottle: OnBottle(v1, v3); break;
    default: break;
  }
  return 1;
}

void StoreScreen::Apply() {
  if (left_) return;
  GameConfig& config = Config();
  if (GameExists()) {
    // Straight into the counter: coins spent are not coins lost in this level.
    GoldCounter& gold = TheGame().Gold();
    // The counter is moved by the difference, not set: with 120 in the counter and 80 coins left
    // in the visit, it adds -40.
    gold.Counter::Add(visit_.Coins() - gold.Value());
  }
  config.player.money = visit_.Coins();
  visit_.ApplyTo(config.player);
  // Saving comes after both the money and the goods are in the record, so that the two are stored
  // together.
  config.SaveProgress();
  Leave(kApplied);
}

void StoreScreen::Cancel() { Leave(kCancelled); }

void StoreScreen::Leave(int32_t how) {
  if (left_) return;
  // Set before Kill and Notify, so that a call back into the screen from either cannot leave a
  // second time. Notify still uses this object, so Kill must not destroy it on the spot.
  left_ = true;
  Kill();
  Notify(how, 0, 0);
}
