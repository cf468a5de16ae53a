// Image decoding of damaged files: refused with a reason, never read past their tables.
#include <gtest/gtest.h>

#include <string>

#include "platform/FileSystem.h"
#include "platform/Image.h"

namespace {

std::string CorpusFile(const std::string& name) {
  const auto bytes =
      platform::fs::ReadFile(std::string(VM_SOURCE_DATA_DIR) + "/../fuzz/corpus/picture/" + name);
  return bytes.value_or("");
}

// A JPEG start, then one Huffman table segment with the given sixteen code counts.
std::string JpegWithHuffmanCounts(const std::string& counts) {
  std::string s = "\xFF\xD8\xFF\xC4";
  const size_t length = 2 + 1 + 16;
  s += static_cast<char>(length >> 8);
  s += static_cast<char>(length & 0xFF);
  s += '\x10';  // AC table 0
  s += counts;
  return s + "\xFF\xD9";
}

TEST(ImageTest, AJpegWhoseHuffmanTableCountsMoreThan256CodesIsRefused) {
  platform::ImageData image;
  std::string error;
  // 16 x 17 = 272 codes.
  EXPECT_FALSE(platform::DecodeImage(JpegWithHuffmanCounts(std::string(16, '\x11')), image, error));
  EXPECT_EQ(error, "damaged JPEG Huffman table");
  // The decoder takes fill bytes before the start marker: so does the check.
  EXPECT_FALSE(platform::DecodeImage("\xFF\xFF" + JpegWithHuffmanCounts(std::string(16, '\x11')).substr(1),
                                     image, error));
  EXPECT_EQ(error, "damaged JPEG Huffman table");
  // The files the fuzzer found: a second table whose counts run into the end of the file, and
  // tables behind fill bytes.
  for (const char* name : {"regress-jpeg-huffman-count.jpg", "regress-jpeg-huffman-count-after-fill-bytes.jpg"}) {
    const std::string found = CorpusFile(name);
    ASSERT_FALSE(found.empty()) << name;
    EXPECT_FALSE(platform::DecodeImage(found, image, error)) << name;
    EXPECT_EQ(error, "damaged JPEG Huffman table") << name;
  }
}

TEST(ImageTest, SoundJpegAndPngFilesStillDecode) {
  platform::ImageData image;
  std::string error;
  ASSERT_TRUE(platform::DecodeImage(CorpusFile("small.jpg"), image, error)) << error;
  EXPECT_EQ(image.width, 8);
  EXPECT_EQ(image.height, 8);
  ASSERT_TRUE(platform::DecodeImage(CorpusFile("small.png"), image, error)) << error;
  EXPECT_EQ(image.width, 8);
  EXPECT_EQ(image.height, 6);
  // A table of exactly 256 codes is within the decoder's list: not refused by the check.
  std::string counts(16, '\0');
  counts[15] = static_cast<char>(255);
  counts[14] = 1;
  EXPECT_FALSE(platform::DecodeImage(JpegWithHuffmanCounts(counts), image, error));
  EXPECT_NE(error, "damaged JPEG Huffman table");
}

TEST(ImageTest, APngChunkLongerThanItsFileIsRefusedBeforeAnythingIsAllocated) {
  platform::ImageData image;
  std::string error;
  // A 5 x 5 picture whose data chunk claims 2 GB (found by the fuzzer).
  EXPECT_FALSE(platform::DecodeImage(CorpusFile("regress-png-chunk-claims-gigabytes.png"), image, error));
  EXPECT_EQ(error, "PNG chunk longer than the file");
  // The same picture cut inside its data.
  const std::string png = CorpusFile("small.png");
  ASSERT_TRUE(platform::DecodeImage(png, image, error)) << error;
  EXPECT_FALSE(platform::DecodeImage(png.substr(0, png.size() - 20), image, error));
}

TEST(ImageTest, ATinyFileClaimingAHugeImageIsRefusedBeforeDecoding) {
  platform::ImageData image;
  std::string error;
  // 39 bytes of TGA header claiming 6666 x 2573 pixels.
  EXPECT_FALSE(platform::DecodeImage(CorpusFile("regress-tiny-tga-claims-huge-size.tga"), image, error));
  EXPECT_EQ(error, "image larger than its file can hold");
  EXPECT_TRUE(image.argb.empty());
}

}  // namespace
