// The sprite chain: order of equal layers, re-insertion with the hint, the per-frame check
// and the sprite limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "SceneFixture.h"
#include "scene/Sprite.h"

namespace {

// A sprite that draws nothing; it can break the chain's order on purpose.
class Plain : public Sprite {
 public:
  explicit Plain(int32_t layer = 0) { SetLayer(layer); }
  void Draw(int32_t, int32_t, int32_t, int32_t) override {}
  SpriteRect GetRect() override { return {}; }
  void ForceLayer(int32_t layer) { layer_ = layer; }
};

// Sprites bottom to top.
std::vector<const Sprite*> BottomUp() {
  std::vector<const Sprite*> out;
  for (const Sprite* s = ChainBottom(); s; s = s->Upper()) out.push_back(s);
  return out;
}

using Chain = std::vector<const Sprite*>;

TEST(SpriteChain, LaterSpriteOfTheSameLayerGoesBelow) {
  Plain a;
  Plain b;
  EXPECT_EQ(BottomUp(), (Chain{&b, &a}));
  Plain c(5);
  Plain d(5);
  EXPECT_EQ(BottomUp(), (Chain{&b, &a, &d, &c}));
  EXPECT_EQ(ChainTop(), &c);
  EXPECT_NO_THROW(CheckSpriteChain());
}

TEST(SpriteChain, RaisedSpriteLandsBelowTheFirstOfItsNewLayerAboveItsOldPlace) {
  Plain g(5);
  Plain f(5);
  Plain e(3);
  Plain d(0);
  ASSERT_EQ(BottomUp(), (Chain{&d, &e, &f, &g}));
  e.SetLayer(5);
  EXPECT_EQ(BottomUp(), (Chain{&d, &e, &f, &g}));
  d.SetLayer(5);
  EXPECT_EQ(BottomUp(), (Chain{&d, &e, &f, &g}));
  // Raising above every layer makes the sprite the new top.
  e.SetLayer(9);
  EXPECT_EQ(BottomUp(), (Chain{&d, &f, &g, &e}));
  EXPECT_EQ(ChainTop(), &e);
  EXPECT_NO_THROW(CheckSpriteChain());
}

TEST(SpriteChain, LoweringPastTheHintSearchesFromTheBottom) {
  Plain d(4);
  Plain c(3);
  Plain b(2);
  Plain a(1);
  ASSERT_EQ(BottomUp(), (Chain{&a, &b, &c, &d}));
  // The old lower neighbour c has a neighbour b above layer 0: start again at the bottom.
  d.SetLayer(0);
  EXPECT_EQ(BottomUp(), (Chain{&d, &a, &b, &c}));
  // Lowering next to the hint: c's old lower neighbour b stays the place to search from.
  c.SetLayer(2);
  EXPECT_EQ(BottomUp(), (Chain{&d, &a, &c, &b}));
  EXPECT_EQ(ChainBottom(), &d);
  EXPECT_NO_THROW(CheckSpriteChain());
}

TEST(SpriteChain, SettingTheCurrentLayerKeepsThePlace) {
  Plain a(5);
  Plain b(5);
  Plain c(5);
  const Chain before = BottomUp();
  for (Plain* s : {&a, &b, &c}) {
    s->SetLayer(5);
    EXPECT_EQ(BottomUp(), before);
  }
}

TEST(SpriteChain, DestroyedSpritesLeaveAConsistentChain) {
  const int32_t base = SpriteCount();
  auto a = std::make_unique<Plain>(1);
  auto b = std::make_unique<Plain>(2);
  auto c = std::make_unique<Plain>(3);
  EXPECT_EQ(SpriteCount(), base + 3);
  b.reset();
  EXPECT_EQ(BottomUp(), (Chain{a.get(), c.get()}));
  c.reset();
  EXPECT_EQ(ChainTop(), a.get());
  a.reset();
  EXPECT_EQ(SpriteCount(), base);
  EXPECT_EQ(ChainTop(), nullptr);
  EXPECT_EQ(ChainBottom(), nullptr);
  EXPECT_NO_THROW(CheckSpriteChain());
}

TEST(SpriteChain, ANeighbourOfTheSameLayerBelowTheHintKeepsTheSearchThere) {
  Plain z(3);
  Plain y(2);
  Plain x(2);
  ASSERT_EQ(BottomUp(), (Chain{&x, &y, &z}));
  // z's old lower neighbour y sits on x of the new layer: z lands right below y, not at the
  // bottom of its layer.
  z.SetLayer(2);
  EXPECT_EQ(BottomUp(), (Chain{&x, &z, &y}));
  // Lowered to 1, y's hint z stands on x, above layer 1: the search starts at the bottom.
  y.SetLayer(1);
  EXPECT_EQ(BottomUp(), (Chain{&y, &x, &z}));
  EXPECT_NO_THROW(CheckSpriteChain());
}

// The chain's rule written out on a plain list, bottom first: a sprite joins the bottom with
// layer 0; a new layer takes it out and searches upwards, from its old lower neighbour (the
// upper one at the bottom) unless that one's lower neighbour is above the new layer, for the
// first sprite of at least its layer, and puts it right below that one.
class ChainModel {
 public:
  void Join(const Sprite* s) {
    layer_[s] = 0;
    Insert(s, nullptr);
  }
  void Leave(const Sprite* s) {
    Remove(s);
    layer_.erase(s);
  }
  void SetLayer(const Sprite* s, int32_t layer) {
    if (layer_[s] == layer) return;
    layer_[s] = layer;
    Insert(s, Remove(s));
  }
  const Chain& Order() const { return order_; }

 private:
  const Sprite* Remove(const Sprite* s) {
    auto it = std::find(order_.begin(), order_.end(), s);
    const Sprite* lower = it != order_.begin() ? *(it - 1) : nullptr;
    const Sprite* upper = it + 1 != order_.end() ? *(it + 1) : nullptr;
    order_.erase(it);
    return lower ? lower : upper;
  }
  void Insert(const Sprite* s, const Sprite* hint) {
    const int32_t layer = layer_[s];
    size_t h = 0;
    if (hint) h = static_cast<size_t>(std::find(order_.begin(), order_.end(), hint) - order_.begin());
    if (h > 0 && layer_[order_[h - 1]] > layer) h = 0;
    while (h < order_.size() && layer_[order_[h]] < layer) ++h;
    order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(h), s);
  }
  std::map<const Sprite*, int32_t> layer_;
  Chain order_;
};

TEST(SpriteChain, ManyRandomChangesKeepTheOrderOfThePlainRule) {
  std::mt19937 random(11);
  ChainModel model;
  std::vector<std::unique_ptr<Plain>> live;
  for (int step = 0; step < 6000; ++step) {
    const int what = static_cast<int>(random() % 10);
    if (what < 3 || live.empty()) {
      live.push_back(std::make_unique<Plain>());
      model.Join(live.back().get());
      // Layers repeat a lot, as in the game, with a few negative ones.
      const int32_t layer = static_cast<int32_t>(random() % 12) - 2;
      live.back()->SetLayer(layer);
      model.SetLayer(live.back().get(), layer);
    } else if (what < 5) {
      const size_t i = random() % live.size();
      model.Leave(live[i].get());
      live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      Plain* s = live[random() % live.size()].get();
      const int32_t layer = static_cast<int32_t>(random() % 12) - 2;
      s->SetLayer(layer);
      model.SetLayer(s, layer);
    }
    ASSERT_EQ(BottomUp(), model.Order()) << "step " << step;
  }
  EXPECT_NO_THROW(CheckSpriteChain());
}

void ExpectCheckError(const char* text) {
  try {
    CheckSpriteChain();
    ADD_FAILURE() << "no error raised";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), text);
  }
}

TEST(SpriteChain, CheckFindsDisorderAndAWrongCount) {
  Plain low(1);
  Plain high(7);
  high.ForceLayer(0);
  ExpectCheckError("The chain of sprites is not ordered!");
  high.ForceLayer(7);
  SetSpriteCountForTest(SpriteCount() + 1);
  ExpectCheckError("Number of sprites mismatches to the count of them!");
  SetSpriteCountForTest(SpriteCount() - 1);
  EXPECT_NO_THROW(CheckSpriteChain());
}

// A change of the chain is checked at the next call; a layer written past SetLayer, which the
// chain cannot see, within 64 calls.
TEST(SpriteChain, TheCheckFollowsEveryChangeAndWalksAnUnchangedChainNowAndThen) {
  Plain low(1);
  Plain high(7);
  EXPECT_NO_THROW(CheckSpriteChain());
  high.ForceLayer(0);
  int calls = 1;
  for (; calls <= 64; ++calls) {
    try {
      CheckSpriteChain();
    } catch (const std::logic_error&) {
      break;
    }
  }
  EXPECT_LE(calls, 64);
  ExpectCheckError("The chain of sprites is not ordered!");  // and again until it is mended
  high.ForceLayer(7);
  EXPECT_NO_THROW(CheckSpriteChain());
  EXPECT_NO_THROW(CheckSpriteChain());
  high.ForceLayer(0);
  {
    Plain joining(3);  // joins and leaves: the next check walks
    (void)joining;
  }
  ExpectCheckError("The chain of sprites is not ordered!");
  high.ForceLayer(7);
}

TEST(SpriteChain, The2001stSpriteIsRefusedAndNothingChanges) {
  std::vector<std::unique_ptr<Plain>> sprites;
  while (SpriteCount() < kMaxSprites) sprites.push_back(std::make_unique<Plain>());
  const Sprite* top = ChainTop();
  const Sprite* bottom = ChainBottom();
  try {
    Plain extra;
    ADD_FAILURE() << "the 2001st sprite was built";
  } catch (const std::overflow_error& e) {
    EXPECT_STREQ(e.what(), "Too many sprites! Possibly error!");
  }
  EXPECT_EQ(SpriteCount(), kMaxSprites);
  EXPECT_EQ(ChainTop(), top);
  EXPECT_EQ(ChainBottom(), bottom);
  EXPECT_NO_THROW(CheckSpriteChain());
  // Room again after one goes.
  sprites.pop_back();
  EXPECT_NO_THROW(Plain());
}

}  // namespace
