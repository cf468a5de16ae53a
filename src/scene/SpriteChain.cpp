// The process-wide sprite chain: insertion by layer with a hint, removal, the per-frame check
// and the walk that draws a frame.
#include "scene/SpriteChain.h"

#include <stdexcept>

namespace {

Sprite* g_chainTop = nullptr;
Sprite* g_chainBottom = nullptr;
int32_t g_spriteCount = 0;

}  // namespace

Sprite* ChainTop() { return g_chainTop; }
Sprite* ChainBottom() { return g_chainBottom; }
int32_t SpriteCount() { return g_spriteCount; }
void SetSpriteCountForTest(int32_t count) { g_spriteCount = count; }

void SpriteChainAccess::Join(Sprite* s) {
  if (g_spriteCount >= kMaxSprites) throw std::overflow_error("Too many sprites! Possibly error!");
  ++g_spriteCount;
  Insert(s, nullptr);
}

void SpriteChainAccess::Leave(Sprite* s) {
  Remove(s);
  --g_spriteCount;
}

void SpriteChainAccess::Insert(Sprite* s, Sprite* hint) {
  if (!g_chainBottom) {
    g_chainTop = g_chainBottom = s;
    s->upper_ = s->lower_ = nullptr;
    return;
  }
  Sprite* h = hint ? hint : g_chainBottom;
  // A hint whose lower neighbour is already above the new layer cannot start the search.
  if (h->lower_ && h->lower_->layer_ > s->layer_) h = g_chainBottom;
  while (h && h->layer_ < s->layer_) h = h->upper_;
  if (h) {
    s->upper_ = h;
    s->lower_ = h->lower_;
    if (h->lower_) {
      h->lower_->upper_ = s;
    } else {
      g_chainBottom = s;
    }
    h->lower_ = s;
  } else {
    s->lower_ = g_chainTop;
    s->upper_ = nullptr;
    g_chainTop->upper_ = s;
    g_chainTop = s;
  }
}

Sprite* SpriteChainAccess::Remove(Sprite* s) {
  Sprite* lower = s->lower_;
  Sprite* upper = s->upper_;
  if (lower) {
    lower->upper_ = upper;
  } else if (g_chainBottom == s) {
    g_chainBottom = upper;
  }
  if (upper) {
    upper->lower_ = lower;
  } else if (g_chainTop == s) {
    g_chainTop = lower;
  }
  s->upper_ = s->lower_ = nullptr;
  return lower ? lower : upper;
}

void CheckSpriteChain() {
  int32_t fromTop = 0;
  for (const Sprite* s = g_chainTop; s; s = s->Lower()) {
    if (s->Lower() && s->Lower()->Layer() > s->Layer())
      throw std::logic_error("The chain of sprites is not ordered!");
    // A chain longer than any legal one has a loop: stop walking, the count cannot match.
    if (++fromTop > kMaxSprites) break;
  }
  int32_t fromBottom = 0;
  for (const Sprite* s = g_chainBottom; s && fromBottom <= kMaxSprites; s = s->Upper())
    ++fromBottom;
  if (fromTop != g_spriteCount || fromBottom != g_spriteCount)
    throw std::logic_error("Number of sprites mismatches to the count of them!");
}

void DrawFrame() {
  Clear(0);
  if (!BeginScene()) return;
  for (Sprite* s = g_chainBottom; s; s = s->Upper())
    if (s->IsVisible()) s->Draw(0, 0, kScreenWidth - 1, kScreenHeight - 1);
  EndScene();
}
