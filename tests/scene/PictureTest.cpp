// Picture resources: ".map" frames, the even grid, the extension order, missing pictures,
// glyph trimming, getters and preload groups.
#include <gtest/gtest.h>

#include <memory>

#include <stdexcept>

#include "SceneFixture.h"
#include "scene/PckResource.h"
#include "scene/Sprite.h"

namespace {

using scenetest::SceneTest;

struct Frame {
  int32_t x, y, w, h;
  bool operator==(const Frame&) const = default;
};

std::vector<Frame> Frames(const PckResource& p) {
  std::vector<Frame> out;
  for (int32_t i = 0; i < p.FrameCount(); ++i)
    out.push_back({p.FrameX(i), p.FrameY(i), p.FrameWidth(i), p.FrameHeight(i)});
  return out;
}

TEST(FrameMap, StrayWordsAreSkippedAndABadNumberStops) {
  struct Case {
    const char* text;
    std::vector<Frame> frames;
  };
  const Case cases[] = {
      {"texture 0 0 10 20\n// second\ntexture 10 0 5 20\n", {{0, 0, 10, 20}, {10, 0, 5, 20}}},
      {"frames: 2 texture 1 2 3 4 junk texture -5 3000 6 7", {{1, 2, 3, 4}, {-5, 3000, 6, 7}}},
      {"texture 1 2 3 4 texture 5 x 7 8 texture 9 9 9 9", {{1, 2, 3, 4}}},
      {"texture 1 2 3", {}},
      {"", {}},
      // Damaged numbers: the frame stays, empty, and the next keeps its place.
      {"texture 10 0 2147483647 4 texture 0 -9000 2 2 texture 1 1 8192 8192",
       {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 8192, 8192}}},
  };
  for (const Case& c : cases) {
    PckResource p;
    ParseFrameMap(c.text, p);
    EXPECT_EQ(Frames(p), c.frames) << c.text;
  }
}

TEST(FrameMap, AFileOfTooManyFramesStopsAtTheFrameLimit) {
  std::string text;
  for (int i = 0; i < 70000; ++i) text += "texture 1 2 3 4\n";
  PckResource p;
  ParseFrameMap(text, p);
  EXPECT_EQ(p.FrameCount(), 65536);
}

class PictureTest : public SceneTest {};

TEST_F(PictureTest, WithoutMapFileTheImageIsCutIntoAnEvenGrid) {
  struct Case {
    int32_t frames, columns, imageW, imageH;
    int32_t frameW, frameH;
    Frame last;
  };
  const Case cases[] = {
      {13, 4, 40, 40, 10, 10, {0, 30, 10, 10}},      // 4 columns, 4 rows
      {256, 32, 640, 128, 20, 16, {620, 112, 20, 16}},  // a font
      {3, 15, 30, 7, 10, 7, {20, 0, 10, 7}},          // enough columns: one row
      {4, 2, 9, 9, 4, 4, {4, 4, 4, 4}},               // sizes divide down
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string name = "grid" + std::to_string(n++);
    WriteTga(name, c.imageW, c.imageH);
    auto p = LoadPicture(name, false, c.frames, c.columns);
    ASSERT_EQ(p->FrameCount(), c.frames) << name;
    EXPECT_EQ(p->FrameWidth(0), c.frameW) << name;
    EXPECT_EQ(p->FrameHeight(0), c.frameH) << name;
    EXPECT_EQ(Frames(*p).back(), c.last) << name;
  }
}

TEST_F(PictureTest, MapFileWinsOverTheGridAndTheFrameCount) {
  WriteTga("mapped", 30, 10);
  dir.Write("mapped.map", "texture 0 0 12 10 note texture 12 0 18 10");
  auto p = LoadPicture("mapped", false, 5, 15);
  EXPECT_EQ(Frames(*p), (std::vector<Frame>{{0, 0, 12, 10}, {12, 0, 18, 10}}));
}

TEST_F(PictureTest, DdsIsPreferredOverPng) {
  dir.Write("both.dds", scenetest::Dds(4, 2, std::vector<uint32_t>(8, 0xFF00FF00u)));
  const std::vector<uint32_t> png(9, 0xFFFF0000u);
  ASSERT_TRUE(platform::WritePng(dir.File("both.png"), 3, 3, png.data()));
  auto p = LoadPicture("both", false, 1, 15);
  EXPECT_EQ(p->TextureName(), dir.Path() + "/both.dds");
  EXPECT_EQ(p->ImageWidth(), 4);
  EXPECT_EQ(Frames(*p), (std::vector<Frame>{{0, 0, 4, 2}}));
  // Without the DDS file the PNG is the one loaded.
  ASSERT_TRUE(platform::WritePng(dir.File("second.png"), 3, 3, png.data()));
  EXPECT_EQ(LoadPicture("second", false, 1, 15)->ImageWidth(), 3);
}

TEST_F(PictureTest, MissingPictureHasEmptyFramesAndDrawsNothing) {
  auto p = LoadPicture("nowhere", false, 3, 15);
  EXPECT_EQ(p->TextureName(), dir.Path() + "/nowhere.tga");
  EXPECT_EQ(Frames(*p), (std::vector<Frame>(3, Frame{0, 0, 0, 0})));
  PckSprite s;
  s.SetPicture(p.get(), 2);
  DrawFrame();
  EXPECT_TRUE(Quads().empty());
  // A frame past the picture's end reads as empty too.
  EXPECT_EQ(p->FrameWidth(7), 0);
}

TEST_F(PictureTest, GlyphsAreTrimmedToTheirWidestRow) {
  // Three 8 x 3 frames in a row. Frame 0 is never trimmed; frame 1 has ink in columns 2..4
  // of row 0 and columns 1..3 of row 2 (a tie: the first row wins); frame 2 is empty.
  std::vector<uint32_t> px(24 * 3, 0u);
  auto set = [&](int x, int y) { px[static_cast<size_t>(y * 24 + x)] = 0x01FFFFFFu; };
  set(8 + 2, 0);
  set(8 + 4, 0);
  set(8 + 1, 2);
  set(8 + 3, 2);
  set(8 + 5, 1);  // a narrower row
  WriteTga("glyphs", 24, 3, px);
  auto p = LoadPicture("glyphs", false, 3, 3);
  p->TrimGlyphs();
  EXPECT_EQ(Frames(*p), (std::vector<Frame>{{0, 0, 8, 3}, {10, 0, 3, 3}, {16, 0, 0, 3}}));
}

TEST_F(PictureTest, BlankPictureHasOneFrameOfItsSize) {
  auto p = CreateBlankPicture("blank", 16, 8);
  EXPECT_EQ(p->TextureName(), dir.Path() + "/blank.png");
  EXPECT_NE(TextureBank().FindTexture(p->TextureName()), nullptr);
  EXPECT_EQ(Frames(*p), (std::vector<Frame>{{0, 0, 16, 8}}));
  auto bad = CreateBlankPicture("nothing", 0, 8);
  EXPECT_EQ(Frames(*bad), (std::vector<Frame>{{0, 0, 0, 0}}));
}

TEST_F(PictureTest, GettersCacheAndBuildNamesFromTheirPatterns) {
  WriteTga("birds", 40, 40);
  PckResource* birds = Pic("birds");
  EXPECT_EQ(Pic("birds"), birds);
  EXPECT_EQ(birds->FrameCount(), 13);
  EXPECT_EQ(birds->FrameWidth(0), 10);
  EXPECT_EQ(Pic("map_clouds")->FrameCount(), 3);
  EXPECT_EQ(Pic("soroka")->FrameCount(), 1);
  EXPECT_EQ(PicStonePodves(1)->TextureName(), dir.Path() + "/bags//red_podves.tga");
  EXPECT_EQ(PicBonusSmallGlow(3)->TextureName(), dir.Path() + "/bags//bonussmall//destr_+_glow.tga");
  EXPECT_EQ(PicMenuButton(0)->FrameCount(), 3);
  EXPECT_EQ(PicStoreTextUp(2, 3)->TextureName(), dir.Path() + "/store//text//text_up_2_3.tga");
  EXPECT_EQ(PicShootBody("bug_big", "04", 4, 4)->TextureName(),
            dir.Path() + "/shootgame//bug_big_04.tga");
  // Backgrounds clamp their index; other tables refuse one outside them.
  EXPECT_EQ(PicBackground(42), PicBackground(9));
  EXPECT_EQ(PicWater(-1)->TextureName(), dir.Path() + "/bkg//autumn_water.tga");
  EXPECT_THROW(PicStonePodves(10), std::out_of_range);
  EXPECT_THROW(PicAvatar(-1), std::out_of_range);
  EXPECT_EQ(PicAvatar(24)->TextureName(), dir.Path() + "/avatars//avatar_cow.tga");
}

// The field's getters are asked for the same few pictures thousands of times: each time the
// picture the cache holds, and after a release or a cleared cache a freshly loaded one.
TEST_F(PictureTest, FieldPicturesComeBackAfterAReleaseOrAClearedCache) {
  WriteTga("bags//red_podves", 8, 8);
  WriteTga("bags//bonussmall//destr_+_glow", 4, 4);
  const std::string podves = dir.Path() + "/bags//red_podves.tga";
  PckResource* first = PicStonePodves(1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(PicStonePodves(1), first);
  EXPECT_EQ(PicStonePodves(1), CachedPicture("bags//red_podves", false, 1, 15));
  ReleasePicture("bags//red_podves");
  EXPECT_EQ(TextureBank().FindTexture(podves), nullptr);
  EXPECT_EQ(PicStonePodves(1)->TextureName(), podves);
  EXPECT_NE(TextureBank().FindTexture(podves), nullptr) << "loaded again";
  EXPECT_EQ(PicStonePodves(1), CachedPicture("bags//red_podves", false, 1, 15));
  PckResource* glow = PicBonusSmallGlow(3);
  EXPECT_EQ(glow->FrameWidth(0), 4);
  ClearPictureCache();
  EXPECT_EQ(PicBonusSmallGlow(3), CachedPicture("bags//bonussmall//destr_+_glow", false, 1, 15));
  EXPECT_EQ(PicBonusSmallGlow(3)->TextureName(), dir.Path() + "/bags//bonussmall//destr_+_glow.tga");
  EXPECT_THROW(PicStonePodves(-1), std::out_of_range);
}

TEST_F(PictureTest, ABackgroundSetIsFreedWhenItsLastHolderLetsGo) {
  for (const char* part : {"back", "water", "border"}) WriteTga(std::string("bkg//fire_") + part, 8, 8);
  WriteTga("bkg//autumn_back", 8, 8);
  const std::string back = PicBackground(1)->TextureName();
  const std::string water = PicWater(1)->TextureName();
  const std::string other = PicBackground(0)->TextureName();
  HoldBackgroundSet(1);
  HoldBackgroundSet(1);  // a new game screen takes it before the old one lets go
  LetGoBackgroundSet(1);
  EXPECT_NE(TextureBank().FindTexture(back), nullptr);
  LetGoBackgroundSet(1);
  EXPECT_EQ(TextureBank().FindTexture(back), nullptr);
  EXPECT_EQ(TextureBank().FindTexture(water), nullptr);
  EXPECT_NE(TextureBank().FindTexture(other), nullptr) << "another set stays";
  LetGoBackgroundSet(0);  // never held: nothing happens
  EXPECT_NE(TextureBank().FindTexture(other), nullptr);
  // Asked for again, the set loads again.
  EXPECT_EQ(PicBackground(1)->TextureName(), back);
  EXPECT_NE(TextureBank().FindTexture(back), nullptr);
}

// A screen's picture lives while a screen holding it lives: two screens showing the same
// picture keep it until the second goes, the next page is held before the last is let go,
// and a hold alone loads nothing.
TEST_F(PictureTest, AHeldPictureIsFreedWithItsLastHolder) {
  WriteTga("store_plate", 8, 8);
  for (int n = 0; n < 2; ++n) WriteTga("bkg//comix_" + std::to_string(n), 8, 8);
  const std::string plate = dir.Path() + "/store_plate.tga";
  {
    HeldPicture first("store_plate");
    EXPECT_EQ(TextureBank().FindTexture(plate), nullptr) << "a hold loads nothing";
    EXPECT_EQ(Pic("store_plate")->TextureName(), plate);
    {
      HeldPicture second("store_plate");
      EXPECT_EQ(PictureHolderCount("store_plate"), 2);
    }
    EXPECT_NE(TextureBank().FindTexture(plate), nullptr);
  }
  EXPECT_EQ(TextureBank().FindTexture(plate), nullptr);
  EXPECT_EQ(PictureHolderCount("store_plate"), 0);
  LetGoPicture("store_plate");  // never held: nothing happens
  EXPECT_EQ(Pic("store_plate")->TextureName(), plate) << "asked for again, it loads again";

  auto page = std::make_unique<HeldPicture>(PicComixName(0));
  const std::string first = PicComix(0)->TextureName();
  auto next = std::make_unique<HeldPicture>(PicComixName(1));
  const std::string second = PicComix(1)->TextureName();
  page = std::move(next);
  EXPECT_EQ(TextureBank().FindTexture(first), nullptr);
  EXPECT_NE(TextureBank().FindTexture(second), nullptr);
  page.reset();
  EXPECT_EQ(TextureBank().FindTexture(second), nullptr);
}

TEST_F(PictureTest, PreloadGroupLoadsWhatExistsAndTrimsTheFonts) {
  WriteTga("_cursor", 12, 12);
  std::vector<uint32_t> font(64 * 16, 0u);
  // 2 x 2 cells; glyph 1 (cell x 2..3) gets one visible pixel at (3, 1).
  font[static_cast<size_t>(1 * 64 + 3)] = 0xFFFFFFFFu;
  WriteTga("font1", 64, 16, font);
  PreloadPictures(0);
  EXPECT_EQ(Pic("_cursor")->FrameWidth(0), 12);
  PckResource* f = PicFont("font1");
  EXPECT_EQ(f->FrameCount(), 256);
  EXPECT_EQ(f->FrameWidth(0), 2);  // frame 0 stays as cut
  EXPECT_EQ(f->FrameWidth(1), 1);
  EXPECT_EQ(f->FrameX(1), 3);
  EXPECT_EQ(f->FrameWidth(2), 0);
  EXPECT_EQ(Pic("font2")->FrameCount(), 256);  // missing: empty frames
  EXPECT_EQ(Pic("font2")->FrameWidth(65), 0);
  bool hookRan = false;
  SetPreloadHook(9, [&] { hookRan = true; });
  PreloadPictures(9);
  EXPECT_TRUE(hookRan);
  SetPreloadHook(9, nullptr);
  EXPECT_NO_THROW(PreloadPictures(15));
}

}  // namespace
