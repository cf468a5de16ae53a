// The coins panel and the info panel of the store.
#include "progress/StorePanels.h"

#include <algorithm>

#include "framework/Files.h"
#include "progress/StoreVisit.h"
#include "scene/Localisation.h"
#include "scene/Pictures.h"

namespace {
// Works out and draws what the store's two panels show. InfoFor is a plain function: it turns the
// state of one wear item or bottle into an InfoLook, made of picture numbers and a text line, and
// touches no sprite. TableStats::Show then turns that look into pictures and a label, and Clear
// hides them again. StoreInfoPannel stands apart and needs only a new coin count.
enum : int32_t { kGoodsWear = 3, kGoodsBottle = 4 };

std::string Cost(int32_t price) {
  return FormatText("%s%d", Localise("TOKEN_STORE_COST").c_str(), price);
}
}  // namespace

StoreInfoPannel::StoreInfoPannel(int32_t layer, int32_t coins) {
  background_.SetPicture(Pic("store_infopannel"), 0);
  background_.SetLayer(layer + 1);
  background_.SetPosition(160, 0);
  glow_.SetPicture(Pic("store_glow"), 0);
  glow_.SetLayer(layer + 2);
  glow_.SetPosition(280, 3);
  coin_.SetPicture(Pic("store_coin"), 0);
  coin_.SetLayer(layer + 3);
  coin_.SetPosition(292, 18);
  for (TextLabel* l : {&caption_, &count_}) {
    l->SetFont(PicFont("font1"));
    l->SetLayer(layer + 3);
  }
  caption_.SetAlignment(kAlignTopLeft);
  caption_.SetPosition(182, 29);
  caption_.SetText(Localise("TOKEN_STORE_COINS"));
  // The count ends left of the coin, inside the sign's slot, where the coin does not cover it.
  count_.SetAlignment(kAlignTopRight);
  count_.SetPosition(289, 29);
  Show(coins);
}

void StoreInfoPannel::Show(int32_t coins) { count_.SetText(FormatText("%dx", coins)); }

// Goods of another type keep the default look, with all numbers 0 and an empty label.
InfoLook InfoFor(int32_t goodsType, int32_t index, int32_t level, bool buyable, bool big,
                 bool bigOwned, int32_t price, int32_t percent) {
  InfoLook look;
  if (goodsType == kGoodsWear) {
    // The buyable flag plays no part for wear: item 4 gives heading 1/5 and description 1/0
    // whether or not the coins suffice.
    look = {1, index + 1, 1, 0, Cost(price)};
  } else if (goodsType == kGoodsBottle) {
    // The locked case is tested before the bottle's size, so small and big bottles alike show
    // their percentage and no price.
    if (level < 0) {
      look = {0, 0, 0, 0, FormatText("%s%d%%", Localise("TOKEN_STORE_DONE").c_str(), percent)};
    } else if (!big) {
      // A buyable bottle at level 3 gets description 4. At level 9 it is 10 with no price, as no
      // further level is sold. Numbers 11 and 12 are thus left to the big bottles.
      if (buyable || level >= kSmallBottleTop) {
        look = {2, index + 1, 2, level + 1, level >= kSmallBottleTop ? "" : Cost(price)};
      } else {
        look = {2, index + 1, 2, 0, Cost(price)};
      }
    } else if (level >= 1 || bigOwned) {
      // One owned big bottle puts the other big ones in this case too, so they show no price
      // either.
      look = {2, index + 1, 2, 12, ""};
    } else if (buyable) {
      look = {2, index + 1, 2, 11, Cost(price)};
    } else {
      look = {2, index + 1, 2, 0, Cost(price)};
    }
  }
  // Indices 0 to 8 already give 1 to 9, so this only catches an index out of range. Group 0 is
  // left alone, because its number must stay 0.
  if (look.headingGroup >= 1) look.headingNumber = std::clamp(look.headingNumber, 1, 9);
  if (look.descriptionGroup == 2) look.descriptionNumber = std::clamp(look.descriptionNumber, 0, 12);
  return look;
}

TableStats::TableStats(int32_t layer) {
  heading_.SetLayer(layer);
  heading_.SetPosition(523, 73);
  description_.SetLayer(layer);
  description_.SetPosition(523, 154);
  label_.SetFont(PicFont("font1"));
  label_.SetAlignment(kAlignCentre);
  label_.SetLayer(layer + 1);
  label_.SetPosition(610, 211);
  Clear();
}

void TableStats::Show(const InfoLook& look) {
  Clear();
  label_.SetText("Unknown Object");
  heading_.SetPicture(PicStoreTextUp(look.headingGroup, look.headingNumber), 0);
  description_.SetPicture(PicStoreTextDown(look.descriptionGroup, look.descriptionNumber), 0);
  heading_.SetVisible(true);
  description_.SetVisible(true);
  label_.SetText(look.label);
}

void TableStats::Clear() {
  heading_.SetVisible(false);
  description_.SetVisible(false);
  label_.SetText("");
}
