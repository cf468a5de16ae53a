// One store visit's rules: prices, what can be bought, wearing, bottles, and apply.
#include "progress/StoreVisit.h"

#include <algorithm>

#include "config/GameConfig.h"

// Holds the rules for money, wear and bottles during one store visit. The prices are read from the
// config once, and the constructor copies the player's record into the visit, bringing bad values
// into range. PutOn, TakeOff and BuyBottle then change only these copies, and ApplyTo writes the
// result back. UnlockFilledBottles works on the record itself and has to run before the visit is
// built for its result to be seen.
StorePrices StorePrices::From(const GameConfig& config) {
  StorePrices p;
  for (int32_t b = 0; b < kSmallBottles; ++b) {
    for (int32_t l = 0; l < kSmallBottleTop; ++l) {
      p.small[static_cast<size_t>(b)][static_cast<size_t>(l)] = config.SmallBottlePrice(b, l);
    }
  }
  for (int32_t b = 0; b < 3; ++b) p.big[static_cast<size_t>(b)] = config.BigBottlePrice(b);
  p.wear = config.wearPrices;
  return p;
}

void UnlockFilledBottles(PlayerRecord& player) {
  for (int32_t b = 0; b < kStoreBottles; ++b) {
    int32_t& level = player.bonusStatus[static_cast<size_t>(BonusStatusSlot(b))];
    // The test for -1 makes a second call harmless and protects bought levels: a bottle at level 4
    // with 100 percent stays at 4.
    if (level == -1 && player.bottlePercents[static_cast<size_t>(b)] == 100) level = 0;
  }
}

StoreVisit::StoreVisit(const PlayerRecord& player, int32_t coins, const StorePrices& prices)
    : prices_(prices), coins_(std::max(0, coins)) {
  for (int32_t group = 0; group < kWearGroups; ++group) {
    const int32_t item = player.wornItems[static_cast<size_t>(group)];
    // Only an item of the group's own three counts as worn there.
    if (item >= 0 && item < kWearItems && WearGroup(item) == group) {
      worn_[static_cast<size_t>(item)] = true;
    }
  }
  for (int32_t b = 0; b < kStoreBottles; ++b) {
    // A big bottle is either bought or not, so its level stops at 1; a stored 5 is read as 1.
    const int32_t top = IsBigBottle(b) ? 1 : kSmallBottleTop;
    levels_[static_cast<size_t>(b)] =
        std::clamp(player.bonusStatus[static_cast<size_t>(BonusStatusSlot(b))], -1, top);
    percents_[static_cast<size_t>(b)] =
        std::clamp(player.bottlePercents[static_cast<size_t>(b)], 0, 100);
    if (IsBigBottle(b) && levels_[static_cast<size_t>(b)] > 0) bigBottle_ = true;
  }
}

bool StoreVisit::Pay(int32_t amount) {
  // A negative amount passes this test, since coins_ starts at 0 or more: with 10 coins, Pay(-30)
  // leaves 40.
  if (coins_ < amount) return false;
  coins_ -= amount;
  return true;
}

bool StoreVisit::Worn(int32_t item) const {
  return CheckItem(item) && worn_[static_cast<size_t>(item)];
}

int32_t StoreVisit::WornInGroup(int32_t group) const {
  for (int32_t item = group * 3; item < group * 3 + 3; ++item) {
    if (Worn(item)) return item;
  }
  return -1;
}

int32_t StoreVisit::BottleLevel(int32_t bottle) const {
  // A bottle number out of range reads as locked, so callers need no check of their own.
  return bottle >= 0 && bottle < kStoreBottles ? levels_[static_cast<size_t>(bottle)] : -1;
}

int32_t StoreVisit::Percent(int32_t bottle) const {
  return bottle >= 0 && bottle < kStoreBottles ? percents_[static_cast<size_t>(bottle)] : 0;
}

int32_t StoreVisit::WearPrice(int32_t item) const {
  return CheckItem(item) ? prices_.wear[static_cast<size_t>(item)] : 0;
}

int32_t StoreVisit::NextBottlePrice(int32_t bottle) const {
  if (bottle < 0 || bottle >= kStoreBottles) return 0;
  // Big bottles follow the six small ones, so bottle 7 uses big price 1.
  if (IsBigBottle(bottle)) return prices_.big[static_cast<size_t>(bottle - kSmallBottles)];
  // At level 3 the next level is 4, stored at index 3. The clamp makes a locked bottle quote the
  // price of level 1 and a full one that of level 9, which keeps the index inside the table.
  const int32_t next = std::clamp(BottleLevel(bottle) + 1, 1, kSmallBottleTop);
  return prices_.small[static_cast<size_t>(bottle)][static_cast<size_t>(next - 1)];
}

// The order of the tests decides the reason given. Coins come last, so kTooFewCoins means that
// money is the only obstacle, and an owned big bottle is reported as full, not as a second one.
StoreRefusal StoreVisit::CheckBottle(int32_t bottle) const {
  if (bottle < 0 || bottle >= kStoreBottles) return StoreRefusal::kNoSuchGoods;
  const int32_t level = BottleLevel(bottle);
  if (level < 0) return StoreRefusal::kBottleLocked;
  if (IsBigBottle(bottle)) {
    if (level >= 1) return StoreRefusal::kBottleFull;
    if (bigBottle_) return StoreRefusal::kSecondBigBottle;
  } else if (level >= kSmallBottleTop) {
    return StoreRefusal::kBottleFull;
  }
  if (coins_ < NextBottlePrice(bottle)) return StoreRefusal::kTooFewCoins;
  return StoreRefusal::kNone;
}

bool StoreVisit::WearEnabled(int32_t item) const {
  // The refund for another worn item of the group is not counted. With 20 coins, an item priced at
  // 50 is disabled even if the worn one would return 40; PutOn tests the coins in the same way.
  return CheckItem(item) && (Worn(item) || coins_ >= WearPrice(item));
}

StoreRefusal StoreVisit::TakeOff(int32_t item) {
  if (!CheckItem(item)) return StoreRefusal::kNoSuchGoods;
  if (!worn_[static_cast<size_t>(item)]) return StoreRefusal::kNotWorn;
  worn_[static_cast<size_t>(item)] = false;
  // The result can be ignored: giving back a price of zero or more cannot fail.
  Pay(-WearPrice(item));
  return StoreRefusal::kNone;
}

StoreRefusal StoreVisit::BuyBottle(int32_t bottle) {
  const StoreRefusal refusal = CheckBottle(bottle);
  if (refusal != StoreRefusal::kNone) return refusal;
  // Read before the level goes up, because afterwards NextBottlePrice would give the price of the
  // following level.
  const int32_t price = NextBottlePrice(bottle);
  if (!Pay(price)) return StoreRefusal::kTooFewCoins;
  // CheckBottle has let through only levels 0 to 8 for a small bottle and 0 for a big one, so the
  // new level cannot pass the top.
  levels_[static_cast<size_t>(bottle)] += 1;
  if (IsBigBottle(bottle)) bigBottle_ = true;
  return StoreRefusal::kNone;
}

void StoreVisit::ApplyTo(PlayerRecord& player) const {
  for (int32_t group = 0; group < kWearGroups; ++group) {
    // Written even when it is -1, so that an item taken off during the visit is also removed from
    // the record.
    player.wornItems[static_cast<size_t>(group)] = WornInGroup(group);
  }
  for (int32_t b = 0; b < kStoreBottles; ++b) {
    int32_t& stored = player.bonusStatus[static_cast<size_t>(BonusStatusSlot(b))];
    // A bottle never goes down, even if the record was raised while the store was open.
    stored = std::max(stored, levels_[static_cast<size_t>(b)]);
  }
}
