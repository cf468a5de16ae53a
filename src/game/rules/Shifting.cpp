// Dropping rows, closing gaps, removing black stones at a row's end, pushing rows and
// burning ropes.
#include "game/rules/Shifting.h"

#include <vector>

#include "anim/InstantCommands.h"
#include "anim/MoveCommands.h"
#include "anim/SlideShow.h"
#include "game/hud/Decorations.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGrid.h"
#include "sound/Sound.h"

namespace {

constexpr int32_t kRopeBurnTicks = 80;

// Hides a sprite other than the slide show's own (the rope under its flame).
class HideSprite : public SlideShowCommand {
 public:
  // Keeps only the pointer, so the sprite has to live until the command has run. Null is accepted
  // and hides nothing.
  explicit HideSprite(Sprite* sprite) : sprite_(sprite) {}
  bool Start() override {
    if (sprite_) sprite_->SetVisible(false);
    return true;
  }

 private:
  Sprite* sprite_ = nullptr;
};

}  // namespace

// A Hook counts as content, so a row holding nothing but a Hook is not empty.
bool RowIsEmpty(const PlatformGrid& grid, int32_t row) {
  for (int32_t c = 0; c < kFieldColumns; ++c) {
    StoneKind kind = grid.KindAt(row, c);
    if (kind != kEmpty && kind != -1) return false;
  }
  return true;
}

// Both searches go from the bottom up. With rows 2 and 3 empty under full rows 0 and 1, target is
// 3, source is 1 and d is 2: row 1 drops to 3, then row 0 to 2. Returns 0 when nothing can drop.
int32_t DropStep(PlatformGrid& grid) {
  int32_t target = -1;
  for (int32_t r = grid.Rows() - 1; r >= 1 && target < 0; --r) {
    if (RowIsEmpty(grid, r)) target = r;
  }
  if (target < 0) return 0;
  int32_t source = -1;
  for (int32_t r = target - 1; r >= 0 && source < 0; --r) {
    if (!RowIsEmpty(grid, r)) source = r;
  }
  if (source < 0) return 0;
  int32_t d = target - source;
  int32_t count = 0;
  // Goes upward so that a row's places are vacated before the row above needs them; a place that
  // is not Empty takes no stone.
  for (int32_t n = source; n >= 0; --n) {
    bool dropped = false;
    for (int32_t c = 0; c < kFieldColumns; ++c) {
      Platform* stone = grid.At(n, c);
      Platform* empty = grid.At(n + d, c);
      if (!stone || !empty || stone->Kind() == kEmpty || empty->Kind() != kEmpty) continue;
      // Adding 1000 makes the stone a seed for FindMatches and keeps earlier differences: marks 0
      // and 101 become 1000 and 1101.
      stone->SetMoveMark(stone->MoveMark() + 1000);
      stone->DropDown(d);
      empty->LiftEmpty(d);
      dropped = true;
      // Counts the stone only, not the Empty platform lifted in exchange.
      ++count;
    }
    if (dropped) PlaySound("kamen_drop");
  }
  return count;
}

// For stone, Empty, Empty, stone, stone the gap is 1, end is 3 and d is 2. Everything from column
// 3 on moves two places left, and the two Empty platforms are used again in columns 13 and 14. A
// second gap in the row is left for another call.
int32_t CloseGapsStep(PlatformGrid& grid) {
  int32_t count = 0;
  for (int32_t row = 0; row < grid.Rows(); ++row) {
    int32_t gap = -1;
    int32_t end = -1;
    for (int32_t c = 0; c < kFieldColumns && end < 0; ++c) {
      StoneKind kind = grid.KindAt(row, c);
      if (gap < 0) {
        if (kind == kEmpty) gap = c;
      } else if (kind != kEmpty && kind != -1) {
        end = c;
      }
    }
    if (end < 0) continue;
    int32_t d = end - gap;
    // Both lists are filled before anything moves, so the steps below do not depend on what the
    // grid holds halfway through.
    std::vector<Platform*> taken;
    for (int32_t c = gap; c < end; ++c) taken.push_back(grid.At(row, c));
    std::vector<Platform*> moving;
    for (int32_t c = end; c < kFieldColumns; ++c) moving.push_back(grid.At(row, c));
    for (Platform* platform : taken) {
      if (platform) platform->ClearLinks();
    }
    for (Platform* platform : moving) {
      if (!platform) continue;
      // The mark is replaced, not added to: stones that moved one place all get 101. Among
      // themselves they are not mixed, but they are against a stone with another mark.
      platform->SetMoveMark(100 + d);
      platform->MoveLeft(d);
      ++count;
    }
    for (size_t i = 0; i < taken.size(); ++i) {
      if (!taken[i]) continue;
      taken[i]->SetStone(grid.Cell(row, kFieldColumns - d + static_cast<int32_t>(i)), kEmpty,
                         kBonusNone);
      ++count;
    }
    PlaySound("kamen_shift");
  }
  return count;
}

// Must come before MarkHooks, which turns such a black stone into a Hook that this scan no longer
// finds. A black stone in column 14 has no Empty place after it and stays.
int32_t KillBlackStones(PlatformGrid& grid, const std::function<void()>& onRemoved) {
  int32_t count = 0;
  for (int32_t row = 0; row < grid.Rows(); ++row) {
    StoneKind prev = 1;
    for (int32_t c = 0; c < kFieldColumns; ++c) {
      Platform* platform = grid.At(row, c);
      if (!platform) continue;
      if (platform->Kind() == kEmpty && prev == kBlack) {
        if (Platform* black = grid.At(row, c - 1)) {
          if (onRemoved) onRemoved();
          black->Explode();
          PlaySound("kamen_killblack");
          ++count;
        }
      }
      prev = platform->Kind();
    }
  }
  return count;
}

int32_t PushRow(PlatformGrid& grid, int32_t row, StoneKind kind, BonusKind bonus) {
  // Collected first, since shifting changes which platform stands in which column.
  std::vector<Platform*> platforms;
  for (int32_t c = 0; c < kFieldColumns; ++c) platforms.push_back(grid.At(row, c));
  int32_t count = 0;
  for (int32_t c = 0; c < kFieldColumns - 1; ++c) {
    if (!platforms[static_cast<size_t>(c)]) continue;
    platforms[static_cast<size_t>(c)]->ShiftRight();
    ++count;
  }
  if (Platform* last = platforms.back()) {
    last->ClearLinks();
    // With mark 0 the stone pushed in cannot be a seed for FindMatches itself.
    last->SetMoveMark(0);
    last->EnterFromLeft(grid.Cell(row, 0), kind, bonus);
    ++count;
  }
  return count;
}

// While hooks are marked, the place before the first Empty can be the Hook, and then kHook is
// returned.
StoneKind LastStoneKind(const PlatformGrid& grid, int32_t row) {
  for (int32_t c = 0; c < kFieldColumns; ++c) {
    if (grid.KindAt(row, c) != kEmpty) continue;
    return c == 0 ? -1 : grid.KindAt(row, c - 1);
  }
  return -1;
}

bool BurnRope(DecorationRope& rope) {
  if (!rope.flagged) return false;
  // Cleared at once, so a second call during the burn returns false and does not queue it again.
  rope.flagged = false;
  // Without a burn show the rope disappears immediately, and the call still reports true.
  if (!rope.burn) {
    rope.sprite.SetVisible(false);
    return true;
  }
  SpriteRect rect = rope.sprite.GetRect();
  int32_t y = (rect.top + rect.bottom) / 2;
  rope.burn->sprite.ClearEffect();
  rope.burn->sprite.SetPosition(rect.right, y);
  rope.burn->sprite.LoadFX("fx_ropetrail.fx");
  auto* run = new SSC_MorphTo(rect.left, y);
  run->SetDuration(kRopeBurnTicks);
  rope.burn->AddCommand(run);
  // Queued behind the run, so the rope stays visible until the flame has reached its left end.
  rope.burn->AddCommand(new HideSprite(&rope.sprite));
  rope.burn->AddCommand(new SSC_FXDone());
  return true;
}

// A burn still running on a row that holds stones again is called off: its last command
// would hide the rope under them.
void MatchRopesToRows(const PlatformGrid& grid, Decorations& decorations) {
  for (int32_t row = 0; row < grid.Rows() && row < kRopeCount; ++row) {
    DecorationRope& rope = decorations.Rope(row);
    const bool burning = rope.burn && rope.burn->QueuedCount() > 0;
    if (grid.RowHasStones(row)) {
      if (burning) {
        rope.burn->Stop();
        rope.burn->sprite.ClearEffect();
      }
      // Visibility alone is not enough: a rope whose burn was just called off can still be visible
      // but has already lost its flag.
      if (!rope.sprite.IsVisible() || !rope.flagged) {
        rope.sprite.SetVisible(true);
        rope.flagged = true;
      }
    } else if (!burning && rope.sprite.IsVisible()) {
      // Reached only when no burn is running; a running one hides the rope itself, and BurnRope
      // has already cleared the flag.
      rope.sprite.SetVisible(false);
      rope.flagged = false;
    }
  }
}
