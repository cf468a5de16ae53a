// Hit regions: rectangles with an event mask and a priority that turn mouse messages into
// events. The list is sorted by descending priority; equal priorities keep their order.
#pragma once
#include <cstdint>
#include <vector>

// Event bits of a region's mask; the same numbers are the event kinds handed to OnMouse.
enum : uint32_t {
  kEventMove = 1,
  kEventEnter = 2,
  kEventLeave = 4,
  kEventLeftDown = 8,
  kEventLeftUp = 16,
  kEventRightDown = 32,
  kEventRightUp = 64,
  kEventLeftDouble = 128,
  kEventRightDouble = 256,
  kRegionDisabled = 0x200,  // gets no events and blocks nothing
  kRegionOpaque = 0x400,    // stops events from reaching the regions below it
  kRegionInside = 0x4000,   // state: the mouse is inside
  kRegionOwned = 0x8000,    // state: created by RegisterRegion
};

struct HitRegion {
  int32_t handle = 0;
  int32_t left = 0, top = 0, width = 0, height = 0;
  uint32_t flags = 0;
  int32_t priority = 0;
  // When it took its place among the regions of its priority (set by the list): the list is
  // ordered by descending priority, then by this, so a region's place is a binary search.
  uint64_t placed = 0;

  bool Contains(int32_t x, int32_t y) const {
    return x >= left && x < left + width && y >= top && y < top + height;
  }
};

// Handle 0 picks the smallest free handle from 0x4FFFFFFF upward; a handle in use is taken
// over (its old region is removed first).
int32_t RegisterRegion(int32_t left, int32_t top, int32_t width, int32_t height, uint32_t mask,
                       int32_t handle, int32_t priority);
bool UnregisterRegion(int32_t handle);
HitRegion* FindRegion(int32_t handle);
void SetRegionRect(HitRegion* region, int32_t left, int32_t top, int32_t width, int32_t height);
// Re-inserts the region after every region of greater or equal priority.
void SetRegionPriority(HitRegion* region, int32_t priority);
// The regions in priority order (tests and the passes).
const std::vector<HitRegion*>& RegionsInOrder();
void ClearRegions();

// The binding table: which listener hears a region's events, under which region id.
class Actor;
void BindRegion(int32_t handle, Actor* listener, int32_t regionId);
void UnbindRegion(int32_t handle);

// The passes run by the input hook (exposed for tests).
void RunMovePass(int32_t x, int32_t y);
// The move pass without move events: regions that were registered, moved, enabled or
// uncovered under a mouse that did not move learn whether it is inside them.
void RunInsidePass(int32_t x, int32_t y);
// The mouse left the window: every region it was inside gets its leave event.
void RunLeavePass(int32_t x, int32_t y);
void RunButtonPass(int32_t x, int32_t y, uint32_t eventBit);
// Hands every queued event to its actor (once per frame).
void DeliverInputEvents();
