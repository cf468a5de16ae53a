// Basket: its back and front pieces, opening, moves with the first platform, the placement
// rule at level start and the grid's basket list.
#include "game/obstacles/Basket.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "anim/InstantCommands.h"
#include "anim/LookCommands.h"
#include "anim/SlideShow.h"
#include "game/obstacles/Ice.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGrid.h"
#include "scene/Pictures.h"

namespace {

// Builds a basket from a back and a front sprite per place, and keeps the grid's list and the
// platforms' references in step with it. PlaceBasket picks a random start that fits the rule and
// hands it to AttachBasket, which creates the basket and links it. Platform moves arrive through
// MoveByCells and slide the pieces along. RemoveBasket unlinks the basket and starts Open, whose
// fades report back to OnNotify until the last one kills the basket. DestroyAllBaskets skips the
// fade.
constexpr int32_t kMsgPieceGone = 1;

// Detaches the piece before killing it, so that by then the basket is no longer its parent.
void EndShow(SSC_Complex* show) {
  show->Stop();
  show->SetParent(nullptr, 0);
  show->Kill();
}

SlideShow* MakePiece(Actor* owner, PckResource* picture, int32_t layer, int32_t x, int32_t y) {
  auto* show = new SlideShow();
  show->SetParent(owner, 0);
  show->sprite.SetLayer(layer);
  show->sprite.SetPicture(picture, 0);
  show->sprite.SetAlpha(255);
  show->sprite.SetPosition(x, y);
  return show;
}

}  // namespace

int32_t BasketPart(int32_t place, int32_t width) {
  // Tested before the last place, so a basket of width 1 gets part 0.
  if (place == 0) return 0;
  return place == width - 1 ? 2 : 1;
}

Basket::Basket(CellIndex cell, int32_t width) : cell_(cell), width_(width) {
  for (int32_t i = 0; i < width_; ++i) {
    int32_t part = BasketPart(i, width_);
    int32_t x = AttachmentX(cell.column + i);
    int32_t y = AttachmentY(cell.row);
    // The order back, front per place is relied on elsewhere: Move finds the place as i / 2, and
    // Open takes even indices as back pieces.
    shows_.push_back(MakePiece(this, PicBasket(part), kBasketBackLayer, x, y));
    shows_.push_back(MakePiece(this, PicBasketAlpha(part), kBasketFrontLayer, x, y));
  }
}

Basket::~Basket() {
  for (SlideShow* show : shows_) EndShow(show);
  for (SlideShowFX* effect : effects_) EndShow(effect);
}

int32_t Basket::OnNotify(int32_t, int32_t, int32_t v2, int32_t) {
  // Other messages, and any that come before Open has counted pieces, are ignored. A basket of
  // width 3 waits for six messages.
  if (v2 != kMsgPieceGone || pending_ <= 0) return 1;
  if (--pending_ == 0) Kill();
  return 1;
}

void Basket::Move(int32_t columns, int32_t rows, int32_t duration, int32_t mode) {
  // Updated before the loop, because the slide targets are worked out from the new cell.
  cell_ = CellIndex(cell_.row + rows, cell_.column + columns, cell_.rows);
  for (size_t i = 0; i < shows_.size(); ++i) {
    int32_t place = static_cast<int32_t>(i / 2);
    QueueAttachmentSlide(*shows_[i], AttachmentX(cell_.column + place), AttachmentY(cell_.row),
                         duration, mode);
  }
}

void Basket::MoveByCells(int32_t rows, int32_t columns) {
  int32_t duration = 0;
  int32_t mode = 0;
  AttachmentMoveTiming(rows, columns, duration, mode);
  // Move takes columns before rows, the reverse of this method's own order.
  Move(columns, rows, duration, mode);
}

// Opening twice (burst and clear of the same platform) changes nothing.
void Basket::Open() {
  // A second pass would raise pending_ again and give every piece another fade and message.
  if (opening_) return;
  opening_ = true;
  for (size_t i = 0; i < shows_.size(); ++i) {
    ++pending_;
    auto* fade = new SSC_Dissapear();
    fade->SetDuration(kBasketOpenTicks);
    shows_[i]->AddCommand(fade);
    // Queued behind the fade, so the piece reports once it has faded.
    shows_[i]->AddCommand(new SSC_Msg(kMsgPieceGone, 0));
    if (i % 2 != 0) continue;
    // One splinter effect per place, at its back piece.
    char name[32] = {};
    std::snprintf(name, sizeof name, "fx_basket_%d.fx",
                  static_cast<int>(BasketPart(static_cast<int32_t>(i / 2), width_)));
    auto* effect = new SlideShowFX();
    effect->SetParent(this, 0);
    effect->sprite.SetLayer(kBasketFrontLayer + 1);
    // Taken from where the sprite is now, not from cell_, so the effect also fits a piece caught
    // in mid-slide.
    effect->sprite.SetPosition(static_cast<int32_t>(shows_[i]->sprite.X()),
                               static_cast<int32_t>(shows_[i]->sprite.Y()));
    effect->sprite.LoadFX(name);
    effect->sprite.SetEmitting(true);
    // Effects are not counted in pending_; they are kept here so that the destructor can end them.
    effects_.push_back(effect);
  }
}

namespace {

bool HoldsColour(const PlatformGrid& grid, int32_t row, int32_t column) {
  Platform* platform = grid.At(row, column);
  return platform && IsColour(platform->Kind());
}

// Cells a new basket may start at: colour stones away from the baskets already placed.
std::array<bool, kFieldCells> BasketMarks(const PlatformGrid& grid) {
  std::array<bool, kFieldCells> marks{};
  int32_t rows = grid.Rows();
  std::vector<CellIndex> heads;
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < kFieldColumns; ++c) {
      if (!HoldsColour(grid, r, c)) continue;
      marks[static_cast<size_t>(r * kFieldColumns + c)] = true;
      Platform* platform = grid.At(r, c);
      // Heads are only collected in this pass. Clearing marks at once would fail, as the scan
      // would set those of the next row again.
      if (platform->Basket() && !platform->BasketTail()) heads.push_back(grid.Cell(r, c));
    }
  }
  for (CellIndex head : heads) {
    for (int32_t c = 0; c < kFieldColumns; ++c) {
      if (head.row > 0) marks[static_cast<size_t>((head.row - 1) * kFieldColumns + c)] = false;
      if (head.row + 1 < rows) {
        marks[static_cast<size_t>((head.row + 1) * kFieldColumns + c)] = false;
      }
    }
    // A head in column 6 clears columns 2 to 10 of its row, so the nearest starts left are 1 and
    // 11.
    for (int32_t c = std::max(0, head.column - 4); c <= std::min(14, head.column + 4); ++c) {
      marks[static_cast<size_t>(head.row * kFieldColumns + c)] = false;
    }
  }
  return marks;
}

bool FreeColour(const PlatformGrid& grid, int32_t row, int32_t column) {
  return HoldsColour(grid, row, column) && !grid.At(row, column)->Basket();
}

}  // namespace

Basket* PlaceBasket(PlatformGrid& grid, int32_t width) {
  // A width of 1 could never pass the colour test below, which needs a second stone to differ from
  // the first.
  if (width < 2 || width > kFieldColumns) return nullptr;
  std::array<bool, kFieldCells> marks = BasketMarks(grid);
  std::vector<CellIndex> candidates;
  for (int32_t r = 0; r < grid.Rows(); ++r) {
    for (int32_t c = 0; c + width <= kFieldColumns; ++c) {
      if (!marks[static_cast<size_t>(r * kFieldColumns + c)]) continue;
      StoneKind kind = grid.KindAt(r, c);
      bool free = true;
      bool oneColour = true;
      for (int32_t i = 1; i < width; ++i) {
        free = free && FreeColour(grid, r, c + i);
        // Stays true only while every stone matches the first: three alike are refused, two alike
        // and one other are accepted.
        oneColour = oneColour && grid.KindAt(r, c + i) == kind;
      }
      if (free && !oneColour) candidates.push_back(grid.Cell(r, c));
    }
  }
  // Also keeps the modulo below from dividing by zero.
  if (candidates.empty()) return nullptr;
  CellIndex start = candidates[static_cast<size_t>(std::rand()) % candidates.size()];
  return AttachBasket(grid, start, width);
}

Basket* AttachBasket(PlatformGrid& grid, CellIndex first, int32_t width) {
  if (width < 1 || first.column + width > kFieldColumns) return nullptr;
  // All places are checked before anything is created, so a refusal leaves the grid and its
  // platforms unchanged.
  for (int32_t i = 0; i < width; ++i) {
    if (!grid.At(first.row, first.column + i)) return nullptr;
  }
  auto* basket = new Basket(first, width);
  grid.baskets.push_back(basket);
  for (int32_t i = 0; i < width; ++i) {
    grid.At(first.row, first.column + i)->SetBasket(basket, i > 0);
  }
  return basket;
}

void RemoveBasket(PlatformGrid& grid, FieldAttachment* basket) {
  if (!basket) return;
  // Once off the list, the basket is out of reach of DestroyAllBaskets and ends through its own
  // fade.
  grid.baskets.erase(std::remove(grid.baskets.begin(), grid.baskets.end(), basket),
                     grid.baskets.end());
  for (Platform* platform : grid.Platforms()) {
    if (platform->Basket() == basket && !platform->BasketTail()) {
      platform->SetBasket(nullptr, false);
    }
  }
  basket->RemoveFromField();
}

void DestroyAllBaskets(PlatformGrid& grid) {
  // Tail references are dropped here too, unlike in RemoveBasket, because the baskets are killed
  // at once.
  for (Platform* platform : grid.Platforms()) platform->SetBasket(nullptr, false);
  for (FieldAttachment* attachment : grid.baskets) {
    // The list holds FieldAttachment pointers, so the cast crosses over to the Actor side of the
    // object to reach Kill.
    if (auto* actor = dynamic_cast<Actor*>(attachment)) actor->Kill();
  }
  grid.baskets.clear();
}
