// The goods on the store's shelves: a wear slot (one of the nine items on its peg, worn or
// not, with a glow while it can be chosen) and a bottle (glass, liquid, smoke, its bonus
// emblem or filling percent, and a buy button while it can be bought).
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "framework/Actor.h"
#include "scene/Sprite.h"
#include "scene/TextLabel.h"
#include "ui/AbstractButton.h"

class Button;
class SlideShow;

// Reports to its parent (item, what, 0): 1 put on, 2 taken off, 3 pointer entered, 4 left.
class WearSlot : public AbstractButton {
 public:
  enum : int32_t { kPutOn = 1, kTakenOff = 2, kEntered = 3, kLeft = 4 };
  WearSlot(int32_t item, bool worn, int32_t layer);
  ~WearSlot() override;

  int32_t OnMouse(int32_t event, int32_t regionId) override;
  Sprite* GetSprite() override;
  void ShowLook(int32_t look) override;

  void SetWorn(bool worn);
  // A disabled slot shows no glow and takes no clicks.
  void SetUsable(bool usable);
  bool Worn() const { return worn_; }
  int32_t Item() const { return item_; }
  PckSprite& Glow() { return glow_; }

 private:
  SlideShow* show_ = nullptr;
  PckSprite glow_;
  int32_t item_ = 0;
  bool worn_ = false;
  bool over_ = false;
};

// The decorative smoke above a bottle's neck: two puffs looping a cycle chosen by the
// bottle's state (locked, empty or filled).
class StoreBottleEffect : public Actor {
 public:
  StoreBottleEffect(bool big, int32_t x, int32_t y, int32_t layer);
  ~StoreBottleEffect() override;
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  // Starts the cycle of a level (-1 locked, 0 empty, above filled).
  void Restart(int32_t level);
  void SetAlpha(int32_t alpha);

 private:
  void QueueCycle();

  std::array<SlideShow*, 2> puffs_{};
  bool big_ = false;
  int32_t level_ = -1;
  int32_t pending_ = 0;
  int32_t generation_ = 0;
};

// Reports to its parent (bottle, level, what): 1 buy asked, 2 pointer entered, 3 left.
class StoreBottle : public Actor {
 public:
  enum : int32_t { kBuy = 1, kEntered = 2, kLeft = 3 };
  StoreBottle(int32_t bottle, int32_t level, int32_t percent, int32_t layer);
  ~StoreBottle() override;

  int32_t OnMouse(int32_t event, int32_t regionId) override;
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  // The store's answer to a buy: the new level, with the liquid fading in.
  void SetLevel(int32_t level);
  // The buy button is shown only while the bottle can be bought.
  void SetBuyable(bool buyable);
  int32_t Level() const { return level_; }
  bool Buyable() const { return buyable_; }
  Button& BuyButton() { return *buy_; }
  PckSprite& Water();
  PckSprite& Glass() { return glass_; }
  TextLabel& PercentLabel() { return percent_; }
  static int32_t X(int32_t bottle) { return 87 * bottle + 14; }
  static int32_t Y(int32_t bottle);

 private:
  void ShowContents();

  int32_t bottle_ = 0;
  int32_t level_ = -1;
  bool big_ = false;
  bool buyable_ = false;
  PckSprite cover_;
  SlideShow* water_ = nullptr;
  PckSprite glass_;
  PckSprite emblem_;
  TextLabel percent_;
  Button* buy_ = nullptr;
  StoreBottleEffect* smoke_ = nullptr;
};
