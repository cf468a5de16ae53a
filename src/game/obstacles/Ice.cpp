// Ice: its sprite and melting effect, its moves with the platform, and the grid's ice list.
#include "game/obstacles/Ice.h"

#include <algorithm>

#include "anim/InstantCommands.h"
#include "anim/LookCommands.h"
#include "anim/MoveCommands.h"
#include "anim/SlideShow.h"
#include "game/field/Geometry.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGrid.h"
#include "scene/Pictures.h"

namespace {

// Shows an ice shell over a stone, slides it along with its platform and fades it out when it
// melts. AddIce creates the ice, lists it in the grid and links it to the platform, while
// RemoveIce undoes both links and starts Melt. The fade ends with a message to OnNotify, which
// kills the ice, and the destructor then ends both shows. The position, slide and timing helpers
// are used by baskets as well.
constexpr int32_t kMsgMelted = 1;
constexpr int32_t kShiftRightTicks = 24;
constexpr int32_t kCloseUpTicks = 12;

void EndShow(SSC_Complex* show) {
  if (!show) return;
  show->Stop();
  show->SetParent(nullptr, 0);
  show->Kill();
}

}  // namespace

int32_t AttachmentX(int32_t column) { return CellCentreX(column) + kStonePictureOffsetX; }
int32_t AttachmentY(int32_t row) { return CellCentreY(row) + kStonePictureOffsetY; }

void QueueAttachmentSlide(SlideShow& show, int32_t x, int32_t y, int32_t duration,
                          int32_t mode) {
  SlideShowLongCommand* slide = nullptr;
  // Any mode other than kMoveSpeedDown gets the sinus slide.
  if (mode == kMoveSpeedDown) {
    slide = new SSC_SpeedDownTo(x, y);
  } else {
    slide = new SSC_SinusMorphTo(x, y);
  }
  slide->SetDuration(duration);
  show.AddCommand(slide);
}

void AttachmentMoveTiming(int32_t rows, int32_t columns, int32_t& duration, int32_t& mode) {
  // A change of row decides first: (1, 0) gives the slowing drop in 12 ticks, (0, 2) a sinus slide
  // in 24 and (0, -1) a sinus slide in 12.
  mode = rows != 0 ? kMoveSpeedDown : kMoveSinus;
  duration = rows == 0 && columns > 0 ? kShiftRightTicks : kCloseUpTicks;
}

Ice::Ice(CellIndex cell) : cell_(cell) {
  show_ = new SlideShow();
  show_->SetParent(this, 0);
  show_->sprite.SetLayer(kIceLayer);
  show_->sprite.SetPicture(Pic("kamen_ice"), 0);
  show_->sprite.SetAlpha(255);
  show_->sprite.SetPosition(AttachmentX(cell.column), AttachmentY(cell.row));
  effect_ = new SlideShowFX();
  effect_->SetParent(this, 0);
  // The effect has no content until Melt loads it.
  effect_->sprite.SetLayer(kIceLayer + 1);
}

Ice::~Ice() {
  EndShow(show_);
  EndShow(effect_);
}

int32_t Ice::OnNotify(int32_t, int32_t, int32_t v2, int32_t) {
  if (v2 != kMsgMelted || pending_ <= 0) return 1;
  if (--pending_ == 0) Kill();
  return 1;
}

void Ice::Move(int32_t columns, int32_t rows, int32_t duration, int32_t mode) {
  // The slide target below is worked out from the new cell, so this comes first.
  cell_ = CellIndex(cell_.row + rows, cell_.column + columns, cell_.rows);
  QueueAttachmentSlide(*show_, AttachmentX(cell_.column), AttachmentY(cell_.row), duration,
                       mode);
}

void Ice::MoveByCells(int32_t rows, int32_t columns) {
  int32_t duration = 0;
  int32_t mode = 0;
  AttachmentMoveTiming(rows, columns, duration, mode);
  Move(columns, rows, duration, mode);
}

// A second melt (the stone bursts while the ice already goes) changes nothing.
void Ice::Melt() {
  // Keeps pending_ at 1 at most, so one message is enough to end the ice.
  if (melting_) return;
  melting_ = true;
  ++pending_;
  auto* fade = new SSC_Dissapear();
  fade->SetDuration(kIceMeltTicks);
  show_->AddCommand(fade);
  show_->AddCommand(new SSC_Msg(kMsgMelted, 0));
  // Uses the sprite's present position, which differs from that of cell_ during a slide.
  effect_->sprite.SetPosition(static_cast<int32_t>(show_->sprite.X()),
                              static_cast<int32_t>(show_->sprite.Y()));
  effect_->sprite.LoadFX("fx_ice.fx");
  effect_->sprite.SetEmitting(true);
}

Ice* AddIce(PlatformGrid& grid, CellIndex cell) {
  Platform* platform = grid.At(cell);
  // Refuses before anything is created, so a null result leaves the grid unchanged.
  if (!platform || !IsColour(platform->Kind()) || platform->Ice()) return nullptr;
  auto* ice = new Ice(cell);
  grid.ices.push_back(ice);
  platform->SetIce(ice);
  return ice;
}

void RemoveIce(PlatformGrid& grid, FieldAttachment* ice) {
  if (!ice) return;
  grid.ices.erase(std::remove(grid.ices.begin(), grid.ices.end(), ice), grid.ices.end());
  // Compares the pointer on every platform instead of trusting the cell, so no platform still
  // refers to the ice while it melts.
  for (Platform* platform : grid.Platforms()) {
    if (platform->Ice() == ice) platform->SetIce(nullptr);
  }
  ice->RemoveFromField();
}

void DestroyAllIce(PlatformGrid& grid) {
  // References go before the kills, so no platform is left pointing to a killed ice.
  for (Platform* platform : grid.Platforms()) platform->SetIce(nullptr);
  for (FieldAttachment* attachment : grid.ices) {
    if (auto* actor = dynamic_cast<Actor*>(attachment)) actor->Kill();
  }
  grid.ices.clear();
}
