// Basket: a wicker basket around three neighbouring stones of one row. Its stones form groups
// only with each other and bonus blasts do not cross its wall; it opens when its first stone
// bursts or that platform is cleared.
#pragma once
#include <cstdint>
#include <vector>

#include "game/field/FieldAttachment.h"
#include "game/field/FieldTypes.h"
#include "framework/Actor.h"

class Platform;
class PlatformGrid;
class SlideShow;
class SlideShowFX;

constexpr int32_t kBasketWidth = 3;
constexpr int32_t kBasketBackLayer = 99;
constexpr int32_t kBasketFrontLayer = 105;
constexpr int32_t kBasketOpenTicks = 20;

class Basket : public Actor, public FieldAttachment {
 public:
  Basket(CellIndex cell, int32_t width);
  ~Basket() override;

  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  // Shifts the first cell and slides every sprite along (mode as for ice).
  void Move(int32_t columns, int32_t rows, int32_t duration, int32_t mode);
  // Every piece fades out with its splinter effect; the basket destroys itself afterwards.
  void Open();

  void MoveByCells(int32_t rows, int32_t columns) override;
  void RemoveFromField() override { Open(); }

  CellIndex Cell() const { return cell_; }
  int32_t Width() const { return width_; }
  int32_t Pending() const { return pending_; }
  bool Opening() const { return opening_; }
  // Back then front sprite of every place, in place order.
  const std::vector<SlideShow*>& Shows() const { return shows_; }

 private:
  CellIndex cell_;
  int32_t width_ = kBasketWidth;
  int32_t pending_ = 0;
  bool opening_ = false;
  std::vector<SlideShow*> shows_;
  std::vector<SlideShowFX*> effects_;
};

// The part number of place i of a basket of width w: 0 first, 2 last, 1 between.
int32_t BasketPart(int32_t place, int32_t width);

// Puts one basket of the given width (3) around a chosen row of stones, following the
// placement rule (never three of one colour, never in neighbouring rows, five columns apart
// within a row). Returns the basket, or null when no place is left.
Basket* PlaceBasket(PlatformGrid& grid, int32_t width = kBasketWidth);
// A basket at a known first cell (a restored saved game): appended to the list and
// referenced by its platforms, the first as head. Null when a place holds no platform.
Basket* AttachBasket(PlatformGrid& grid, CellIndex first, int32_t width = kBasketWidth);
// Opens a basket and takes it out of the grid's list; its first platform forgets it, the
// others keep their reference until their own stones burst.
void RemoveBasket(PlatformGrid& grid, FieldAttachment* basket);
// Destroys every basket at once (the field is torn down); the list is emptied.
void DestroyAllBaskets(PlatformGrid& grid);
