// BlockerBar: the web segments and the spider, despawning, and the per-column blocker rules
// (spawn, ageing, removal) on the grid's slots.
#include "game/obstacles/BlockerBar.h"

#include <cstdlib>

#include "anim/InstantCommands.h"
#include "anim/LookCommands.h"
#include "anim/MoveCommands.h"
#include "anim/SlideShow.h"
#include "config/GameConfig.h"
#include "game/field/Geometry.h"
#include "game/field/PlatformGrid.h"
#include "scene/Pictures.h"
#include "sound/Sound.h"

namespace {

// Hangs a web of segments down a column and sends a spider down and up again while they appear,
// then fades the web on despawn. The grid's slots say where a blocker stands, and its two counters
// hold how many stand now and how many the level has spawned. SpawnBlocker fills a slot,
// AgeBlockers ages the bars and frees slots, and RemoveAllBlockers frees them all. A freed slot no
// longer points to its bar, which fades on its own and is killed by its last segment's message.
constexpr int32_t kMsgSegmentGone = 1;
constexpr int32_t kSegmentPitch = 43;
constexpr int32_t kSegmentTop = 51;
constexpr int32_t kSpiderTopY = -100;
constexpr float kFullTurn = 6.2831855f;

// Returns the command with its own type, so it can be created, timed and queued in one expression.
template <typename Command>
Command* Timed(Command* command, int32_t ticks) {
  command->SetDuration(ticks);
  return command;
}

SlideShow* MakeShow(Actor* owner, const char* picture, int32_t layer, int32_t x, int32_t y) {
  auto* show = new SlideShow();
  show->SetParent(owner, 0);
  show->sprite.SetLayer(layer);
  show->sprite.SetPicture(Pic(picture), 0);
  show->sprite.SetPosition(x, y);
  return show;
}

void EndShow(SSC_Complex* show) {
  show->Stop();
  show->SetParent(nullptr, 0);
  show->Kill();
}

}  // namespace

BlockerBar::BlockerBar(int32_t x, int32_t life, int32_t rows) : life_(life) {
  int32_t left = x + 6;
  // Runs to rows inclusive, which makes rows + 1 segments: the wire piece at y 51 and one more
  // every 43 pixels.
  for (int32_t i = 0; i <= rows; ++i) {
    const char* picture = i == 0 ? "blockpannel_wire" : "blockpannel";
    SlideShow* segment = MakeShow(this, picture, kBlockerLayer, left, kSegmentPitch * i + kSegmentTop);
    segment->sprite.SetAlpha(0);
    // Staggers the segments from the top: number 0 waits 5 ticks, number 3 waits 20.
    segment->AddCommand(Timed(new SSC_Wait(5 * i + 5), 5 * i + 5));
    segment->AddCommand(Timed(new SSC_Appear(), 10));
    segments_.push_back(segment);
  }
  int32_t runTicks = rows * 5;
  spider_ = MakeShow(this, "spider", kSpiderLayer, left, kSpiderTopY);
  spider_->sprite.SetAlpha(255);
  // With 10 rows the spider takes 50 ticks down to y 524, turns for 15 and climbs for 50. The last
  // segment starts to appear after 55, just as the spider has arrived.
  spider_->AddCommand(Timed(new SSC_MorphTo(left, rows * kSegmentPitch + 94), runTicks));
  spider_->AddCommand(Timed(new SSC_RotateFromTo(0.0, kFullTurn), 15));
  spider_->AddCommand(Timed(new SSC_MorphTo(left, kSpiderTopY), runTicks));
  PlaySound("blocker_spawn");
}

BlockerBar::~BlockerBar() {
  for (SlideShow* segment : segments_) EndShow(segment);
  // The spider is not in segments_, so it is ended separately; it does not count towards pending_
  // either.
  EndShow(spider_);
}

int32_t BlockerBar::OnNotify(int32_t, int32_t, int32_t v2, int32_t) {
  if (v2 != kMsgSegmentGone || pending_ <= 0) return 1;
  if (--pending_ == 0) Kill();
  return 1;
}

void BlockerBar::Despawn() {
  if (despawning_) return;
  despawning_ = true;
  PlaySound("blocker_despawn");
  for (SlideShow* segment : segments_) {
    ++pending_;
    segment->AddCommand(Timed(new SSC_Dissapear(), 5));
    segment->AddCommand(new SSC_SetPck(nullptr, 0));
    segment->AddCommand(new SSC_Msg(kMsgSegmentGone, 0));
  }
  // Only a bar without segments has 0 here, and no message would ever come to end it.
  if (pending_ == 0) Kill();
}

int32_t BlockerX(int32_t column) { return CellCentreX(column) - 12; }

namespace {

bool Standing(PlatformGrid& grid, int32_t column) {
  // Columns outside the field count as free, so Spawnable can ask for both neighbours without a
  // range check.
  if (column < 0 || column >= kFieldColumns) return false;
  return grid.Blockers()[static_cast<size_t>(column)].standing != 0;
}

// A blocker may go into column c when it and both neighbours are free and c holds a stone.
bool Spawnable(PlatformGrid& grid, int32_t column) {
  return !Standing(grid, column - 1) && !Standing(grid, column) && !Standing(grid, column + 1) &&
         !grid.ColumnClear(column);
}

void DespawnColumn(PlatformGrid& grid, int32_t column) {
  BlockerSlot& slot = grid.Blockers()[static_cast<size_t>(column)];
  // Keeps activeBlockers from being lowered twice for one blocker.
  if (!slot.standing) return;
  // The slot is free at once, while the bar is still fading, so the column can take a new blocker
  // straight away.
  slot.standing = 0;
  if (slot.bar) slot.bar->Despawn();
  slot.bar = nullptr;
  --grid.activeBlockers;
}

}  // namespace

int32_t SpawnBlocker(PlatformGrid& grid, const BlockerRules& rules) {
  if (grid.blockersSpawned >= rules.limit || grid.activeBlockers >= rules.max) return -1;
  if (grid.OneColourLeft()) return -1;
  bool any = false;
  // Must cover the same columns as the draw below, 1 to 13, or the draw might never end.
  for (int32_t c = 1; c <= kFieldColumns - 2 && !any; ++c) any = Spawnable(grid, c);
  if (!any) return -1;
  // Some column is known to fit, so the draw ends.
  int32_t column = 0;
  do {
    column = std::rand() % 13 + 1;
  } while (!Spawnable(grid, column));
  BlockerSlot& slot = grid.Blockers()[static_cast<size_t>(column)];
  slot.standing = 1;
  slot.bar = new BlockerBar(BlockerX(column), rules.life, grid.Rows());
  ++grid.activeBlockers;
  ++grid.blockersSpawned;
  return column;
}

int32_t SpawnBlocker(PlatformGrid& grid) {
  const LevelParams& level = Config().level;
  return SpawnBlocker(grid, BlockerRules{level.blockerlimit, level.blockermax, level.blockerlife});
}

void AgeBlockers(PlatformGrid& grid) {
  for (int32_t c = 0; c < kFieldColumns; ++c) {
    BlockerSlot& slot = grid.Blockers()[static_cast<size_t>(c)];
    if (!slot.standing) continue;
    int32_t turns = 0;
    // With a life of 3, the first ageing gives 1 + 1 = 2 and the bar stays; the second gives 3 and
    // it leaves. A standing slot without a bar has life 0 and is freed at once.
    if (slot.bar) turns = ++slot.bar->turnsSurvived;
    int32_t life = slot.bar ? slot.bar->Life() : 0;
    if (turns + 1 >= life || grid.ColumnClear(c)) DespawnColumn(grid, c);
  }
}

void RemoveAllBlockers(PlatformGrid& grid) {
  grid.blockersSpawned = 0;
  // Lowers activeBlockers for each standing blocker, so that count needs no reset of its own.
  for (int32_t c = 0; c < kFieldColumns; ++c) DespawnColumn(grid, c);
}
