// Ice: a frozen shell over one stone. It moves with its platform, cannot be swapped by the
// player, and melts (fading, with a splinter effect) when its stone bursts or is cleared.
#pragma once
#include <cstdint>

#include "game/field/FieldAttachment.h"
#include "game/field/FieldTypes.h"
#include "framework/Actor.h"

class PlatformGrid;
class SlideShow;
class SlideShowFX;

constexpr int32_t kIceLayer = 103;
constexpr int32_t kIceMeltTicks = 20;

// How a move slides the sprites: 0 eases in and out, 1 slows down at the end (a drop).
enum AttachmentMoveMode : int32_t { kMoveSinus = 0, kMoveSpeedDown = 1 };

class Ice : public Actor, public FieldAttachment {
 public:
  explicit Ice(CellIndex cell);
  ~Ice() override;

  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  // Shifts the cell and slides the sprite to the new stone position over the duration.
  void Move(int32_t columns, int32_t rows, int32_t duration, int32_t mode);
  // Fades out with the melting effect; the ice destroys itself when the fade is over.
  void Melt();

  // The platform's moves: a push right (24 ticks), a close-up left or a drop (12 ticks).
  void MoveByCells(int32_t rows, int32_t columns) override;
  void RemoveFromField() override { Melt(); }

  CellIndex Cell() const { return cell_; }
  int32_t Pending() const { return pending_; }
  bool Melting() const { return melting_; }
  SlideShow& Show() { return *show_; }
  SlideShowFX& Effect() { return *effect_; }

 private:
  CellIndex cell_;
  int32_t pending_ = 0;
  bool melting_ = false;
  SlideShow* show_ = nullptr;
  SlideShowFX* effect_ = nullptr;
};

// Ice on the stone of a cell: only a colour stone without ice gets one. Returns the new ice
// (appended to the grid's list and referenced by the platform) or null.
Ice* AddIce(PlatformGrid& grid, CellIndex cell);
// Melts an ice and takes it out of the grid's list and off every platform.
void RemoveIce(PlatformGrid& grid, FieldAttachment* ice);
// Destroys every ice at once (the field is torn down); the list is emptied.
void DestroyAllIce(PlatformGrid& grid);

// Shared by ice and baskets: the top-left corner of a cell's stone picture, and a slide of a
// sprite to a position in the given mode.
int32_t AttachmentX(int32_t column);
int32_t AttachmentY(int32_t row);
void QueueAttachmentSlide(SlideShow& show, int32_t x, int32_t y, int32_t duration,
                          int32_t mode);
// The duration and mode a platform move of (rows, columns) cells takes.
void AttachmentMoveTiming(int32_t rows, int32_t columns, int32_t& duration, int32_t& mode);
