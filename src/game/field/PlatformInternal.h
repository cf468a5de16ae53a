// Helpers shared by the platform's source files: the origin override scope, picture
// positions, and the queued appear and swing animations.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "anim/InstantCommands.h"
#include "anim/LookCommands.h"
#include "anim/MoveCommands.h"
#include "anim/SSC_Dual.h"
#include "anim/SlideShow.h"
#include "game/field/FieldAttachment.h"
#include "game/field/Geometry.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGrid.h"

// Puts a platform's origin override in place for its lifetime (nothing when unset).
class OriginScope {
 public:
  OriginScope(int32_t x, int32_t y) : saved_(GetFieldOrigin()), active_(x != -1 || y != -1) {
    if (active_) SetFieldOrigin(FieldOrigin{x, y});
  }
  ~OriginScope() {
    if (active_) SetFieldOrigin(saved_);
  }
  OriginScope(const OriginScope&) = delete;
  OriginScope& operator=(const OriginScope&) = delete;

 private:
  FieldOrigin saved_;
  bool active_ = false;
};

// Top-left corner of a cell picture.
inline int32_t StonePictureX(int32_t column) {
  return CellCentreX(column) + kStonePictureOffsetX;
}
inline int32_t StonePictureY(int32_t row) { return CellCentreY(row) + kStonePictureOffsetY; }

// Ticks of the animations whose length the rules leave open.
constexpr int32_t kAppearTicks = 12;
constexpr int32_t kBurstTicks = 20;
constexpr float kSwingAngle = 0.19634955f;

template <typename Command>
Command* WithDuration(Command* command, int32_t ticks) {
  command->SetDuration(ticks);
  return command;
}

// Picture at alpha 0, then fading in; a null picture just clears the sprite.
inline void QueueAppear(SlideShow& show, PckResource* picture) {
  show.AddCommand(new SSC_SetPck(picture, 0));
  if (!picture) return;
  show.AddCommand(new SSC_SetAlpha(0));
  show.AddCommand(WithDuration(new SSC_Appear(), kAppearTicks));
}

// A slide to (x, y) in the given ticks, swinging from the hook when swing is set.
inline void QueueSlide(SlideShow& show, int32_t x, int32_t y, int32_t ticks, bool swing,
                       int32_t direction) {
  auto* move = WithDuration(new SSC_SinusMorphTo(x, y), ticks);
  if (!swing) {
    show.AddCommand(move);
    return;
  }
  auto* sway = WithDuration(new SSC_Pokachivanie(direction, kSwingAngle, 0.0f), ticks);
  show.AddCommand(new SSC_Dual(move, sway));
}

// Takes an ice piece or basket off the field and out of every platform and list.
inline void DetachEverywhere(PlatformGrid& grid, std::vector<FieldAttachment*>& list,
                             FieldAttachment* attachment) {
  list.erase(std::remove(list.begin(), list.end(), attachment), list.end());
  for (Platform* platform : grid.Platforms()) {
    if (platform->Ice() == attachment) platform->SetIce(nullptr);
    if (platform->Basket() == attachment) platform->SetBasket(nullptr, false);
  }
  attachment->RemoveFromField();
}
