// The rules of one store visit, apart from how the store looks: the coins left, the worn
// items and the bottle levels as the visit has changed them, the prices, which goods can be
// bought, and the single step that copies the visit into the player's record. Nothing the
// visit does reaches the player until ApplyTo.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

struct PlayerRecord;
class GameConfig;

constexpr int32_t kWearItems = 9;
constexpr int32_t kWearGroups = 3;
constexpr int32_t kStoreBottles = 9;
constexpr int32_t kSmallBottles = 6;
constexpr int32_t kSmallBottleTop = 9;  // the highest level of a small bottle

// The group (0 head, 1 body, 2 feet) of a wear item 0..8.
constexpr int32_t WearGroup(int32_t item) { return item / 3; }
constexpr bool IsBigBottle(int32_t bottle) { return bottle >= kSmallBottles; }
// Where a bottle's level sits in the player's BonusStatus: its bonus number.
constexpr int32_t BonusStatusSlot(int32_t bottle) { return bottle + 1; }

// Why the store said no; kNone when it did what was asked.
enum class StoreRefusal : int32_t {
  kNone = 0,
  kTooFewCoins,
  kBottleLocked,
  kBottleFull,      // a small bottle at level 9, or a big bottle already bought
  kSecondBigBottle,
  kAlreadyWorn,
  kNotWorn,
  kNoSuchGoods,
};

struct StorePrices {
  std::array<std::array<int32_t, 9>, 6> small{};  // [bottle][level - 1]
  std::array<int32_t, 3> big{};
  std::array<int32_t, 9> wear{};
  static StorePrices From(const GameConfig& config);
};

// Locked bottles whose progress reached exactly 100 % open at level 0. This is progress the
// player earned, not a purchase, so it is written to the record when the store opens.
void UnlockFilledBottles(PlayerRecord& player);

class StoreVisit {
 public:
  StoreVisit(const PlayerRecord& player, int32_t coins, const StorePrices& prices);

  int32_t Coins() const { return coins_; }
  // The coins panel's rule: fewer coins than the amount changes nothing and fails; a
  // negative amount gives coins back.
  bool Pay(int32_t amount);

  bool Worn(int32_t item) const;
  // The first worn item of the group, or -1.
  int32_t WornInGroup(int32_t group) const;
  int32_t BottleLevel(int32_t bottle) const;
  int32_t Percent(int32_t bottle) const;
  bool BigBottleOwned() const { return bigBottle_; }

  int32_t WearPrice(int32_t item) const;
  // The price of the bottle's next level (small) or of the bottle (big).
  int32_t NextBottlePrice(int32_t bottle) const;

  // What a buy of the bottle would meet; kNone when its buy button is usable.
  StoreRefusal CheckBottle(int32_t bottle) const;
  bool BottleUsable(int32_t bottle) const { return CheckBottle(bottle) == StoreRefusal::kNone; }
  // A worn item can always be taken off; another needs its price.
  bool WearEnabled(int32_t item) const;

  // Puts the item on and pays for it; what else the group wore is taken off first and
  // refunded. Each item taken off on the way is reported through the callback.
  template <typename OnTakenOff>
  StoreRefusal PutOn(int32_t item, OnTakenOff&& onTakenOff);
  StoreRefusal PutOn(int32_t item) {
    return PutOn(item, [](int32_t) {});
  }
  // Takes the item off and refunds its price (also for one worn since an earlier visit).
  StoreRefusal TakeOff(int32_t item);
  // Raises a small bottle by one level or buys a big one, and pays for it.
  StoreRefusal BuyBottle(int32_t bottle);

  // Copies the worn items and the bottle levels into the record; the coins are the
  // caller's (they go through the game's coin counter).
  void ApplyTo(PlayerRecord& player) const;

 private:
  bool CheckItem(int32_t item) const { return item >= 0 && item < kWearItems; }

  StorePrices prices_;
  int32_t coins_ = 0;
  std::array<bool, kWearItems> worn_{};
  std::array<int32_t, kStoreBottles> levels_{};
  std::array<int32_t, kStoreBottles> percents_{};
  bool bigBottle_ = false;
};

template <typename OnTakenOff>
StoreRefusal StoreVisit::PutOn(int32_t item, OnTakenOff&& onTakenOff) {
  if (!CheckItem(item)) return StoreRefusal::kNoSuchGoods;
  if (worn_[static_cast<size_t>(item)]) return StoreRefusal::kAlreadyWorn;
  if (coins_ < WearPrice(item)) return StoreRefusal::kTooFewCoins;
  const int32_t group = WearGroup(item);
  for (int32_t other = group * 3; other < group * 3 + 3; ++other) {
    if (other != item && worn_[static_cast<size_t>(other)]) {
      TakeOff(other);
      onTakenOff(other);
    }
  }
  if (!Pay(WearPrice(item))) return StoreRefusal::kTooFewCoins;
  worn_[static_cast<size_t>(item)] = true;
  return StoreRefusal::kNone;
}
