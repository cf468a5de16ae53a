// The demonstration scene drawn by the recording device's software rasteriser: the same
// pixels the end-to-end screenshot check expects.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "scene/SceneDemo.h"
#include "scene/Sprite.h"

namespace {

using scenetest::SceneTest;

class SceneDemoTest : public SceneTest {
 protected:
  void TearDown() override {
    DestroySceneDemo();
    SceneTest::TearDown();
  }
};

TEST_F(SceneDemoTest, EachPieceShowsWhereItShould) {
  const int32_t before = SpriteCount();
  BuildSceneDemo();
  BuildSceneDemo();  // a second call adds nothing
  EXPECT_EQ(SpriteCount(), before + 5);
  DrawFrame();
  std::vector<uint32_t> frame;
  ASSERT_TRUE(Recorder().ReadPixels(frame));
  auto px = [&](int x, int y) { return frame[static_cast<size_t>(y * 800 + x)] & 0xFFFFFFu; };
  auto channel = [&](int x, int y, int shift) { return static_cast<int>((px(x, y) >> shift) & 0xFF); };
  EXPECT_EQ(px(150, 130), 0xFF0000u);  // rotated centre
  EXPECT_EQ(px(150, 90), 0xFF0000u);   // above the unturned top: only there when turned
  EXPECT_EQ(px(102, 102), 0u);         // the unturned corner stays empty
  EXPECT_NEAR(channel(450, 150, 16), 128, 2);  // half-transparent white
  EXPECT_NEAR(channel(450, 150, 0), 128, 2);
  EXPECT_EQ(px(420, 350), 0x00C800u);  // green alone
  EXPECT_EQ(px(475, 350), 0xC8C800u);  // additive red over green
  EXPECT_EQ(px(520, 350), 0xC80000u);  // additive red over black
  int bright = 0;
  for (int y = 508; y < 533; ++y)
    for (int x = 330; x < 471; ++x) bright += px(x, y) == 0xFFFFFFu;
  EXPECT_GT(bright, 100);  // the label's glyphs
  EXPECT_EQ(px(700, 550), 0u);
}

}  // namespace
