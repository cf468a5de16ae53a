// The streamed Ogg loop gives exactly the samples of a whole decode, over and over, with
// nothing lost or doubled where it starts over.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cstdlib>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/sdl/VorbisLoop.h"

namespace {

using platform::sdl::IsVorbisStream;
using platform::sdl::VorbisLoop;

std::string GeneratedSound(const std::string& file) {
  const char* data = std::getenv("VELLOMIR_TEST_DATA");
  return data ? std::string(data) + "/sound/" + file : file;
}

// The whole file decoded by vorbisfile from the disk, 16-bit little-endian as the mixer asks.
std::vector<int16_t> DecodeWhole(const std::string& path) {
  std::vector<int16_t> samples;
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) return samples;
  char buffer[8192];
  int section = 0;
  long got = 0;
  while ((got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) {
    const auto* s = reinterpret_cast<const int16_t*>(buffer);
    samples.insert(samples.end(), s, s + got / 2);
  }
  ov_clear(&vf);
  return samples;
}

TEST(VorbisLoopTest, RepeatsTheWholeDecodeWithoutAGap) {
  const std::string path = GeneratedSound("stage_birds.ogg");
  const std::optional<std::string> bytes = platform::fs::ReadFile(path);
  if (!bytes) GTEST_SKIP() << "no generated sounds at " << path;
  const std::vector<int16_t> whole = DecodeWhole(path);
  ASSERT_GT(whole.size(), 44100u);

  int channels = 0, rate = 0;
  ASSERT_TRUE(IsVorbisStream(*bytes, channels, rate));
  EXPECT_EQ(channels, 2);
  EXPECT_EQ(rate, 44100);

  VorbisLoop loop;
  ASSERT_TRUE(loop.Open(*bytes));
  EXPECT_EQ(loop.Channels(), 2);
  // Buffers of the mixer's size, and one odd size, over two and a half rounds.
  std::vector<int16_t> played;
  const size_t total = whole.size() * 5 / 2;
  std::vector<int16_t> buffer(4096);
  for (size_t round = 0; played.size() < total; ++round) {
    const size_t n = round % 7 == 3 ? 1234 : buffer.size();
    loop.Fill(reinterpret_cast<uint8_t*>(buffer.data()), n * sizeof(int16_t));
    played.insert(played.end(), buffer.begin(), buffer.begin() + static_cast<long>(n));
  }
  size_t differing = 0;
  for (size_t i = 0; i < total; ++i)
    if (played[i] != whole[i % whole.size()]) ++differing;
  EXPECT_EQ(differing, 0u);

  // Opened again, it starts from the first sample.
  ASSERT_TRUE(loop.Open(*bytes));
  loop.Fill(reinterpret_cast<uint8_t*>(buffer.data()), buffer.size() * sizeof(int16_t));
  EXPECT_TRUE(std::equal(buffer.begin(), buffer.end(), whole.begin()));
}

TEST(VorbisLoopTest, RefusesWhatIsNotVorbisAndStaysSilentClosed) {
  int channels = 0, rate = 0;
  for (const std::string& bytes : {std::string(), std::string("OggS") + std::string(300, '\x01'),
                                  std::string("RIFF....WAVEfmt ")}) {
    EXPECT_FALSE(IsVorbisStream(bytes, channels, rate));
    VorbisLoop loop;
    EXPECT_FALSE(loop.Open(bytes));
    EXPECT_FALSE(loop.IsOpen());
    std::vector<int16_t> out(64, 7);
    loop.Fill(reinterpret_cast<uint8_t*>(out.data()), out.size() * sizeof(int16_t));
    EXPECT_EQ(out, std::vector<int16_t>(64, 0));
  }
}

}  // namespace
