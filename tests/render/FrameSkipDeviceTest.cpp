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
