// BlockerBar: a spider's web hanging down one column of the field. While it stands no cell of
// its column can be clicked; it leaves after a number of turns or when its column is clear.
#pragma once
#include <cstdint>
#include <vector>

#include "framework/Actor.h"

class PlatformGrid;
class SlideShow;

constexpr int32_t kBlockerLayer = 125;
constexpr int32_t kSpiderLayer = 126;

class BlockerBar : public Actor {
 public:
  // The bar's left edge x, its life in turns and the episode's row count.
  BlockerBar(int32_t x, int32_t life, int32_t rows);
  ~BlockerBar() override;

  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  // Every segment fades out; the bar destroys itself when all have gone.
  void Despawn();

  int32_t turnsSurvived = 0;
  int32_t Life() const { return life_; }
  int32_t Pending() const { return pending_; }
  bool Despawning() const { return despawning_; }
  const std::vector<SlideShow*>& Segments() const { return segments_; }
  SlideShow& Spider() { return *spider_; }

 private:
  std::vector<SlideShow*> segments_;
  SlideShow* spider_ = nullptr;
  int32_t life_ = 32000;
  int32_t pending_ = 0;
  bool despawning_ = false;
};

// The level's blocker limits.
struct BlockerRules {
  int32_t limit = 0;    // spawns per level ("blockerlimit")
  int32_t max = 0;      // standing at once ("blockermax")
  int32_t life = 32000; // turns ("blockerlife")
};

// The x of a blocker standing in a column.
int32_t BlockerX(int32_t column);
// Tries to put a blocker into a random column 1-13 that is not clear and has no blocker next
// to it. Returns the column, or -1 when the limits or the field allow none.
int32_t SpawnBlocker(PlatformGrid& grid, const BlockerRules& rules);
// The turn start: every blocker ages by one turn and leaves when its life is over or its
// column has become clear.
void AgeBlockers(PlatformGrid& grid);
// Every blocker leaves and the level's spawn count restarts at 0.
void RemoveAllBlockers(PlatformGrid& grid);

// The same with the current level's parameters (GS_Mark's try).
int32_t SpawnBlocker(PlatformGrid& grid);
