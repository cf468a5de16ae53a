// The store's two panels: the coins panel at the top (a sign, a coin with its glow, and the
// coins left as "%dx") and the info panel at the right (a heading and a description picture
// and a price or percent line for the goods under the pointer).
#pragma once
#include <cstdint>
#include <string>

#include "framework/Actor.h"
#include "scene/Sprite.h"
#include "scene/TextLabel.h"

class StoreInfoPannel : public Actor {
 public:
  // Layers L + 1 to L + 3.
  StoreInfoPannel(int32_t layer, int32_t coins);
  void Show(int32_t coins);
  TextLabel& CoinsLabel() { return count_; }

 private:
  PckSprite background_;
  PckSprite coin_;
  PckSprite glow_;
  TextLabel caption_;
  TextLabel count_;
};

// What the info panel shows for one kind of goods; the number groups of its pictures.
struct InfoLook {
  int32_t headingGroup = 0, headingNumber = 0;
  int32_t descriptionGroup = 0, descriptionNumber = 0;
  std::string label;
};

// goodsType 3 wear, 4 bottle; level -1 is a locked bottle; big: the bottle is a big one;
// bigOwned: some big bottle is owned. price: of the wear item or the bottle's next level.
InfoLook InfoFor(int32_t goodsType, int32_t index, int32_t level, bool buyable, bool big,
                 bool bigOwned, int32_t price, int32_t percent);

class TableStats : public Actor {
 public:
  explicit TableStats(int32_t layer);
  void Show(const InfoLook& look);
  void Clear();
  PckSprite& Heading() { return heading_; }
  PckSprite& Description() { return description_; }
  TextLabel& Label() { return label_; }

 private:
  PckSprite heading_;
  PckSprite description_;
  TextLabel label_;
};
