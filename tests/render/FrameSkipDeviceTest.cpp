#include <gtest/gtest.h>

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
  // Frames with a particle mesh are always drawn.
  for (int i = 0; i < 2; ++i) {
    skip.Clear(0);
    skip.BeginFrame();
    skip.DrawMesh(1, 0, 6, 3, 2);
    skip.EndFrame();
  }
  EXPECT_EQ(inner.ends, 7);
  EXPECT_EQ(inner.meshDraws, 2);
}

namespace {
// Records the clips it is given and what is drawn under each.
struct ClipRecorder : CountingDevice {
  std::vector<ClipRect> clips;
  int unclipped = 0;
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

TEST(FrameSkipDevice, OnlyTheAreasOfChangedQuadsAreDrawnAgain) {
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
  // The moved quad's old and new places make one area; the recoloured one its own.
  EXPECT_FLOAT_EQ(inner.clips[0].left, 100);
  EXPECT_FLOAT_EQ(inner.clips[0].right, 125);
  EXPECT_FLOAT_EQ(inner.clips[1].left, 600);
  EXPECT_FLOAT_EQ(inner.clips[1].bottom, 510);
  EXPECT_EQ(inner.unclipped, 1);  // the clip is gone before the frame is shown
  // The whole frame is replayed under each clip, so stacking order stays right.
  EXPECT_EQ(inner.quadDraws, 1 + 2);
  EXPECT_EQ(inner.ends, 2);
}

TEST(FrameSkipDevice, FramesThatDifferInTheirDrawsOrMostlyChangeAreDrawnInFull) {
  ClipRecorder inner;
  FrameSkipDevice skip(inner);
  std::vector<DrawVertex> quads;
  QuadAt(quads, 0, 0, 100);
  Frame(skip, quads);
  QuadAt(quads, 200, 200, 10);  // one more quad: another frame altogether
  Frame(skip, quads);
  EXPECT_TRUE(inner.clips.empty());
  std::vector<DrawVertex> big;
  QuadAt(big, 0, 0, 550);  // a large picture that moves covers most of the screen
  Frame(skip, big);
  for (auto& v : big) v.x += 10;
  Frame(skip, big);
  EXPECT_TRUE(inner.clips.empty());
  EXPECT_EQ(skip.PartialFrames(), 0);
}
