// The event ring.
#include "framework/InputEvents.h"

namespace {
InputEvent g_ring[256];
uint8_t g_write = 0;
uint8_t g_read = 0;
uint32_t g_posted = 0;
}  // namespace

void PostInputEvent(const InputEvent& event) {
  g_ring[g_write] = event;
  ++g_write;  // wraps at 256
  ++g_posted;
}

bool TakeInputEvent(InputEvent& out) {
  // Equal indexes mean empty; both are uint8_t, so g_read wraps at 256 just as g_write does.
  if (g_read == g_write) return false;
  out = g_ring[g_read];
  ++g_read;
  return true;
}

// g_posted stays, so the count does not go back.
void ClearInputEvents() { g_read = g_write = 0; }

uint32_t InputEventsPosted() { return g_posted; }
