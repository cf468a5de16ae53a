// The store: nine wear items for the bird (three groups of three, one worn per group), six
// small bottles of nine levels and three big bottles of which one can be owned, a coins
// panel and an info panel. Purchases change only the visit's own copies; the apply button
// stores them in the player's record (and the users file), the cancel button throws them
// away. Closing the program mid-visit is therefore a cancel.
//
// Construct it with the base layer (500 from the game, 620 over the magpie's screen) and
// make it a child of its opener. The coins are the game's coin counter when a Game exists,
// else the player's. On apply or cancel it tells its parent once, value 1 for apply and 2
// for cancel, and removes itself; the opener then redraws the bird's worn items
// (PlatformShoot::RereadWornItems) and enables the super bonus as the bottles allow.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "framework/Actor.h"
#include "progress/StoreVisit.h"
#include "scene/Sprite.h"
#include "scene/Pictures.h"

class Button;
class SlideShowFX;
class StoreBottle;
class StoreInfoPannel;
class TableStats;
class WearSlot;

class StoreScreen : public Actor {
 public:
  enum : int32_t { kApplied = 1, kCancelled = 2 };
  enum : int32_t { kChildApply = 1, kChildCancel = 2, kChildWear = 3, kChildBottle = 4 };

  explicit StoreScreen(int32_t layer);
  ~StoreScreen() override;

  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  // The two ways out, as the buttons take them.
  void Apply();
  void Cancel();

  // The refusal of the last purchase or wear change asked for (kNone when it went through).
  StoreRefusal LastRefusal() const { return lastRefusal_; }
  // The shown goods: none 0, wear item + 100, bottle + 1000.
  int32_t ShownGoods() const { return shownGoods_; }
  const StoreVisit& Visit() const { return visit_; }
  WearSlot& Slot(int32_t i) { return *slots_[static_cast<size_t>(i)]; }
  StoreBottle& Bottle(int32_t i) { return *bottles_[static_cast<size_t>(i)]; }
  StoreInfoPannel& CoinsPanel() { return *coins_; }
  TableStats& Info() { return *info_; }
  Button& ApplyButton() { return *apply_; }
  Button& CancelButton() { return *cancel_; }

 private:
  // Held first, let go last: the sprites below show these pictures.
  HeldPicture plateHold_{"store_plate"};
  void Refresh();
  void ShowWearInfo(int32_t item);
  void ShowBottleInfo(int32_t bottle);
  void OnWear(int32_t item, int32_t what);
  void OnBottle(int32_t bottle, int32_t what);
  void Leave(int32_t how);

  StoreVisit visit_;
  PckSprite plate_;
  Button* apply_ = nullptr;
  Button* cancel_ = nullptr;
  StoreInfoPannel* coins_ = nullptr;
  SlideShowFX* bubbles_ = nullptr;
  TableStats* info_ = nullptr;
  std::array<WearSlot*, kWearItems> slots_{};
  std::array<StoreBottle*, kStoreBottles> bottles_{};
  int32_t shownGoods_ = 0;
  StoreRefusal lastRefusal_ = StoreRefusal::kNone;
  bool left_ = false;
};
