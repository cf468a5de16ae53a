// Text labels: layout for each alignment, the caret rule, drawing as one piece, and labels
// composed into their own texture.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "SceneFixture.h"
#include "scene/PckResource.h"
#include "scene/TextLabel.h"

namespace {

using scenetest::SceneTest;

// A font of 256 frames 16 high over one texture: 'A' 10 wide at x 0, 'B' 7 wide at x 10,
// the space trimmed to width 0, every other glyph 4 wide. 'A' and 'B' are opaque pixels.
class TextLabelTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    std::vector<uint32_t> px(32 * 16, 0u);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 17; ++x) px[static_cast<size_t>(y * 32 + x)] = 0xFF102030u;
    WriteTga("font", 32, 16, px);
    image = LoadPicture("font", false, 1, 1);
    glyphs.SetTexture(image->TextureName(), 32, 16);
    for (int c = 0; c < 256; ++c) {
      const int32_t w = c == 'A' ? 10 : c == 'B' ? 7 : c == ' ' ? 0 : 4;
      glyphs.AddFrame(c == 'B' ? 10 : 0, 0, w, 16);
    }
  }
  void TearDown() override {
    image.reset();
    SceneTest::TearDown();
  }
  std::unique_ptr<PckResource> image;
  PckResource glyphs;
};

TEST_F(TextLabelTest, LayoutFollowsTheAlignment) {
  struct Case {
    int32_t alignment;
    SpriteRect rect;
  };
  // "AB": 17 x 16, rectangle (0, 0, 16, 15) before aligning.
  const Case cases[] = {{kAlignTopLeft, {0, 0, 16, 15}},
                        {kAlignTopRight, {-17, 0, -1, 15}},
                        {kAlignCentre, {-8, -8, 8, 7}},
                        {kAlignTopCentre, {-8, 0, 8, 15}}};
  for (const Case& c : cases) {
    TextLabel label;
    label.SetFont(&glyphs);
    label.SetText("AB");
    label.SetAlignment(c.alignment);
    EXPECT_EQ(label.TextRect(), c.rect) << c.alignment;
    label.SetPosition(100, 50);
    const SpriteRect moved{c.rect.left + 100, c.rect.top + 50, c.rect.right + 100,
                           c.rect.bottom + 50};
    EXPECT_EQ(label.GetRect(), moved) << c.alignment;
    EXPECT_EQ(label.GetWidth(), 17);
  }
  // Scale takes part in the layout: "AB" at 2 x 0.5 is 34 x 8, centred.
  TextLabel scaled;
  scaled.SetFont(&glyphs);
  scaled.SetText("AB");
  scaled.SetScale(2.0f, 0.5f);
  EXPECT_EQ(scaled.TextRect(), (SpriteRect{-17, -4, 16, 3}));
}

TEST_F(TextLabelTest, CaretCountsAFixedSpaceAndRejectsIndicesOutsideTheText) {
  TextLabel label;
  label.SetFont(&glyphs);
  label.SetAlignment(kAlignTopLeft);
  label.SetText("A B");
  label.SetPosition(100, 50);
  label.SetScale(1.5f, 1.0f);
  // The space glyph takes no room in the layout ...
  EXPECT_EQ(label.TextRect().right, static_cast<int32_t>(17 * 1.5f - 1));
  // ... but 5 x scale for the caret: terms 15, 7, 10 (each truncated).
  const int32_t expected[] = {97, 112, 119, 129};
  for (int32_t i = 0; i <= 3; ++i)
    EXPECT_EQ(label.CaretPosition(i), (TextPoint{expected[i], 50})) << i;
  for (int32_t bad : {-1, 4}) {
    try {
      label.CaretPosition(bad);
      ADD_FAILURE() << bad;
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "Error: getPos in TextLabel");
    }
  }
}

TEST_F(TextLabelTest, LabelWithoutFontKeepsItsRectAndDrawsNothing) {
  TextLabel label;
  label.SetText("AB");
  label.SetAlignment(kAlignTopRight);
  EXPECT_EQ(label.TextRect(), (SpriteRect{0, 0, 0, 0}));
  EXPECT_EQ(label.GetWidth(), 0);
  DrawFrame();
  EXPECT_TRUE(Quads().empty());
}

TEST_F(TextLabelTest, RotatedLabelTurnsAsOnePieceAboutItsPivot) {
  TextLabel label;
  label.SetFont(&glyphs);
  label.SetText("A B");  // the space draws nothing
  label.SetAlignment(kAlignTopLeft);
  label.SetPosition(200, 100);
  label.SetScale(2.0f, 2.0f);
  label.SetPivot(3.0f, 4.0f);
  const float r = 0.5f;
  label.SetRotation(r);
  DrawFrame();
  const auto quads = Quads();
  ASSERT_EQ(quads.size(), 2u);
  // Unrotated, A spans x 200..220 and B 220..234, y 100..132; both turn about P = (206, 108).
  const float px = 206.0f, py = 108.0f;
  const float c = std::cos(-r), s = std::sin(-r);
  const float lefts[2] = {200.0f, 220.0f};
  const float widths[2] = {20.0f, 14.0f};
  for (int q = 0; q < 2; ++q) {
    const float xs[4] = {lefts[q], lefts[q] + widths[q], lefts[q] + widths[q], lefts[q]};
    const float ys[4] = {100.0f, 100.0f, 132.0f, 132.0f};
    for (int i = 0; i < 4; ++i) {
      const float dx = xs[i] - px, dy = ys[i] - py;
      EXPECT_NEAR(quads[q].v[i].x, px + c * dx - s * dy, 1e-3) << q << " " << i;
      EXPECT_NEAR(quads[q].v[i].y, py + s * dx + c * dy, 1e-3) << q << " " << i;
    }
  }
  // The pivot is the label's again after drawing.
  EXPECT_EQ(label.PivotX(), 3.0f);
  EXPECT_EQ(label.PivotY(), 4.0f);
}

TEST_F(TextLabelTest, ComposedLabelCopiesItsGlyphsAndReleasesItsTexture) {
  std::string name;
  {
    TextLabelEx label(&glyphs, "BA");
    ASSERT_NE(label.GetPicture(), nullptr);
    name = label.TextureName();
    EXPECT_NE(name.find("TextLabel"), std::string::npos);
    EXPECT_EQ(label.GetWidth(), 17);
    EXPECT_EQ(label.GetHeight(), 16);
    const CTextureEntry* entry = TextureBank().FindTexture(name);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->pixels[0], 0xFF102030u);
    EXPECT_EQ(entry->pixels[16], 0xFF102030u);
  }
  EXPECT_EQ(TextureBank().FindTexture(name), nullptr);
  TextLabelEx empty(nullptr, "AB");
  EXPECT_EQ(empty.GetPicture(), nullptr);
}

}  // namespace
