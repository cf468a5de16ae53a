// The module renderer behind the music: a fixture XM is rendered and its pitch measured,
// order jumps land exactly, and broken modules are refused.
#include <gtest/gtest.h>

#include "AudioFixtures.h"
#include "platform/AudioModule.h"

using soundtest::EstimateHz;
using soundtest::kXmC4Hz;
using soundtest::MakeXm;

namespace {

constexpr int kRate = 44100;

// Renders on from where the player stands, so back-to-back calls move the song forward. At 0.5 s
// this is 22050 frames, or 44100 interleaved samples.
std::vector<int16_t> RenderStereo(platform::ModulePlayer& player, double seconds,
                                  int volume = 100) {
  std::vector<int16_t> out(static_cast<size_t>(seconds * kRate) * 2);
  player.Render(out.data(), static_cast<int>(out.size() / 2), 2, kRate, volume);
  return out;
}

}  // namespace

TEST(ModulePlayerTest, PlaysEachOrderAtItsPitchAndJumpsExactly) {
  platform::ModulePlayer player;
  ASSERT_TRUE(player.Load(MakeXm({49, 61, 56})));  // C-4, C-5, G-4
  EXPECT_EQ(player.OrderCount(), 3);

  // A row lasts 1.92 s / 16 = 0.12 s, so one second of audio ends in row 8, still inside order 0.
  // The pitch is read from 0.1 s to 0.6 s, past the start of the note.
  const auto first = RenderStereo(player, 1.0);
  EXPECT_NEAR(EstimateHz(first, 2, kRate, 4410, 22050), kXmC4Hz, 2.0);
  EXPECT_EQ(player.CurrentOrder(), 0);
  EXPECT_GT(player.CurrentRow(), 5);

  ASSERT_TRUE(player.SetOrder(1));
  EXPECT_EQ(player.CurrentOrder(), 1);
  EXPECT_EQ(player.CurrentRow(), 0);
  const auto second = RenderStereo(player, 0.5);
  EXPECT_NEAR(EstimateHz(second, 2, kRate, 2205, 11025), 2 * kXmC4Hz, 4.0);

  ASSERT_TRUE(player.SetOrder(2));
  const auto third = RenderStereo(player, 0.5);
  // G-4 lies 56 - 49 = 7 semitones above C-4, a factor of 2^(7/12) = 1.4983, or about 391.5 Hz.
  EXPECT_NEAR(EstimateHz(third, 2, kRate, 2205, 11025), kXmC4Hz * 1.4983, 4.0);

  player.Restart();
  EXPECT_EQ(player.CurrentOrder(), 0);
  EXPECT_EQ(player.CurrentRow(), 0);
}

TEST(ModulePlayerTest, LoopsPastTheLastOrder) {
  platform::ModulePlayer player;
  ASSERT_TRUE(player.Load(MakeXm({49, 61})));
  // Two patterns of 1.92 s: at 4.5 s the song is in its second round, order 0 again.
  RenderStereo(player, 4.5);
  EXPECT_EQ(player.CurrentOrder(), 0);
  // The second round is 4.5 - 3.84 = 0.66 s old here, so another 0.3 s stays within the C-4
  // pattern and can be measured from frame 0.
  const auto again = RenderStereo(player, 0.3);
  EXPECT_NEAR(EstimateHz(again, 2, kRate, 0, 13230), kXmC4Hz, 3.0);
}

TEST(ModulePlayerTest, VolumeScalesAndOtherLayoutsRender) {
  platform::ModulePlayer loud;
  platform::ModulePlayer quiet;
  ASSERT_TRUE(loud.Load(MakeXm({49})));
  ASSERT_TRUE(quiet.Load(MakeXm({49})));
  const auto a = RenderStereo(loud, 0.5, 100);
  const auto b = RenderStereo(quiet, 0.5, 25);
  const double ra = soundtest::Rms(a, 0, a.size());
  // The floor keeps the ratio below meaningful: two silent renders would otherwise divide zero by
  // zero.
  EXPECT_GT(ra, 500.0);
  EXPECT_NEAR(soundtest::Rms(b, 0, b.size()) / ra, 0.25, 0.02);

  // Six channels: the stereo pair leads each frame, the rest is silent.
  platform::ModulePlayer six;
  ASSERT_TRUE(six.Load(MakeXm({49})));
  // The buffer starts at 123, so zeros in channels 2 to 5 prove that Render wrote them and did not
  // just skip them.
  std::vector<int16_t> wide(static_cast<size_t>(kRate / 2) * 6, 123);
  six.Render(wide.data(), kRate / 2, 6, kRate, 100);
  double front = 0, rest = 0;
  for (size_t f = 0; f < wide.size() / 6; ++f) {
    front += std::abs(wide[f * 6]);
    for (int c = 2; c < 6; ++c) rest += std::abs(wide[f * 6 + static_cast<size_t>(c)]);
  }
  EXPECT_GT(front, 0.0);
  EXPECT_EQ(rest, 0.0);
}

TEST(ModulePlayerTest, RefusesWhatIsNoModuleAndRendersSilence) {
  std::string truncated = MakeXm({49, 61});
  // Sixty bytes keep the XM signature but cut the file inside its header.
  truncated.resize(60);
  const std::string cases[] = {"", "not a module at all", truncated, std::string(4096, '\xFF')};
  for (const std::string& bytes : cases) {
    platform::ModulePlayer player;
    EXPECT_FALSE(player.Load(bytes)) << bytes.size() << " bytes";
    EXPECT_FALSE(player.Loaded());
    EXPECT_FALSE(player.SetOrder(0));
    EXPECT_EQ(player.CurrentOrder(), -1);
    // Filled with 7 so that an RMS of zero shows Render clears the buffer even with no module
    // loaded.
    std::vector<int16_t> out(200, 7);
    player.Render(out.data(), 100, 2, kRate, 100);
    EXPECT_EQ(soundtest::Rms(out, 0, out.size()), 0.0);
  }
  platform::ModulePlayer player;
  ASSERT_TRUE(player.Load(MakeXm({49, 61})));
  // With two orders the valid indexes are 0 and 1. A refused jump leaves the player where it was.
  EXPECT_FALSE(player.SetOrder(2));
  EXPECT_FALSE(player.SetOrder(-1));
  EXPECT_EQ(player.CurrentOrder(), 0);
}
