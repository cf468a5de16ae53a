// Region list, binding table, move and button passes, delivery.
#include "framework/HitRegions.h"

#include <algorithm>
#include <functional>
#include <map>
#include <unordered_map>

#include "framework/InputEvents.h"
#include "framework/Keyboard.h"
#include "framework/Actor.h"
#include "framework/AddressSanitizer.h"


namespace {

constexpr int32_t kFirstAutoHandle = 0x4FFFFFFF;
// Handles from kFirstAutoHandle up to this many above it are looked up by index; the
// automatic ones are the smallest free ones, so they stay in this range.
constexpr int64_t kIndexedHandles = 1 << 16;

struct Binding {
  Actor* listener = nullptr;
  int32_t regionId = 0;
};

std::vector<HitRegion*> g_regions;

// Region and binding of a handle. The field registers, binds, drops and unbinds a region for
// every stone that moves, so neither may walk a list nor allocate a node.
struct HandleSlot {
  HitRegion* region = nullptr;
  Binding binding;
  bool bound = false;
};
std::vector<HandleSlot> g_indexed;  // by handle - kFirstAutoHandle
// Handles the caller chose outside the indexed range.
std::unordered_map<int32_t, HitRegion*> g_otherRegions;
std::map<int32_t, Binding> g_otherBindings;

int64_t IndexOf(int32_t handle) { return static_cast<int64_t>(handle) - kFirstAutoHandle; }
bool Indexed(int32_t handle) { return IndexOf(handle) >= 0 && IndexOf(handle) < kIndexedHandles; }

// The slot of an indexed handle, made when asked to.
HandleSlot* Slot(int32_t handle, bool make) {
  const int64_t i = IndexOf(handle);
  if (static_cast<size_t>(i) >= g_indexed.size()) {
    if (!make) return nullptr;
    g_indexed.resize(static_cast<size_t>(i) + 1);
  }
  return &g_indexed[static_cast<size_t>(i)];
}

// Dropped regions are kept for the next registration (except under AddressSanitizer, which
// should see every region's end).
std::vector<HitRegion*> g_spareRegions;

HitRegion* NewRegion(const HitRegion& value) {
#ifndef VM_ADDRESS_SANITIZER
  if (!g_spareRegions.empty()) {
    HitRegion* r = g_spareRegions.back();
    g_spareRegions.pop_back();
    *r = value;
    return r;
  }
#endif
  return new HitRegion(value);
}

void DeleteRegion(HitRegion* r) {
#ifndef VM_ADDRESS_SANITIZER
  g_spareRegions.push_back(r);
#else
  delete r;
#endif
}

// Every handle from kFirstAutoHandle below g_nextAutoHandle that no region holds, smallest
// first (a heap); from g_nextAutoHandle up, a handle is free unless a region was given it by
// the caller. The smallest free handle is then found without trying them one by one.
std::vector<int32_t> g_freeAutoHandles;
int32_t g_nextAutoHandle = kFirstAutoHandle;

bool BelowNextAuto(int32_t h) { return h >= kFirstAutoHandle && h < g_nextAutoHandle; }

// Counts the places taken, so that a region placed later stands after its equals.
uint64_t g_placings = 0;

// Whether a stands before b in the list.
bool Ahead(const HitRegion* a, const HitRegion* b) {
  return a->priority != b->priority ? a->priority > b->priority : a->placed < b->placed;
}

// After every region of greater or equal priority: the list is sorted, so a binary search.
void InsertByPriority(HitRegion* r) {
  r->placed = ++g_placings;
  auto pos = std::partition_point(g_regions.begin(), g_regions.end(),
                                  [r](const HitRegion* o) { return o->priority >= r->priority; });
  g_regions.insert(pos, r);
}

// Most regions share a few priorities (every stone has the same): the place is found by
// priority and placing, not by walking the list.
void Erase(HitRegion* r) {
  auto at = std::lower_bound(g_regions.begin(), g_regions.end(), r, Ahead);
  if (at == g_regions.end() || *at != r) at = std::find(g_regions.begin(), g_regions.end(), r);
  g_regions.erase(at);
}

void Add(HitRegion* r) {
  InsertByPriority(r);
  if (Indexed(r->handle)) {
    Slot(r->handle, true)->region = r;
  } else {
    g_otherRegions[r->handle] = r;
  }
}

void Remove(HitRegion* r) {
  Erase(r);
  if (Indexed(r->handle)) {
    Slot(r->handle, true)->region = nullptr;
  } else {
    g_otherRegions.erase(r->handle);
  }
  if (BelowNextAuto(r->handle)) {
    g_freeAutoHandles.push_back(r->handle);
    std::push_heap(g_freeAutoHandles.begin(), g_freeAutoHandles.end(), std::greater<>());
  }
}

// A handle the caller chose is no longer free.
void TakeHandle(int32_t h) {
  if (!BelowNextAuto(h)) return;
  auto it = std::find(g_freeAutoHandles.begin(), g_freeAutoHandles.end(), h);
  if (it == g_freeAutoHandles.end()) return;
  g_freeAutoHandles.erase(it);
  std::make_heap(g_freeAutoHandles.begin(), g_freeAutoHandles.end(), std::greater<>());
}

// The smallest handle from kFirstAutoHandle upward that no region holds.
int32_t FreeHandle() {
  if (!g_freeAutoHandles.empty()) {
    std::pop_heap(g_freeAutoHandles.begin(), g_freeAutoHandles.end(), std::greater<>());
    const int32_t h = g_freeAutoHandles.back();
    g_freeAutoHandles.pop_back();
    return h;
  }
  while (FindRegion(g_nextAutoHandle)) ++g_nextAutoHandle;
  return g_nextAutoHandle++;
}

void Post(const HitRegion& r, uint32_t bit, int32_t x, int32_t y) {
  PostInputEvent({r.handle, static_cast<int32_t>(bit), x - r.left, y - r.top});
}

}  // namespace

int32_t RegisterRegion(int32_t left, int32_t top, int32_t width, int32_t height, uint32_t mask,
                       int32_t handle, int32_t priority) {
  if (handle == 0) {
    handle = FreeHandle();
  } else {
    UnregisterRegion(handle);
    TakeHandle(handle);
  }
  HitRegion* r = NewRegion(HitRegion{handle, left, top, width, height, mask | kRegionOwned, priority});
  Add(r);
  return handle;
}

bool UnregisterRegion(int32_t handle) {
  HitRegion* r = FindRegion(handle);
  if (!r) return false;
  Remove(r);
  DeleteRegion(r);
  return true;
}

HitRegion* FindRegion(int32_t handle) {
  if (Indexed(handle)) {
    const HandleSlot* slot = Slot(handle, false);
    return slot ? slot->region : nullptr;
  }
  const auto it = g_otherRegions.find(handle);
  return it == g_otherRegions.end() ? nullptr : it->second;
}

void SetRegionRect(HitRegion* region, int32_t left, int32_t top, int32_t width, int32_t height) {
  region->left = left;
  region->top = top;
  region->width = width;
  region->height = height;
}

void SetRegionPriority(HitRegion* region, int32_t priority) {
  Erase(region);
  region->priority = priority;
  InsertByPriority(region);
}

const std::vector<HitRegion*>& RegionsInOrder() { return g_regions; }

void ClearRegions() {
  for (HitRegion* r : g_regions) delete r;
  for (HitRegion* r : g_spareRegions) delete r;
  g_regions.clear();
  g_spareRegions.clear();
  g_indexed.clear();
  g_otherRegions.clear();
  g_otherBindings.clear();
  g_freeAutoHandles.clear();
  g_nextAutoHandle = kFirstAutoHandle;
  g_placings = 0;
}

void BindRegion(int32_t handle, Actor* listener, int32_t regionId) {
  if (Indexed(handle)) {
    HandleSlot* slot = Slot(handle, true);
    slot->binding = {listener, regionId};
    slot->bound = true;
  } else {
    g_otherBindings[handle] = {listener, regionId};
  }
}

void UnbindRegion(int32_t handle) {
  if (Indexed(handle)) {
    if (HandleSlot* slot = Slot(handle, false)) {
      slot->binding = Binding{};
      slot->bound = false;
    }
  } else {
    g_otherBindings.erase(handle);
  }
}

namespace {
// The move pass; without moves it only brings the regions' inside states up to date (enter
// and leave events), and with the mouse away from the window every region is left.
void MovePass(int32_t x, int32_t y, bool postMoves, bool mouseThere) {
  bool blocked = !mouseThere;
  for (HitRegion* r : g_regions) {
    if (r->flags & kRegionDisabled) continue;
    const bool outside = !r->Contains(x, y) || blocked;
    if ((r->flags & kRegionInside) && (r->flags & kEventLeave) && outside) {
      r->flags &= ~kRegionInside;
      Post(*r, kEventLeave, x, y);
    }
    if (outside) continue;
    if (!(r->flags & kRegionInside) && (r->flags & kEventEnter)) {
      r->flags |= kRegionInside;
      Post(*r, kEventEnter, x, y);
    }
    if (postMoves && (r->flags & kEventMove)) Post(*r, kEventMove, x, y);
    if ((r->flags & kRegionOpaque) && (r->flags & (kEventMove | kEventEnter))) blocked = true;
  }
}
}  // namespace

void RunMovePass(int32_t x, int32_t y) { MovePass(x, y, true, true); }

void RunInsidePass(int32_t x, int32_t y) { MovePass(x, y, false, true); }

void RunLeavePass(int32_t x, int32_t y) { MovePass(x, y, false, false); }

void RunButtonPass(int32_t x, int32_t y, uint32_t eventBit) {
  for (HitRegion* r : g_regions) {
    if ((r->flags & kRegionDisabled) || !r->Contains(x, y) || !(r->flags & eventBit)) continue;
    Post(*r, eventBit, x, y);
    if (r->flags & kRegionOpaque) break;
  }
}

void DeliverInputEvents() {
  InputEvent e;
  while (TakeInputEvent(e)) {
    if (e.code == kKeyboardEventCode) {
      RouteKey(e.value);
      continue;
    }
    // A region unbound since the event was posted gets nothing.
    Binding binding;
    if (Indexed(e.code)) {
      const HandleSlot* slot = Slot(e.code, false);
      if (!slot || !slot->bound) continue;
      binding = slot->binding;
    } else {
      auto it = g_otherBindings.find(e.code);
      if (it == g_otherBindings.end()) continue;
      binding = it->second;
    }
    if (binding.listener) binding.listener->OnMouse(e.value, binding.regionId);
  }
}
