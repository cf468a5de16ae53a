// Region list, binding table, move and button passes, delivery.
#include "framework/HitRegions.h"

#include <algorithm>
#include <functional>
#include <map>
#include <unordered_map>

#include "framework/InputEvents.h"
#include "framework/Keyboard.h"
#include "framework/Actor.h"

namespace {

constexpr int32_t kFirstAutoHandle = 0x4FFFFFFF;

struct Binding {
  Actor* listener = nullptr;
  int32_t regionId = 0;
};

std::vector<HitRegion*> g_regions;
// The same regions by handle: the field registers and drops a region for every stone that
// moves, so finding one must not walk the list.
std::unordered_map<int32_t, HitRegion*> g_byHandle;
std::map<int32_t, Binding> g_bindings;
// Every handle from kFirstAutoHandle below g_nextAutoHandle that no region holds, smallest
// first (a heap); from g_nextAutoHandle up, a handle is free unless a region was given it by
// the caller. The smallest free handle is then found without trying them one by one.
std::vector<int32_t> g_freeAutoHandles;
int32_t g_nextAutoHandle = kFirstAutoHandle;

bool BelowNextAuto(int32_t h) { return h >= kFirstAutoHandle && h < g_nextAutoHandle; }

void InsertByPriority(HitRegion* r) {
  auto pos = std::find_if(g_regions.begin(), g_regions.end(),
                          [r](const HitRegion* o) { return o->priority < r->priority; });
  g_regions.insert(pos, r);
}

void Erase(HitRegion* r) { g_regions.erase(std::find(g_regions.begin(), g_regions.end(), r)); }

void Add(HitRegion* r) {
  InsertByPriority(r);
  g_byHandle[r->handle] = r;
}

void Remove(HitRegion* r) {
  Erase(r);
  g_byHandle.erase(r->handle);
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
  auto* r = new HitRegion{handle, left, top, width, height, mask | kRegionOwned, priority};
  Add(r);
  return handle;
}

bool UnregisterRegion(int32_t handle) {
  HitRegion* r = FindRegion(handle);
  if (!r) return false;
  Remove(r);
  delete r;
  return true;
}

HitRegion* FindRegion(int32_t handle) {
  const auto it = g_byHandle.find(handle);
  return it == g_byHandle.end() ? nullptr : it->second;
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
  g_regions.clear();
  g_byHandle.clear();
  g_freeAutoHandles.clear();
  g_nextAutoHandle = kFirstAutoHandle;
  g_bindings.clear();
}

void BindRegion(int32_t handle, Actor* listener, int32_t regionId) { g_bindings[handle] = {listener, regionId}; }

void UnbindRegion(int32_t handle) { g_bindings.erase(handle); }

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
    auto it = g_bindings.find(e.code);
    if (it != g_bindings.end() && it->second.listener)
      it->second.listener->OnMouse(e.value, it->second.regionId);
  }
}
