#include <gtest/gtest.h>

#include <algorithm>

#include "platform/FrameSkipDevice.h"

namespace {
using namespace platform;

// Counts what reaches the device behind the skipper.
struct CountingDevice : RenderDevice {
  int clears = 0, quadDraws = 0, ends = 0, meshDraws = 0;
  std::vector<std::pair<uint32_t, float>> drawn;  // texture, first x of every draw
  DeviceError Open() override { return DeviceError::None; }
  void Close() override {}
  bool IsOpen() const override { return true; }
  TextureHandle CreateTexture(int, int, const uint32_t*, const std::string&) override { return 7; }
  bool UpdateTexture(TextureHandle, const uint32_t*) override { return true; }
  void DestroyTexture(TextureHandle) override {}
  bool Clear(uint32_t) override { return ++clears > 0; }
  bool BeginFrame() override { return true; }
  void DrawQuads(const DrawVertex* v, int, TextureHandle t, int) override {
    ++quadDraws;
    drawn.emplace_back(t, v[0].x);
  }
  void EndFrame() override { ++ends; }
  MeshHandle CreateMesh(int, int) override { return 1; }
  bool UpdateMesh(MeshHandle, const DrawVertex*, int, const uint16_t*, int) override { return true; }
  void DrawMesh(MeshHandle, int, int, TextureHandle, int) override { ++meshDraws; }
  void DestroyMesh(MeshHandle) override {}
  bool ReadPixels(std::vector<uint32_t>&) override { return true; }
};

void Frame(RenderDevice& d, float x, uint32_t texture = 3) {
  DrawVertex q[4] = {{x, 0, 0.5f, ~0u, 0, 0}, {x + 1, 0, 0.5f, ~0u, 1, 0}, {x + 1, 1, 0.5f, ~0u, 1, 1}, {x, 1, 0.5f, ~0u, 0, 1}};
  d.Clear(0);
  d.BeginFrame();
  d.DrawQuads(q, 1, texture, 2);
  d.DrawQuads(q, 1, texture + 1, 2);
  d.EndFrame();
}
}  // namespace

TEST(FrameSkipDevice, AFrameEqualToTheLastIsNotDrawnAgain) {
  CountingDevice inner;
  FrameSkipDevice skip(inner);
  Frame(skip, 10);
  Frame(skip, 10);
  Frame(skip, 10);
  EXPECT_EQ(inner.ends, 1);
  EXPECT_EQ(skip.SkippedFrames(), 2);
  Frame(skip, 11);  // one vertex moved: the whole frame is drawn, in order
  EXPECT_EQ(inner.ends, 2);
  ASSERT_EQ(inner.drawn.size(), 4u);
  EXPECT_EQ(inner.drawn[2], std::make_pair(3u, 11.0f));
  EXPECT_EQ(inner.drawn[3], std::make_pair(4u, 11.0f));
  Frame(skip, 11, 5);  // another texture
  EXPECT_EQ(inner.ends, 3);
}

TEST(FrameSkipDevice, TextureChangesMeshesAndInvalidationForceTheNextFrame) {
  CountingDevice inner;
  FrameSkipDevice skip(inner);
  Frame(skip, 1);
  Frame(skip, 1);
  EXPECT_EQ(inner.ends, 1);
  uint32_t px = 0;
  skip.UpdateTexture(3, &px);  // between frames
  Frame(skip, 1);
  EXPECT_EQ(inner.ends, 2);
  skip.Invalidate();
  Frame(skip, 1);
  EXPECT_EQ(inner.ends, 3);
  // A texture changed in the middle of a frame: that frame is drawn, and so is the next.
  DrawVertex q[4] = {};
  skip.Clear(0);
  skip.BeginFrame();
  skip.DrawQuads(q, 1, 3, 2);
  skip.UpdateTexture(3, &px);
  skip.DrawQuads(q, 1, 3, 2);
  skip.EndFrame();
  skip.Clear(0);
  skip.BeginFrame();
  skip.DrawQuads(q, 1, 3, 2);
  skip.DrawQuads(q, 1, 3, 2);
  skip.EndFrame();
  EXPECT_EQ(inner.ends, 5);
  // Frames with a mesh the skipper never saw made are always drawn.
  for (int i = 0; i < 2; ++i) {
    skip.Clear(0);
    skip.BeginFrame();
    skip.DrawMesh(1, 0, 6, 3, 2);
    skip.EndFrame();
  }
  EXPECT_EQ(inner.ends, 7);
  EXPECT_EQ(inner.meshDraws, 2);
}

TEST(FrameSkipDevice, APictureShownOutsideTheFramesMakesTheNextFrameReachTheScreen) {
  CountingDevice inner;
  FrameSkipDevice skip(inner);
  Frame(skip, 1);
  const DrawVertex q[4] = {};
  ASSERT_TRUE(skip.ShowPicture(q, 3, 2));
  EXPECT_EQ(inner.ends, 2) << "the inner device shows it";
  Frame(skip, 1);  // equal to the frame before the picture, which is no longer on screen
  EXPECT_EQ(inner.ends, 3);
  Frame(skip, 1);
  EXPECT_EQ(inner.ends, 3);
}

namespace {
// Records the clips it is given and what is drawn under each.
struct ClipRecorder : CountingDevice {
  std::vector<ClipRect> clips;
  int unclipped = 0;
  int partialEnds = 0;
  size_t presentedAreas = 0;
  void EndFrameWithDamage(const std::vector<ClipRect>& areas) override {
    ++partialEnds;
    presentedAreas += areas.size();
  }
  void SetClip(const ClipRect* r) override {
    if (r) {
      clips.push_back(*r);
    } else {
      ++unclipped;
    }
  }
};

void QuadAt(std::vector<DrawVertex>& v, float x, float y, float size, uint32_t colour = ~0u) {
  v.push_back({x, y, 0.5f, colour, 0, 0});
  v.push_back({x + size, y, 0.5f, colour, 1, 0});
  v.push_back({x + size, y + size, 0.5f, colour, 1, 1});
  v.push_back({x, y + size, 0.5f, colour, 0, 1});
}

void Frame(RenderDevice& d, const std::vector<DrawVertex>& quads) {
  d.Clear(0);
  d.BeginFrame();
  d.DrawQuads(quads.data(), static_cast<int>(quads.size() / 4), 3, 2);
  d.EndFrame();
}
}  // namespace

TEST(FrameSkipDevice, OnlyTheTilesOfChangedQuadsAreDrawnAgainAndPresented) {
  ClipRecorder inner;
  FrameSkipDevice skip(inner);
  std::vector<DrawVertex> quads;
  QuadAt(quads, 0, 0, 800);    // a full-screen background that stays
  QuadAt(quads, 100, 100, 20);  // moves
  QuadAt(quads, 600, 500, 10);  // changes colour
  Frame(skip, quads);
  EXPECT_TRUE(inner.clips.empty());
  std::vector<DrawVertex> next = quads;
  for (int i = 4; i < 8; ++i) next[i].x += 5;
  for (int i = 8; i < 12; ++i) next[i].colour = 0x80FFFFFF;
  Frame(skip, next);
  ASSERT_EQ(inner.clips.size(), 2u);
  EXPECT_EQ(skip.PartialFrames(), 1);
  // The moved quad's old and new places lie in two by two 16-pixel tiles; the recoloured one
  // in one tile.
  EXPECT_FLOAT_EQ(inner.clips[0].left, 96);
  EXPECT_FLOAT_EQ(inner.clips[0].right, 128);
  EXPECT_FLOAT_EQ(inner.clips[0].top, 96);
  EXPECT_FLOAT_EQ(inner.clips[0].bottom, 128);
  EXPECT_FLOAT_EQ(inner.clips[1].left, 592);
  EXPECT_FLOAT_EQ(inner.clips[1].right, 624);
  EXPECT_FLOAT_EQ(inner.clips[1].bottom, 512);
  EXPECT_EQ(inner.unclipped, 1);  // the clip is gone before the frame is shown
  // Each area gets one draw of only the quads that reach it, in their order: the background
  // first, then the changed quad.
  EXPECT_EQ(inner.quadDraws, 1 + 2);
  EXPECT_EQ(inner.presentedAreas, 2u);
  EXPECT_EQ(inner.ends, 1);
  EXPECT_EQ(inner.partialEnds, 1);
}

TEST(FrameSkipDevice, AddedDrawsAndGrownGroupsDamageTheirBoundsLargeChangesDrawInFull) {
  ClipRecorder inner;
  FrameSkipDevice skip(inner);
  std::vector<DrawVertex> background, grown;
  QuadAt(background, 0, 0, 800);
  DrawVertex mark[4];
  std::vector<DrawVertex> one;
  QuadAt(one, 300, 300, 10);
  std::copy(one.begin(), one.end(), mark);
  auto frame = [&](bool withMark, const std::vector<DrawVertex>& group) {
    skip.Clear(0);
    skip.BeginFrame();
    skip.DrawQuads(background.data(), 1, 3, 2);
    if (withMark) skip.DrawQuads(mark, 1, 9, 2);
    if (!group.empty()) skip.DrawQuads(group.data(), static_cast<int>(group.size() / 4), 5, 0);
    skip.EndFrame();
  };
  QuadAt(grown, 40, 40, 8);
  frame(false, grown);
  frame(true, grown);  // a draw of another texture comes in between
  ASSERT_EQ(inner.clips.size(), 1u);
  EXPECT_FLOAT_EQ(inner.clips[0].left, 288);
  EXPECT_FLOAT_EQ(inner.clips[0].right, 320);
  QuadAt(grown, 700, 40, 8);  // the group grows by a quad far away: both places are drawn
  frame(true, grown);
  ASSERT_EQ(inner.clips.size(), 3u);
  EXPECT_FLOAT_EQ(inner.clips[1].left, 32);
  EXPECT_FLOAT_EQ(inner.clips[2].left, 688);
  EXPECT_EQ(skip.PartialFrames(), 2);
  std::vector<DrawVertex> big;
  QuadAt(big, 0, 0, 550);  // a large picture that moves covers most of the screen
  frame(true, big);
  for (auto& v : big) v.x += 10;
  frame(true, big);
  EXPECT_EQ(inner.clips.size(), 3u);
  EXPECT_EQ(skip.PartialFrames(), 2);
}

TEST(FrameSkipDevice, ParticleMeshesAreComparedByTheirTriangles) {
  ClipRecorder inner;
  FrameSkipDevice skip(inner);
  const MeshHandle mesh = skip.CreateMesh(8, 12);
  std::vector<DrawVertex> v;
  QuadAt(v, 10, 10, 4);
  QuadAt(v, 500, 300, 4);
  const uint16_t indices[12] = {0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4};
  std::vector<DrawVertex> background;
  QuadAt(background, 0, 0, 800);
  auto frame = [&](int indexCount) {
    skip.Clear(0);
    skip.BeginFrame();
    skip.DrawQuads(background.data(), 1, 3, 2);
    skip.UpdateMesh(mesh, v.data(), 8, indices, 12);
    skip.DrawMesh(mesh, 0, indexCount, 4, 0);
    skip.EndFrame();
  };
  frame(12);
  frame(12);
  EXPECT_EQ(skip.SkippedFrames(), 1);
  EXPECT_EQ(inner.meshDraws, 1);
  for (int i = 4; i < 8; ++i) v[static_cast<size_t>(i)].y += 3;  // one particle moves
  frame(12);
  ASSERT_EQ(inner.clips.size(), 1u);
  EXPECT_FLOAT_EQ(inner.clips[0].left, 496);
  EXPECT_FLOAT_EQ(inner.clips[0].top, 288);
  EXPECT_EQ(inner.meshDraws, 2);  // drawn again inside the moved particle's tile only
  frame(6);                       // the group shrinks to its first particle
  ASSERT_EQ(inner.clips.size(), 3u);
  EXPECT_EQ(skip.PartialFrames(), 2);
}

// Many small things spread over the screen (falling particles) that all move: their tiles
// are joined into a few boxes where they lie close, not widened into bands across the
// screen, so the frame stays partial and small.
TEST(FrameSkipDevice, ManyScatteredChangesAreJoinedIntoFewSmallAreas) {
  ClipRecorder inner;
  FrameSkipDevice skip(inner);
  std::vector<DrawVertex> quads;
  QuadAt(quads, 0, 0, 800);
  constexpr int kMovers = 80;
  for (int i = 0; i < kMovers; ++i)
    QuadAt(quads, static_cast<float>(40 + (i % 10) * 72), static_cast<float>(20 + (i / 10) * 70), 8);
  Frame(skip, quads);
  std::vector<DrawVertex> next = quads;
  for (size_t v = 4; v < next.size(); ++v) next[v].y += 3;
  Frame(skip, next);
  EXPECT_EQ(skip.PartialFrames(), 1);
  EXPECT_LE(inner.clips.size(), 48u);
  EXPECT_GE(inner.clips.size(), 10u);
  float covered = 0;
  for (const ClipRect& r : inner.clips) covered += (r.right - r.left) * (r.bottom - r.top);
  EXPECT_LT(covered, 0.2f * 800 * 600);
  // Every moved quad lies inside one of the areas.
  for (int i = 0; i < kMovers; ++i) {
    const DrawVertex& corner = next[static_cast<size_t>(4 + i * 4)];
    const bool inside = std::any_of(inner.clips.begin(), inner.clips.end(), [&](const ClipRect& r) {
      return corner.x >= r.left && corner.x + 8 <= r.right && corner.y - 3 >= r.top && corner.y + 8 <= r.bottom;
    });
    EXPECT_TRUE(inside) << "quad " << i;
  }
}

// A quad that only changes colour (a strip of glints fading) changes the screen only where
// its texture is not transparent; with the colour added to the texels it changes all of it.
TEST(FrameSkipDevice, AFadingQuadDamagesOnlyWhereItsTextureShows) {
  for (const int blend : {2, 0, 3}) {
    ClipRecorder inner;
    FrameSkipDevice skip(inner);
    std::vector<uint32_t> texels(64 * 32, 0);
    texels[10 * 64 + 20] = 0x80FFFFFFu;
    const TextureHandle glints = skip.CreateTexture(64, 32, texels.data(), "glints");
    std::vector<DrawVertex> background, strip;
    QuadAt(background, 0, 0, 800);
    QuadAt(strip, 100, 200, 64);
    for (uint32_t alpha : {0x40u, 0x80u}) {
      for (DrawVertex& v : strip) v.colour = (alpha << 24) | 0xFFFFFFu;
      skip.Clear(0);
      skip.BeginFrame();
      skip.DrawQuads(background.data(), 1, 3, 2);
      skip.DrawQuads(strip.data(), 1, glints, blend);
      skip.EndFrame();
    }
    ASSERT_EQ(skip.PartialFrames(), 1) << blend;
    float covered = 0;
    bool texel = false;
    for (const ClipRect& r : inner.clips) {
      covered += (r.right - r.left) * (r.bottom - r.top);
      texel = texel || (r.left <= 120 && r.right >= 121 && r.top <= 210 && r.bottom >= 211);
    }
    EXPECT_TRUE(texel) << blend;
    if (blend & 1) {
      EXPECT_GE(covered, 64.0f * 64.0f) << "added colour shows on transparent texels too";
    } else {
      EXPECT_LE(covered, 32.0f * 32.0f) << blend;
    }
  }
}
