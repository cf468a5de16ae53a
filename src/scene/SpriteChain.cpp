// The process-wide sprite chain: insertion by layer with a hint, removal, the per-frame check
// and the walk that draws a frame.
#include "scene/SpriteChain.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

Sprite* g_chainTop = nullptr;
Sprite* g_chainBottom = nullptr;
int32_t g_spriteCount = 0;

// The lowest sprite of every layer in the chain, sorted by layer: finding the first sprite of
// at least a layer is a binary search instead of a walk up the chain.
struct LayerStart {
  int32_t layer = 0;
  Sprite* lowest = nullptr;
};
std::vector<LayerStart> g_layers;

// Whether the chain is as the last check that passed found it: only Insert and Remove change
// links and layers, so an unchanged chain needs no walk. A walk still comes every so many
// checks, so that a layer written past SetLayer, or a stray write, is found all the same.
bool g_unchangedSinceCheck = false;
int32_t g_checksWithoutWalk = 0;
constexpr int32_t kMaxChecksWithoutWalk = 63;

std::vector<LayerStart>::iterator FirstLayerFrom(int32_t layer) {
  return std::lower_bound(g_layers.begin(), g_layers.end(), layer,
                          [](const LayerStart& l, int32_t value) { return l.layer < value; });
}

}  // namespace

Sprite* ChainTop() { return g_chainTop; }
Sprite* ChainBottom() { return g_chainBottom; }
int32_t SpriteCount() { return g_spriteCount; }
void SetSpriteCountForTest(int32_t count) {
  g_spriteCount = count;
  g_unchangedSinceCheck = false;
}

void SpriteChainAccess::Join(Sprite* s) {
  if (g_spriteCount >= kMaxSprites) throw std::overflow_error("Too many sprites! Possibly error!");
  ++g_spriteCount;
  Insert(s, nullptr);
}

void SpriteChainAccess::Leave(Sprite* s) {
  Remove(s);
  --g_spriteCount;
}

// The search starts at the hint (or the bottom) and goes up to the first sprite of at least
// the new layer; the new sprite goes right below it. In a sorted chain, a start below the new
// layer always ends at the lowest sprite of the first layer from the new one, which the index
// gives at once.
void SpriteChainAccess::Insert(Sprite* s, Sprite* hint) {
  g_unchangedSinceCheck = false;
  const int32_t layer = s->layer_;
  s->chainLayer_ = layer;
  Sprite* h = nullptr;
  // The index entry of the first layer from the new one, once looked up.
  bool looked = false;
  std::vector<LayerStart>::iterator from;
  if (g_chainBottom) {
    h = hint ? hint : g_chainBottom;
    // A hint whose lower neighbour is already above the new layer cannot start the search.
    if (h->lower_ && h->lower_->layer_ > layer) h = g_chainBottom;
    if (h->layer_ < layer) {
      from = FirstLayerFrom(layer);
      looked = true;
      h = from != g_layers.end() ? from->lowest : nullptr;
    }
  }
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
    if (g_chainTop) {
      g_chainTop->upper_ = s;
    } else {
      g_chainBottom = s;
    }
    g_chainTop = s;
  }
  // Below everything of its layer (or the first of it): the layer now starts here.
  if (!s->lower_ || s->lower_->chainLayer_ != layer) {
    auto at = looked ? from : FirstLayerFrom(layer);
    if (at != g_layers.end() && at->layer == layer) {
      at->lowest = s;
    } else {
      g_layers.insert(at, LayerStart{layer, s});
    }
  }
}

Sprite* SpriteChainAccess::Remove(Sprite* s) {
  g_unchangedSinceCheck = false;
  Sprite* lower = s->lower_;
  Sprite* upper = s->upper_;
  auto at = FirstLayerFrom(s->chainLayer_);
  if (at != g_layers.end() && at->lowest == s) {
    if (upper && upper->chainLayer_ == s->chainLayer_) {
      at->lowest = upper;
    } else {
      g_layers.erase(at);
    }
  }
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

// Both walks go in one loop: each step waits for memory, and two independent walks wait at
// the same time. The order is judged on the walk from the top, as before.
void CheckSpriteChain() {
  if (g_unchangedSinceCheck && g_checksWithoutWalk < kMaxChecksWithoutWalk) {
    ++g_checksWithoutWalk;
    return;
  }
  g_checksWithoutWalk = 0;
  g_unchangedSinceCheck = false;  // until this walk has passed
  int32_t fromTop = 0;
  int32_t fromBottom = 0;
  bool ordered = true;
  const Sprite* down = g_chainTop;
  const Sprite* up = g_chainBottom;
  // A chain longer than any legal one has a loop: stop walking, the count cannot match.
  while (down || up) {
    if (down) {
      const Sprite* lower = down->Lower();
      if (lower && lower->Layer() > down->Layer()) {
        ordered = false;
        down = nullptr;  // the order error wins; the count no longer matters
      } else {
        down = ++fromTop > kMaxSprites ? nullptr : lower;
      }
    }
    if (up) {
      if (fromBottom > kMaxSprites) {
        up = nullptr;
      } else {
        ++fromBottom;
        up = up->Upper();
      }
    }
    if (!ordered) break;
  }
  if (!ordered) throw std::logic_error("The chain of sprites is not ordered!");
  if (fromTop != g_spriteCount || fromBottom != g_spriteCount)
    throw std::logic_error("Number of sprites mismatches to the count of them!");
  g_unchangedSinceCheck = true;
}

void DrawFrame() {
  Clear(0);
  if (!BeginScene()) return;
  for (Sprite* s = g_chainBottom; s; s = s->Upper())
    if (s->IsVisible()) s->Draw(0, 0, kScreenWidth - 1, kScreenHeight - 1);
  EndScene();
}
