// Image decoding of damaged files: refused with a reason, never read past their tables.
#include <gtest/gtest.h>

#include <string>

#include "platform/FileSystem.h"
#include "platform/Image.h"
#include "support/SourcePaths.h"

namespace {

std::string CorpusFile(const std::string& name) {
  const auto bytes =
      platform::fs::ReadFile(std::string(SourceDataDir()) + "/../fuzz/corpus/picture/" + name);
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

// A TGA header (no colour map, true colour) for a w x h picture of the given type and depth.
std::string TgaHeader(int type, int w, int h, int bits) {
  std::string s(18, '\0');
  s[2] = static_cast<char>(type);
  s[12] = static_cast<char>(w & 0xFF);
  s[13] = static_cast<char>(w >> 8);
  s[14] = static_cast<char>(h & 0xFF);
  s[15] = static_cast<char>(h >> 8);
  s[16] = static_cast<char>(bits);
  return s;
}

TEST(ImageTest, EachFormatMayClaimOnlyAsManyPixelsAsItCanPackIntoItsFile) {
  platform::ImageData image;
  std::string error;
  // 835 bytes of run-length TGA claiming 2561 x 2055 pixels (found by the fuzzer): within what
  // a one-bit PNG could pack, beyond the 128 pixels per two bytes of a TGA run.
  EXPECT_FALSE(platform::DecodeImage(CorpusFile("regress-tga-runs-claim-millions-of-pixels.tga"), image, error));
  EXPECT_EQ(error, "image larger than its file can hold");
  // Full runs of 128 grey pixels, two bytes each, still decode at the densest packing.
  std::string runs = TgaHeader(11, 1024, 512, 8);
  for (int i = 0; i < 1024 * 512 / 128; ++i) runs += std::string("\xFF\x40", 2);
  ASSERT_TRUE(platform::DecodeImage(runs, image, error)) << error;
  EXPECT_EQ(image.width, 1024);
  EXPECT_EQ(image.height, 512);
  EXPECT_EQ(image.argb[1024 * 512 - 1], 0xFF404040u);
  // Without runs a TGA needs a byte a pixel at the least: a header claiming 1024 x 512 is cut.
  EXPECT_FALSE(platform::DecodeImage(TgaHeader(3, 1024, 512, 8) + std::string(4096, '\x40'), image, error));
  EXPECT_EQ(error, "image larger than its file can hold");
  // A JPEG spends a bit on every 8 x 8 block at the least: its 8 x 8 picture (300 bytes) made
  // to claim 1024 x 1024 is refused.
  std::string jpeg = CorpusFile("small.jpg");
  const size_t frame = jpeg.find("\xFF\xC0");
  ASSERT_NE(frame, std::string::npos);
  jpeg.replace(frame + 5, 4, std::string("\x04\x00\x04\x00", 4));
  EXPECT_FALSE(platform::DecodeImage(jpeg, image, error));
  EXPECT_EQ(error, "image larger than its file can hold");
}

// An 8 x 8 grey JPEG (sequential or progressive) whose only Huffman table is a DC table with
// one one-bit code, and one scan of the DC values: a zero difference, so mid grey.
std::string GreyJpegWithOnlyADcTable(bool progressive) {
  std::string s = "\xFF\xD8";
  s += std::string("\xFF\xDB\x00\x43\x00", 5) + std::string(64, '\x01');
  s += std::string(progressive ? "\xFF\xC2" : "\xFF\xC0", 2);
  s += std::string("\x00\x0B\x08\x00\x08\x00\x08\x01\x01\x11\x00", 11);
  s += std::string("\xFF\xC4\x00\x14\x00\x01", 6) + std::string(15, '\0') + std::string(1, '\0');
  s += std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00", 8);
  s += progressive ? std::string("\x00\x00", 2) : std::string("\x3F\x00", 2);
  return s + "\x7F\xFF\xD9";
}

TEST(ImageTest, AJpegScanNamingAHuffmanTableTheFileNeverDefinesIsRefused) {
  platform::ImageData image;
  std::string error;
  // Found by the fuzzer: a scan whose first component decodes with AC table 0, never defined.
  EXPECT_FALSE(platform::DecodeImage(CorpusFile("regress-jpeg-scan-uses-undefined-huffman-table.jpg"), image, error));
  EXPECT_EQ(error, "JPEG scan uses an undefined Huffman table");
  // A sequential scan decodes with the AC table as well: without one it is refused.
  EXPECT_FALSE(platform::DecodeImage(GreyJpegWithOnlyADcTable(false), image, error));
  EXPECT_EQ(error, "JPEG scan uses an undefined Huffman table");
  // The first scan of a progressive file holds the DC values only and needs no AC table.
  ASSERT_TRUE(platform::DecodeImage(GreyJpegWithOnlyADcTable(true), image, error)) << error;
  EXPECT_EQ(image.width, 8);
  EXPECT_EQ(image.argb[63], 0xFF808080u);
}

// The PNG decoder copies an empty first data chunk from a buffer it has not made yet (a null
// pointer, reported by the sanitizer build): such chunks are left out, and the picture is the
// same as without them.
TEST(ImageTest, EmptyPngDataChunksAreLeftOutAndThePictureIsTheSame) {
  platform::ImageData plain, padded;
  std::string error;
  const std::string png = CorpusFile("small.png");
  ASSERT_TRUE(platform::DecodeImage(png, plain, error)) << error;
  const size_t data = png.find("IDAT");
  ASSERT_NE(data, std::string::npos);
  const std::string empty("\0\0\0\0IDAT\x35\xAF\x06\x1E", 12);
  std::string withEmpty = png;
  withEmpty.insert(data - 4, empty);                   // before the data
  withEmpty.insert(withEmpty.find("IEND") - 4, empty);  // and after it
  ASSERT_TRUE(platform::DecodeImage(withEmpty, padded, error)) << error;
  EXPECT_EQ(padded.argb, plain.argb);
  // The file the fuzzer found is damaged further on and refused, as a damaged file.
  EXPECT_FALSE(platform::DecodeImage(CorpusFile("regress-png-empty-first-data-chunk.png"), padded, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
