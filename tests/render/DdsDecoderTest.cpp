// DDS decoding of the supported formats from tiny hand-made files.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "render/CTextureBank.h"
#include "platform/headless/RecordingDevice.h"
#include "render/DdsDecoder.h"
#include "support/TempDir.h"

namespace {

void Put32(std::string& s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    s[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A DDS file: header with the given pixel format, then the payload.
std::string Dds(int w, int h, uint32_t pfFlags, const char* fourCc, uint32_t bits,
                const uint32_t masks[4], const std::string& payload) {
  std::string s(128, '\0');
  s.replace(0, 4, "DDS ");
  Put32(s, 4, 124);
  Put32(s, 8, 0x1007);
  Put32(s, 12, static_cast<uint32_t>(h));
  Put32(s, 16, static_cast<uint32_t>(w));
  Put32(s, 76, 32);
  Put32(s, 80, pfFlags);
  if (fourCc) s.replace(84, 4, fourCc);
  Put32(s, 88, bits);
  for (int i = 0; i < 4; ++i) Put32(s, 92 + 4 * static_cast<size_t>(i), masks ? masks[i] : 0);
  return s + payload;
}

std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s.push_back(static_cast<char>(v));
  return s;
}

constexpr uint32_t kArgbMasks[4] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u};
// White (0xFFFF) and black (0x0000) end colours, little-endian.
const std::string kWhiteBlack = Bytes({0xFF, 0xFF, 0x00, 0x00});
const std::string kBlackWhite = Bytes({0x00, 0x00, 0xFF, 0xFF});
// Indices for the first row 0, 1, 2, 3; the other rows 0.
const std::string kIndices0123 = Bytes({0xE4, 0x00, 0x00, 0x00});

struct Case {
  const char* name;
  std::string file;
  int width, height;
  // Expected pixels (0xAARRGGBB) of the first row, or the whole image for small ones.
  std::vector<uint32_t> firstPixels;
};

std::vector<Case> Cases() {
  return {
      {"32-bit ARGB",
       Dds(2, 1, 0x41, nullptr, 32, kArgbMasks,
           Bytes({0x30, 0x20, 0x10, 0x80, 0x00, 0x00, 0xFF, 0xFF})),
       2,
       1,
       {0x80102030u, 0xFFFF0000u}},
      {"32-bit XRGB ignores the unused byte",
       Dds(1, 1, 0x40, nullptr, 32, kArgbMasks, Bytes({0x01, 0x02, 0x03, 0x00})),
       1,
       1,
       {0xFF030201u}},
      {"24-bit BGR with its masks",
       Dds(2, 1, 0x40, nullptr, 24, kArgbMasks, Bytes({0x33, 0x22, 0x11, 0x00, 0x00, 0x00})),
       2,
       1,
       {0xFF112233u, 0xFF000000u}},
      {"24-bit with swapped masks",
       [] {
         const uint32_t masks[4] = {0x000000FFu, 0x0000FF00u, 0x00FF0000u, 0};
         return Dds(1, 1, 0x40, nullptr, 24, masks, Bytes({0x33, 0x22, 0x11}));
       }(),
       1,
       1,
       {0xFF332211u}},
      {"DXT1 four colours",
       Dds(4, 4, 0x4, "DXT1", 0, nullptr, kWhiteBlack + kIndices0123),
       4,
       4,
       {0xFFFFFFFFu, 0xFF000000u, 0xFFAAAAAAu, 0xFF555555u}},
      {"DXT1 three colours and transparent",
       Dds(4, 4, 0x4, "DXT1", 0, nullptr, kBlackWhite + kIndices0123),
       4,
       4,
       {0xFF000000u, 0xFFFFFFFFu, 0xFF7F7F7Fu, 0x00000000u}},
      {"DXT3 explicit alpha",
       Dds(4, 4, 0x4, "DXT3", 0, nullptr,
           Bytes({0x10, 0xF8, 0, 0, 0, 0, 0, 0}) + kBlackWhite + kIndices0123),
       4,
       4,
       {0x00000000u, 0x11FFFFFFu, 0x88555555u, 0xFFAAAAAAu}},
      {"DXT5 eight alphas",
       // a0 = 255, a1 = 0; indices of the first row 0, 1, 2, 7 (bits 000 001 010 111).
       Dds(4, 4, 0x4, "DXT5", 0, nullptr,
           Bytes({0xFF, 0x00, 0x88, 0x0E, 0, 0, 0, 0}) + kWhiteBlack + kIndices0123),
       4,
       4,
       {0xFFFFFFFFu, 0x00000000u, 0xDAAAAAAAu, 0x24555555u}},
      {"DXT5 six alphas with 0 and 255",
       // a0 = 0, a1 = 100; indices 2, 5, 6, 7 (bits 010 101 110 111).
       Dds(4, 4, 0x4, "DXT5", 0, nullptr,
           Bytes({0x00, 0x64, 0xAA, 0x0F, 0, 0, 0, 0}) + kWhiteBlack + kIndices0123),
       4,
       4,
       {0x14FFFFFFu, 0x50000000u, 0x00AAAAAAu, 0xFF555555u}},
      {"DXT1 size not a multiple of 4",
       Dds(5, 2, 0x4, "DXT1", 0, nullptr,
           kWhiteBlack + kIndices0123 + kBlackWhite + Bytes({0x01, 0, 0, 0})),
       5,
       2,
       {0xFFFFFFFFu, 0xFF000000u, 0xFFAAAAAAu, 0xFF555555u, 0xFFFFFFFFu}},
  };
}

}  // namespace

TEST(DdsDecoder, DecodesEachFormatToTheExpectedPixels) {
  for (const Case& c : Cases()) {
    platform::ImageData image;
    std::string error;
    ASSERT_TRUE(DecodeDds(c.file, image, error)) << c.name << ": " << error;
    EXPECT_EQ(image.width, c.width) << c.name;
    EXPECT_EQ(image.height, c.height) << c.name;
    ASSERT_EQ(image.argb.size(), static_cast<size_t>(c.width * c.height)) << c.name;
    const std::vector<uint32_t> first(image.argb.begin(),
                                      image.argb.begin() + static_cast<long>(c.firstPixels.size()));
    EXPECT_EQ(first, c.firstPixels) << c.name;
  }
}

TEST(DdsDecoder, RowsBelowTheFirstUseTheirOwnIndices) {
  // Second row index 1 everywhere (0x55): black in a white-black block.
  const std::string file =
      Dds(4, 4, 0x4, "DXT1", 0, nullptr, kWhiteBlack + Bytes({0x00, 0x55, 0x00, 0x00}));
  platform::ImageData image;
  std::string error;
  ASSERT_TRUE(DecodeDds(file, image, error));
  EXPECT_EQ(image.argb[0], 0xFFFFFFFFu);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(image.argb[4 + static_cast<size_t>(x)], 0xFF000000u);
  EXPECT_EQ(image.argb[8], 0xFFFFFFFFu);
}

TEST(DdsDecoder, RejectsDamagedAndUnsupportedFiles) {
  const std::string dxt1 = Dds(8, 8, 0x4, "DXT1", 0, nullptr, std::string(32, '\0'));
  const std::vector<std::pair<const char*, std::string>> bad = {
      {"no magic", "PNG " + dxt1.substr(4)},
      {"short header", dxt1.substr(0, 100)},
      {"truncated blocks", dxt1.substr(0, dxt1.size() - 1)},
      {"truncated pixels", Dds(2, 2, 0x41, nullptr, 32, kArgbMasks, std::string(15, '\0'))},
      {"zero width", Dds(0, 4, 0x4, "DXT1", 0, nullptr, std::string(8, '\0'))},
      {"huge size", Dds(100000, 100000, 0x4, "DXT1", 0, nullptr, "")},
      {"DXT2", Dds(4, 4, 0x4, "DXT2", 0, nullptr, std::string(16, '\0'))},
      {"16-bit RGB", Dds(1, 1, 0x40, nullptr, 16, kArgbMasks, std::string(2, '\0'))},
      {"no pixel format", Dds(1, 1, 0, nullptr, 0, nullptr, std::string(4, '\0'))},
  };
  for (const auto& [what, file] : bad) {
    platform::ImageData image;
    std::string error;
    EXPECT_FALSE(DecodeDds(file, image, error)) << what;
    EXPECT_FALSE(error.empty()) << what;
    EXPECT_TRUE(image.argb.empty()) << what;
  }
}

TEST(DdsDecoder, TheBankLoadsDdsFilesWithTheColourKey) {
  testsupport::TempDir dir;
  const std::string file =
      dir.Write("k.dds", Dds(2, 1, 0x41, nullptr, 32, kArgbMasks,
                             Bytes({0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x80})));
  CTextureBank bank;
  int w = 0, h = 0;
  ASSERT_EQ(bank.LoadTextureFile(file, true, w, h), kTextureOk);
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 1);
  // Opaque black is keyed; half-transparent black is not.
  EXPECT_EQ(platform::headless::Recorder().Texture(bank.FindTexture(file)->texture)->pixels,
            (std::vector<uint32_t>{0u, 0x80000000u}));
}
