// The window-against-reference check: what it counts as a difference, when it compares, and
// that it sees a presenter that shows something else than the device composed.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "SoftScene.h"
#include "platform/ReferenceCheckDevice.h"

namespace softtest {
namespace {

using platform::ComparePictures;
using platform::DeviceError;
using platform::ReferenceCheckDevice;
using platform::soft::SoftDevice;

// Reads back what it was given, or (a faulty window) with red and blue swapped.
struct ReadingPresenter : KeepingPresenter {
  bool swapsChannels = false;
  bool ReadPresented(std::vector<uint32_t>& argb) override {
    if (shown.empty()) return false;
    argb = shown;
    if (swapsChannels)
      for (uint32_t& p : argb) p = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
    return true;
  }
};

// A sprite with soft alpha over a coloured background: filtering, blending and edges.
void DrawScene(platform::RenderDevice& device) {
  std::vector<uint32_t> texels(16 * 16);
  for (int i = 0; i < 256; ++i)
    texels[static_cast<size_t>(i)] = static_cast<uint32_t>(i) << 24 | 0xC02080u | static_cast<uint32_t>(i % 16) << 11;
  const platform::TextureHandle t = device.CreateTexture(16, 16, texels.data(), "sprite");
  ASSERT_NE(t, 0u);
  ASSERT_TRUE(device.BeginFrame());
  ASSERT_TRUE(device.Clear(0xFF3050A0u));
  const DrawVertex quad[4] = {{100.3f, 80.6f, 0, 0xFFFFFFFFu, 0, 0},
                              {260.3f, 90.6f, 0, 0xFFFFFFFFu, 1, 0},
                              {250.3f, 250.6f, 0, 0xC0FFFFFFu, 1, 1},
                              {90.3f, 240.6f, 0, 0xFFFFFFFFu, 0, 1}};
  device.DrawQuads(quad, 1, t, 0);
  device.EndFrame();
}

TEST(ReferenceCheck, ChannelsWithinTheToleranceAreEqual) {
  const struct {
    uint32_t shown, reference;
    size_t beyond;
  } cases[] = {
      {0xFF102030u, 0xFF102030u, 0}, {0xFF102030u, 0xFF0E222Eu, 0}, {0xFF102030u, 0xFF102033u, 1},
      {0xFF102030u, 0xFF0D2030u, 1}, {0x00102030u, 0xFF102030u, 0},  // alpha is not shown
  };
  for (const auto& c : cases) {
    const std::vector<uint32_t> a(10, c.shown), b(10, c.reference);
    EXPECT_EQ(ComparePictures(a, b, ReferenceCheckDevice::kTolerance).beyond, c.beyond ? 10u : 0u)
        << std::hex << c.shown << " " << c.reference;
  }
  std::vector<uint32_t> a(800 * 600, 0xFF000000u), b = a;
  b[800 * 7 + 5] = 0xFF000040u;
  const platform::ReferenceComparison c = ComparePictures(a, b, 2);
  EXPECT_EQ(c.beyond, 1u);
  EXPECT_EQ(c.largest, 0x40);
  EXPECT_EQ(c.x, 5);
  EXPECT_EQ(c.y, 7);
}

TEST(ReferenceCheck, TheSoftwareDeviceOnAFaithfulWindowMatchesTheReference) {
  ReadingPresenter presenter;
  SoftDevice soft(presenter);
  ReferenceCheckDevice device(soft, 2);
  ASSERT_EQ(device.Open(), DeviceError::None);
  DrawScene(device);
  EXPECT_TRUE(device.Comparisons().empty());  // the first frame is not the second
  DrawScene(device);
  ASSERT_EQ(device.Comparisons().size(), 1u);
  EXPECT_EQ(device.Comparisons()[0].beyond, 0u);
  // A screenshot compares the frame it reads.
  std::vector<uint32_t> pixels;
  ASSERT_TRUE(device.ReadPixels(pixels));
  ASSERT_EQ(device.Comparisons().size(), 2u);
  EXPECT_EQ(device.Comparisons()[1].beyond, 0u);
  EXPECT_NE(pixels[static_cast<size_t>(160 * 800 + 170)], 0xFF3050A0u);  // the sprite is there
  device.Close();
}

TEST(ReferenceCheck, AWindowShowingOtherColoursIsCaught) {
  ReadingPresenter presenter;
  presenter.swapsChannels = true;
  SoftDevice soft(presenter);
  ReferenceCheckDevice device(soft, 1);
  ASSERT_EQ(device.Open(), DeviceError::None);
  DrawScene(device);
  ASSERT_EQ(device.Comparisons().size(), 1u);
  EXPECT_GT(device.Comparisons()[0].beyond, 400000u);  // the background is blue, not red
  EXPECT_GT(device.Comparisons()[0].largest, 100);
  device.Close();
}

}  // namespace
}  // namespace softtest
