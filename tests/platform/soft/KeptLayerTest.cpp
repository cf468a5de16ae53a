// The frame skipper's kept layer on the software device: partial frames that start from the
// layer are the same, bit for bit, as full redraws, whatever changes below or above it.
#include <gtest/gtest.h>

#include "SoftScene.h"
#include "platform/FrameSkipDevice.h"

namespace softtest {
namespace {

using platform::ClipRect;
using platform::DeviceError;
using platform::FrameSkipDevice;
using platform::TextureHandle;
using platform::soft::SoftDevice;

std::vector<uint32_t> Noise(int w, int h, uint32_t seed, bool sparse) {
  std::vector<uint32_t> p(static_cast<size_t>(w * h));
  for (size_t i = 0; i < p.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    const uint32_t alpha = sparse ? ((seed >> 8) % 13 == 0 ? 0xE0u : 0u) : (seed >> 24);
    p[i] = (alpha << 24) | (seed & 0xFFFFFFu);
  }
  return p;
}

// A level-like screen: an opaque background, a sparse strip whose alpha swings, a big alpha
// frame over everything, then small particles that fall, and what a test adds above.
struct Stage {
  KeepingPresenter presenter;
  SoftDevice device{presenter};
  FrameSkipDevice skip{device};
  TextureHandle back[2] = {0, 0};
  TextureHandle strip = 0, frame = 0, particle = 0;
  int background = 0;
  uint32_t stripAlpha = 0xFF;
  float fall = 0;
  int fade = -1;  // alpha of a full-screen fade over everything; below 0: none
  bool additive = false;
  bool mark = false;  // a small quad between the background and the strip

  Stage() {
    EXPECT_EQ(skip.Open(), DeviceError::None);
    skip.SetVerify(true);
    back[0] = skip.CreateTexture(64, 48, Noise(64, 48, 1, false).data(), "back0");
    back[1] = skip.CreateTexture(64, 48, Noise(64, 48, 2, false).data(), "back1");
    // Opaque backgrounds.
    for (TextureHandle t : back) {
      auto p = Noise(64, 48, t * 7, false);
      for (uint32_t& c : p) c |= 0xFF000000u;
      skip.UpdateTexture(t, p.data());
    }
    strip = skip.CreateTexture(200, 40, Noise(200, 40, 3, true).data(), "strip");
    frame = skip.CreateTexture(100, 75, Noise(100, 75, 4, false).data(), "frame");
    particle = skip.CreateTexture(8, 8, Noise(8, 8, 5, false).data(), "particle");
  }

  void Draw() {
    skip.BeginFrame();
    skip.Clear(0xFF000000u);
    const auto b = Rect(0, 0, 800, 600, 0xFFFFFFFFu);
    skip.DrawQuads(b.data(), 1, back[background], 2);
    if (mark) {
      const auto m = Rect(700, 20, 720, 40, 0xC0FFFFFFu);
      skip.DrawQuads(m.data(), 1, particle, 2);
    }
    const auto s = Rect(0, 490, 800, 600, (stripAlpha << 24) | 0xFFFFFFu);
    skip.DrawQuads(s.data(), 1, strip, 2);
    const auto f = Rect(0, 0, 800, 600, 0xFFFFFFFFu);
    skip.DrawQuads(f.data(), 1, frame, 2);
    std::vector<DrawVertex> parts;
    for (int i = 0; i < 30; ++i) {
      const float x = 25.0f * i + 3, y = std::fmod(37.0f * i + fall * (1 + i % 3), 620.0f) - 10;
      const auto q = Rect(x, y, x + 9.5f, y + 9.5f, 0xFFFFFFFFu);
      parts.insert(parts.end(), q.begin(), q.end());
    }
    skip.DrawQuads(parts.data(), 30, particle, additive ? 0 : 2);
    if (fade >= 0) {
      const auto d = Rect(0, 0, 800, 600, static_cast<uint32_t>(fade) << 24);
      skip.DrawQuads(d.data(), 1, 0, 2);
    }
    skip.EndFrame();
  }
};

TEST(KeptLayer, PartialFramesFromTheLayerEqualFullFramesThroughEveryChange) {
  Stage s;
  auto frames = [&](int n, auto&& change) {
    for (int i = 0; i < n; ++i) {
      change(i);
      s.Draw();
    }
  };
  // Only the particles fall: the layer below them is kept and used.
  frames(12, [&](int) { s.fall += 1.5f; });
  const int fromLayer = s.skip.AreasFromLayer();
  EXPECT_GT(fromLayer, 20);
  // A fade over everything redraws the whole screen, and the layer with it.
  frames(4, [&](int i) {
    s.fade = 40 + i * 30;
    s.fall += 1.5f;
  });
  frames(2, [&](int) {
    s.fade = -1;
    s.fall += 1.5f;
  });
  // The strip's alpha swings below the layer's split while the particles fall.
  frames(12, [&](int i) {
    s.fall += 1.5f;
    if (i % 2 == 0) s.stripAlpha = (s.stripAlpha + 0x2B) & 0xFF;
  });
  // A draw comes and goes below the split, far from most of what moves.
  frames(3, [&](int i) {
    s.mark = i < 2;
    s.fall += 1.5f;
  });
  // A new background (another texture in the same place), then falling again.
  frames(1, [&](int) { s.background = 1; });
  frames(8, [&](int) { s.fall += 2.0f; });
  // The particles' blend changes, then a fade over everything comes in and goes.
  frames(4, [&](int) { s.additive = true; s.fall += 1.0f; });
  frames(10, [&](int i) {
    s.fade = i * 20;
    s.fall += 1.0f;
  });
  frames(6, [&](int) {
    s.fade = -1;
    s.fall += 1.0f;
  });
  // A texture under the layer is replaced: the next frames are whole, then partial again.
  auto p = Noise(64, 48, 99, false);
  for (uint32_t& c : p) c |= 0xFF000000u;
  s.skip.UpdateTexture(s.back[1], p.data());
  frames(8, [&](int) { s.fall += 1.0f; });
  EXPECT_GT(s.skip.AreasFromLayer(), fromLayer + 20) << "the layer is used again after the changes";
  EXPECT_GT(s.skip.PartialFrames(), 40);
  EXPECT_EQ(s.skip.VerifiedFrames(), s.skip.PartialFrames());
  EXPECT_EQ(s.skip.DifferingFrames(), 0);
}

TEST(KeptLayer, AScreenOfOtherDrawsDoesNotStartFromTheLastScreensLayer) {
  Stage s;
  for (int i = 0; i < 6; ++i) {
    s.fall += 1.5f;
    s.Draw();
  }
  EXPECT_GT(s.skip.AreasFromLayer(), 0);
  // Another screen: its own draws from the first one on, then its particles move.
  for (int i = 0; i < 6; ++i) {
    s.skip.BeginFrame();
    s.skip.Clear(0xFF000000u);
    const auto b = Rect(0, 0, 800, 600, 0xFFFFFFFFu);
    s.skip.DrawQuads(b.data(), 1, s.frame, 2);
    const auto q = Rect(100.0f + 3 * i, 100, 140.0f + 3 * i, 140, 0xFFFFFFFFu);
    s.skip.DrawQuads(q.data(), 1, s.particle, 2);
    s.skip.EndFrame();
  }
  EXPECT_GT(s.skip.PartialFrames(), 8);
  EXPECT_EQ(s.skip.DifferingFrames(), 0);
}

TEST(SoftDevice, TheKeptLayerCopiesOnlyInsideItsArea) {
  KeepingPresenter presenter;
  SoftDevice device(presenter);
  ASSERT_EQ(device.Open(), DeviceError::None);
  ASSERT_TRUE(device.KeepsLayer());
  EXPECT_FALSE(device.RestoreLayer({0, 0, 10, 10})) << "nothing kept yet";
  device.Clear(0xFF102030u);
  EXPECT_TRUE(device.KeepLayer({16, 16, 32, 48}));
  device.Clear(0xFFFFFFFFu);
  EXPECT_TRUE(device.RestoreLayer({16, 16, 800, 600}));
  std::vector<uint32_t> p;
  ASSERT_TRUE(device.ReadPixels(p));
  EXPECT_EQ(p[20 * 800 + 20], 0xFF102030u);
  EXPECT_EQ(p[47 * 800 + 31], 0xFF102030u);
  EXPECT_EQ(p[15 * 800 + 20], 0xFFFFFFFFu) << "outside the restored area";
  EXPECT_EQ(p[20 * 800 + 15], 0xFFFFFFFFu);
  EXPECT_EQ(p[100 * 800 + 100], 0xFF000000u) << "restored from the layer, which held black there";
  device.Close();
  EXPECT_FALSE(device.KeepsLayer());
  EXPECT_FALSE(device.KeepLayer({0, 0, 10, 10}));
}

}  // namespace
}  // namespace softtest
