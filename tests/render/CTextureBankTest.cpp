// The texture bank: loading by name, the colour key, blank textures, CopyPixels and its checks,
// top-level locks, particle ids and release.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/Image.h"
#include "support/TempDir.h"

namespace {

class TextureBankTest : public RenderTest {
 protected:
  // Writes a PNG of opaque pixels (PNG files here carry no alpha) and returns its path.
  std::string WriteImage(const std::string& name, int w, int h, const std::vector<uint32_t>& px) {
    const std::string path = dir.File(name);
    EXPECT_TRUE(platform::WritePng(path, w, h, px.data()));
    return path;
  }
  // Blank texture filled with pixels, through the lock.
  void Fill(const std::string& name, int w, int h, const std::vector<uint32_t>& px) {
    ASSERT_EQ(bank.CreateBlankTexture(name, w, h), kTextureOk);
    CTextureEntry* entry = bank.FindTexture(name);
    uint32_t* pixels = bank.LockTopLevel(entry);
    ASSERT_NE(pixels, nullptr);
    std::copy(px.begin(), px.end(), pixels);
    bank.UnlockTopLevel(entry);
  }
  std::vector<uint32_t> Pixels(const std::string& name) { return bank.FindTexture(name)->pixels; }
  // What the device holds for a texture (the only copy of a picture from a file).
  std::vector<uint32_t> DevicePixels(const std::string& name) {
    return platform::headless::Recorder().Texture(bank.FindTexture(name)->texture)->pixels;
  }

  testsupport::TempDir dir;
  CTextureBank bank;
};

}  // namespace

TEST_F(TextureBankTest, LoadingANameTwiceReportsZeroSizeTheSecondTime) {
  const std::string file = WriteImage("a.png", 3, 2, std::vector<uint32_t>(6, 0xFF336699u));
  int w = -1, h = -1;
  ASSERT_EQ(bank.LoadTextureFile(file, false, w, h), kTextureOk);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  const CTextureEntry* first = bank.FindTexture(file);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->textureWidth, 3);
  EXPECT_EQ(first->textureHeight, 2);
  EXPECT_EQ(platform::headless::Recorder().Texture(first->texture)->pixels[0], 0xFF336699u);

  ASSERT_EQ(bank.LoadTextureFile(file, true, w, h), kTextureOk);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(bank.FindTexture(file), first);
}

TEST_F(TextureBankTest, ColourKeyMakesOnlyOpaqueBlackTransparent) {
  const std::vector<uint32_t> px = {0xFF000000u, 0xFF010000u, 0xFFFFFFFFu, 0xFF000001u};
  const std::string keyed = WriteImage("k.png", 2, 2, px);
  const std::string plain = WriteImage("p.png", 2, 2, px);
  int w = 0, h = 0;
  ASSERT_EQ(bank.LoadTextureFile(keyed, true, w, h), kTextureOk);
  ASSERT_EQ(bank.LoadTextureFile(plain, false, w, h), kTextureOk);
  EXPECT_EQ(DevicePixels(keyed), (std::vector<uint32_t>{0u, 0xFF010000u, 0xFFFFFFFFu, 0xFF000001u}));
  EXPECT_EQ(DevicePixels(plain), px);
}

// Once the device has a picture from a file the bank keeps no copy; a lock reads the file
// again (with the colour key), and a copy from it composes as from any texture.
TEST_F(TextureBankTest, PicturesFromFilesKeepNoCopyUntilLocked) {
  const std::vector<uint32_t> px = {0xFF000000u, 0xFF123456u};
  const std::string file = WriteImage("f.png", 2, 1, px);
  int w = 0, h = 0;
  ASSERT_EQ(bank.LoadTextureFile(file, true, w, h), kTextureOk);
  CTextureEntry* entry = bank.FindTexture(file);
  EXPECT_TRUE(entry->pixels.empty());
  Fill("dst", 2, 1, {0xFF111111u, 0xFF111111u});
  ASSERT_EQ(bank.CopyPixels("dst", file, 0, 0, 0, 0, 2, 1), kTextureOk);
  EXPECT_EQ(Pixels("dst"), (std::vector<uint32_t>{0xFF111111u, 0xFF123456u}));
  const uint32_t* read = bank.LockTopLevel(entry);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(std::vector<uint32_t>(read, read + 2), (std::vector<uint32_t>{0u, 0xFF123456u}));
  bank.UnlockTopLevel(entry);

  // A file changed under a picture of another size gives no pixels rather than wrong ones.
  const std::string other = WriteImage("g.png", 2, 1, px);
  ASSERT_EQ(bank.LoadTextureFile(other, false, w, h), kTextureOk);
  WriteImage("g.png", 3, 1, {1u, 2u, 3u});
  EXPECT_EQ(bank.LockTopLevel(bank.FindTexture(other)), nullptr);
}

TEST_F(TextureBankTest, FailedLoadsAddNothing) {
  int w = 5, h = 5;
  EXPECT_EQ(bank.LoadTextureFile(dir.File("missing.png"), false, w, h), kTextureFileMissing);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
  const std::string junk = dir.Write("junk.png", "not an image at all");
  EXPECT_EQ(bank.LoadTextureFile(junk, false, w, h), kTextureBadImage);
  const std::string truncatedDds = dir.Write("t.dds", std::string("DDS ") + std::string(40, '\0'));
  EXPECT_EQ(bank.LoadTextureFile(truncatedDds, false, w, h), kTextureBadImage);
  platform::headless::Recorder().SetTextureCreationFails(true);
  const std::string good = WriteImage("g.png", 1, 1, {0xFFFFFFFFu});
  EXPECT_EQ(bank.LoadTextureFile(good, false, w, h), kTextureDeviceFailed);
  EXPECT_EQ(bank.FirstEntry(), nullptr);
  EXPECT_EQ(bank.FindTexture(good), nullptr);
}

TEST_F(TextureBankTest, BlankTexturesAreTransparentAndSized) {
  ASSERT_EQ(bank.CreateBlankTexture("TextLabel1", 5, 3), kTextureOk);
  const CTextureEntry* entry = bank.FindTexture("TextLabel1");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->imageWidth, 5);
  EXPECT_EQ(entry->textureHeight, 3);
  EXPECT_EQ(entry->pixels, std::vector<uint32_t>(15, 0u));
  EXPECT_EQ(bank.CreateBlankTexture("TextLabel1", 9, 9), kTextureOk);
  EXPECT_EQ(bank.FindTexture("TextLabel1"), entry);
  for (auto size : {std::pair{0, 4}, std::pair{4, -1}, std::pair{9000, 1}})
    EXPECT_EQ(bank.CreateBlankTexture("bad", size.first, size.second), kTextureBadSize);
  EXPECT_EQ(bank.FindTexture("bad"), nullptr);
}

TEST_F(TextureBankTest, CopyPixelsSkipsTransparentSourceAndClipsToTheDestination) {
  constexpr uint32_t D = 0xFF111111u, A = 0xFFAA0000u, B = 0x80BB0000u;
  Fill("dst", 3, 3, std::vector<uint32_t>(9, D));
  // Source 2 x 2: A, transparent / B, A.
  Fill("src", 2, 2, {A, 0x00FFFFFFu, B, A});
  ASSERT_EQ(bank.CopyPixels("dst", "src", 2, 1, 0, 0, 2, 2), kTextureOk);
  // Column 3 is outside the destination; the transparent pixel leaves D.
  EXPECT_EQ(Pixels("dst"), (std::vector<uint32_t>{D, D, D, D, D, A, D, D, B}));
  const CTextureEntry* dst = bank.FindTexture("dst");
  EXPECT_EQ(platform::headless::Recorder().Texture(dst->texture)->pixels, Pixels("dst"))
      << "the device gets the composed pixels";
}

TEST_F(TextureBankTest, CopyPixelsFailsWithoutChangesOnBadRequests) {
  const std::vector<uint32_t> before(4, 0xFF222222u);
  Fill("dst", 2, 2, before);
  Fill("src", 2, 2, std::vector<uint32_t>(4, 0xFFFFFFFFu));
  struct Case {
    const char* what;
    std::string dst, src;
    int dx, dy, sx, sy, w, h;
  } cases[] = {
      {"past the source's width", "dst", "src", 0, 0, 1, 0, 2, 1},
      {"past the source's height", "dst", "src", 0, 0, 0, 0, 1, 3},
      {"destination x beyond its width", "dst", "src", 3, 0, 0, 0, 1, 1},
      {"negative source x", "dst", "src", 0, 0, -1, 0, 1, 1},
      {"negative size", "dst", "src", 0, 0, 0, 0, -1, 1},
      {"missing source", "dst", "nope", 0, 0, 0, 0, 1, 1},
      {"missing destination", "nope", "src", 0, 0, 0, 0, 1, 1},
      {"same texture twice (locked)", "dst", "dst", 0, 0, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bank.CopyPixels(c.dst, c.src, c.dx, c.dy, c.sx, c.sy, c.w, c.h), kTextureCopyFailed)
        << c.what;
    EXPECT_EQ(Pixels("dst"), before) << c.what;
    EXPECT_FALSE(bank.FindTexture("dst")->locked) << c.what;
  }
}

TEST_F(TextureBankTest, LockTopLevelIsExclusiveAndUnlockUploads) {
  Fill("t", 2, 1, {1u, 2u});
  CTextureEntry* entry = bank.FindTexture("t");
  uint32_t* pixels = bank.LockTopLevel(entry);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(bank.LockTopLevel(entry), nullptr);
  EXPECT_EQ(bank.LockTopLevel(nullptr), nullptr);
  pixels[1] = 0xFF00FF00u;
  bank.UnlockTopLevel(entry);
  EXPECT_EQ(platform::headless::Recorder().Texture(entry->texture)->pixels,
            (std::vector<uint32_t>{1u, 0xFF00FF00u}));
}

TEST_F(TextureBankTest, ParticleIdsGoByTheNameAfterTheLastSlash) {
  // A texture of the effective name already exists, so nothing is loaded for it.
  ASSERT_EQ(bank.CreateBlankTexture("./pic/particles/spark.png", 2, 2), kTextureOk);
  const int spark = bank.ParticleTextureId("fx/old/spark.png");
  EXPECT_EQ(spark, 1);
  EXPECT_EQ(bank.ParticleTextureId("spark.png"), spark);
  EXPECT_EQ(bank.ParticleTextureId("other//spark.png"), spark);
  EXPECT_EQ(bank.TextureById(spark), bank.FindTexture("./pic/particles/spark.png"));

  // A texture that cannot be loaded keeps its id and draws untextured.
  const int missing = bank.ParticleTextureId("nowhere/missing.png");
  EXPECT_EQ(missing, 2);
  EXPECT_EQ(bank.TextureById(missing), nullptr);
  EXPECT_EQ(bank.ParticleTextureId("missing.png"), missing);
  EXPECT_EQ(bank.ParticleTextureId(""), 3);
  EXPECT_EQ(bank.ParticleTextureId(""), 3);
  EXPECT_EQ(bank.TextureById(99), nullptr);
}

TEST_F(TextureBankTest, ReleaseByNameAndReleaseAll) {
  auto& recorder = platform::headless::Recorder();
  const int live = recorder.LiveTextures();
  ASSERT_EQ(bank.CreateBlankTexture("a", 1, 1), kTextureOk);
  ASSERT_EQ(bank.CreateBlankTexture("b", 1, 1), kTextureOk);
  ASSERT_EQ(bank.CreateBlankTexture("c", 1, 1), kTextureOk);
  EXPECT_EQ(bank.FirstEntry()->name, "c");
  bank.ReleaseTexture("b");
  bank.ReleaseTexture("never");
  EXPECT_EQ(bank.FindTexture("b"), nullptr);
  EXPECT_EQ(bank.FirstEntry()->name, "c");
  EXPECT_EQ(bank.FirstEntry()->next->name, "a");
  EXPECT_EQ(bank.FirstEntry()->next->next, nullptr);
  EXPECT_EQ(recorder.LiveTextures(), live + 2);
  bank.ReleaseAll();
  EXPECT_EQ(bank.FirstEntry(), nullptr);
  EXPECT_EQ(bank.FindTexture("a"), nullptr);
  EXPECT_EQ(recorder.LiveTextures(), live);
}
