// The sound system on the real SDL2_mixer device (SDL_AUDIODRIVER=dummy under CTest: it
// plays into nothing at real speed). Skipped where no audio device opens at all.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "AudioFixtures.h"
#include "SoundTestSupport.h"
#include "platform/FileSystem.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/VorbisLoop.h"
#include "sound/SoundSystem.h"

using soundtest::EstimateHz;
using soundtest::kXmC4Hz;
using soundtest::MakeWav;
using soundtest::MakeXm;

namespace {

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sound_.StartSound();
    if (!sound_.Enabled()) GTEST_SKIP() << "no audio device opens here";
  }

  // Waits (at most two seconds) until the module has played the given number of rows.
  bool WaitForRow(int row) {
    for (int i = 0; i < 200; ++i) {
      int order = -1, at = -1;
      device_.ModulePosition(order, at);
      if (at >= row) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  int Row() {
    int order = -1, row = -1;
    device_.ModulePosition(order, row);
    return row;
  }
  int Order() {
    int order = -1, row = -1;
    device_.ModulePosition(order, row);
    return order;
  }

  soundtest::SoundFolder folder_;
  platform::sdl::SdlAudio device_;
  SoundSystem sound_{device_};
};

TEST_F(SdlAudioTest, ThreePlaysOfOneEffectSoundTwice) {
  folder_.Put("long.wav", MakeWav(3000));
  for (int i = 0; i < 3; ++i) sound_.PlaySound("long");
  EXPECT_EQ(sound_.SoundingPlaybacks("long"), 2);
  sound_.PlaySound("long");
  EXPECT_EQ(sound_.SoundingPlaybacks("long"), 2);
}

TEST_F(SdlAudioTest, FindsWavAfterOggAndRefusesBrokenFiles) {
  folder_.Put("only_wav.wav", MakeWav(100, 440, 44100, 2));
  EXPECT_NE(sound_.LoadEffect("only_wav"), 0);

  std::string truncated = MakeWav(200);
  truncated.resize(30);
  const std::pair<std::string, std::string> broken[] = {
      {"empty", ""},
      {"text", "this is not a sound"},
      {"truncated", truncated},
      {"fakeogg", "OggS" + std::string(200, '\x01')},
      {"fakexm", "Extended Module: " + std::string(100, '\0')},
  };
  for (const auto& [name, bytes] : broken) {
    folder_.Put(name + ".ogg", bytes);
    EXPECT_EQ(sound_.LoadEffect(name), 0) << name;
    EXPECT_EQ(sound_.LoadLoop(name + ".ogg"), 0) << name;
    folder_.Put(name + ".xm", bytes);
    EXPECT_FALSE(sound_.LoadMusic(name + ".xm")) << name;
  }
}

TEST_F(SdlAudioTest, MusicPlaysThroughTheHookAndKeepsItsPlaceOnTheSamePosition) {
  folder_.Put("mus.xm", MakeXm({49, 61, 56}));
  ASSERT_TRUE(sound_.LoadMusic("mus.mo3"));
  sound_.PlayMusic();
  sound_.SetMusicPosition(1);
  EXPECT_EQ(Order(), 1);
  ASSERT_TRUE(WaitForRow(2)) << "the music hook does not render";

  const int row = Row();
  sound_.SetMusicPosition(1);
  EXPECT_EQ(Order(), 1);
  EXPECT_GE(Row(), row);  // not back at row 0

  sound_.SetMusicPosition(2);
  EXPECT_EQ(Order(), 2);
  EXPECT_LE(Row(), 3);

  // Paused output holds the module where it stands.
  sound_.PauseOutput();
  const int held = Row();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(Row(), held);
  sound_.ResumeOutput();
  EXPECT_TRUE(WaitForRow(held + 2));
}

// The first seconds of the fixture module as the mixer outputs them: order 0 holds C-4 for
// 1.92 s, then order 1 holds C-5, with a 880 Hz effect over the start. The capture is
// written as a WAV (to $VM_SOUND_RENDER_WAV when set) and its pitches checked.
TEST_F(SdlAudioTest, RendersTheModuleAndEffectsIntoTheMix) {
  const int rate = device_.OutputRate();
  const int channels = device_.OutputChannels();
  ASSERT_GT(rate, 0);
  ASSERT_GE(channels, 1);
  folder_.Put("mus.xm", MakeXm({49, 61}));
  folder_.Put("beep.wav", MakeWav(300, 880.0, 44100, 1));
  ASSERT_TRUE(sound_.LoadMusic("mus.xm"));
  const size_t wanted = static_cast<size_t>(rate) * static_cast<size_t>(channels) * 3;
  device_.StartTap(wanted);
  sound_.PlayMusic();
  sound_.SetMusicPosition(0);
  sound_.PlaySound("beep");
  for (int i = 0; i < 600 && device_.TapSize() < wanted; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const std::vector<int16_t> mix = device_.TakeTap();
  ASSERT_EQ(mix.size(), wanted) << "the mixer output did not arrive in six seconds";

  const std::string wav = soundtest::WavBytes(mix, rate, channels);
  if (const char* out = std::getenv("VM_SOUND_RENDER_WAV"))
    std::ofstream(out, std::ios::binary) << wav;
  ASSERT_TRUE(platform::fs::WriteFileAtomic(folder_.File("render.wav"), wav));
  platform::headless::HeadlessAudio reader;
  ASSERT_TRUE(reader.Open(44100));
  EXPECT_NE(reader.LoadSound(folder_.File("render.wav")), 0);

  // Times count from the first sound in the capture: the mixer may hand over a buffer or
  // two of silence before the music starts.
  size_t onset = 0;
  while (onset < mix.size() && std::abs(mix[onset]) < 100) ++onset;
  onset /= static_cast<size_t>(channels);
  const auto at = [rate, onset](double s) { return onset + static_cast<size_t>(s * rate); };
  const auto span = [rate](double s) { return static_cast<size_t>(s * rate); };
  ASSERT_LT(at(2.45), mix.size() / static_cast<size_t>(channels)) << "music started late";
  // The beep and the note overlap in the first 300 ms, so the note's pitch is read after.
  EXPECT_NEAR(EstimateHz(mix, channels, rate, at(0.02), span(0.2)), 880.0, 40.0);
  EXPECT_NEAR(EstimateHz(mix, channels, rate, at(0.5), span(1.2)), kXmC4Hz, 3.0);
  EXPECT_NEAR(EstimateHz(mix, channels, rate, at(2.0), span(0.4)), 2 * kXmC4Hz, 6.0);
}

TEST_F(SdlAudioTest, VolumesReachTheMix) {
  folder_.Put("mus.xm", MakeXm({49}));
  ASSERT_TRUE(sound_.LoadMusic("mus.xm"));
  sound_.PlayMusic();
  const int rate = device_.OutputRate();
  const size_t chunk =
      static_cast<size_t>(rate) * static_cast<size_t>(device_.OutputChannels()) / 4;
  const auto capture = [&]() {
    device_.StartTap(chunk);
    for (int i = 0; i < 300 && device_.TapSize() < chunk; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto mix = device_.TakeTap();
    return soundtest::Rms(mix, 0, mix.size());
  };
  const double full = capture();
  sound_.SetMusicVolume(0);
  // Buffers already mixed may still arrive: wait for one quarter second of them to pass.
  capture();
  const double silent = capture();
  EXPECT_GT(full, 500.0);
  EXPECT_LT(silent, 1.0);
}

// The game's own generated sounds, where the data has been built.
TEST_F(SdlAudioTest, DecodesTheGeneratedOggFiles) {
  const char* data = std::getenv("VELLOMIR_TEST_DATA");
  const std::string folder = data ? std::string(data) + "/sound" : "";
  std::vector<std::string> oggs;
  for (const std::string& f : platform::fs::ListDirectory(folder))
    if (f.size() > 4 && f.compare(f.size() - 4, 4, ".ogg") == 0) oggs.push_back(f);
  if (oggs.empty()) GTEST_SKIP() << "no generated sounds in " << folder;
  platform::headless::HeadlessAudio headless;
  ASSERT_TRUE(headless.Open(44100));
  for (const std::string& f : oggs) {
    EXPECT_NE(device_.LoadSound(folder + "/" + f), 0) << f;
    EXPECT_NE(headless.LoadSound(folder + "/" + f), 0) << f;
  }

  // Broken copies of a real file: a cut inside the headers and scrambled headers are
  // refused by both devices alike.
  const std::string bytes = platform::fs::ReadFile(folder + "/" + oggs.front()).value_or("");
  ASSERT_GT(bytes.size(), 400u);
  std::string scrambled = bytes;
  for (size_t i = 40; i < 120; ++i) scrambled[i] = static_cast<char>(scrambled[i] ^ 0x33);
  for (const std::string& broken : {bytes.substr(0, 200), scrambled}) {
    folder_.Put("broken.ogg", broken);
    EXPECT_EQ(device_.LoadSound(folder_.File("broken.ogg")), 0);
    EXPECT_EQ(headless.LoadSound(folder_.File("broken.ogg")), 0);
  }
}

// Ogg effects are decoded when first played, once; an ambient loop of the mixer's own format
// is decoded while it plays and sounds as the decoded file does (the mix holds the file's
// samples at the loop channel's volume); a WAV loop plays from its decoded copy.
TEST_F(SdlAudioTest, OggEffectsDecodeOnFirstPlayAndTheAmbientLoopStreams) {
  const char* data = std::getenv("VELLOMIR_TEST_DATA");
  const std::string folder = data ? std::string(data) + "/sound" : "";
  for (const char* file : {"button_click.ogg", "kamen_drop.ogg", "amb_spring.ogg"}) {
    const auto bytes = platform::fs::ReadFile(folder + "/" + file);
    if (!bytes) GTEST_SKIP() << "no generated sounds in " << folder;
    folder_.Put(file, *bytes);
  }
  ASSERT_NE(sound_.LoadEffect("button_click"), 0);
  ASSERT_NE(sound_.LoadEffect("kamen_drop"), 0);
  ASSERT_NE(sound_.LoadLoop("amb_spring.ogg"), 0);
  EXPECT_EQ(device_.DecodedBytes(), 0u);

  sound_.PlaySound("button_click");
  const size_t once = device_.DecodedBytes();
  // 0.09 s in the mixer's format.
  const size_t frame = sizeof(int16_t) * static_cast<size_t>(device_.OutputChannels());
  EXPECT_GE(once, static_cast<size_t>(device_.OutputRate()) * frame * 8 / 100);
  sound_.PlaySound("button_click");
  EXPECT_EQ(device_.DecodedBytes(), once);

  sound_.LoopSound("amb_spring.ogg");
  if (device_.OutputRate() != 44100 || device_.OutputChannels() != 2)
    GTEST_SKIP() << "the output is not 44.1 kHz stereo: the loop plays from a decoded copy";
  EXPECT_TRUE(device_.LoopIsStreamed());
  EXPECT_EQ(device_.DecodedBytes(), once);

  // Only the loop sounds now (no music is loaded and the click is long over).
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const size_t wanted = 44100 * 2 / 2;
  device_.StartTap(wanted);
  for (int i = 0; i < 300 && device_.TapSize() < wanted; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const std::vector<int16_t> mix = device_.TakeTap();
  ASSERT_EQ(mix.size(), wanted);
  EXPECT_GT(soundtest::Rms(mix, 0, mix.size()), 100.0);

  // Where the capture stands in the file: the mixer scales each sample by 64/128.
  const std::string whole = *platform::fs::ReadFile(folder_.File("amb_spring.ogg"));
  platform::sdl::VorbisLoop reference;
  ASSERT_TRUE(reference.Open(whole));
  std::vector<int16_t> decoded(44100 * 2 * 12);
  reference.Fill(reinterpret_cast<uint8_t*>(decoded.data()), decoded.size() * sizeof(int16_t));
  const auto scaled = [](int16_t s) { return static_cast<int16_t>(s * 64 / 128); };
  size_t at = decoded.size();
  for (size_t o = 0; o + mix.size() <= decoded.size() && at == decoded.size(); o += 2) {
    size_t j = 0;
    while (j < 512 && scaled(decoded[o + j]) == mix[j]) ++j;
    if (j == 512) at = o;
  }
  ASSERT_LT(at, decoded.size()) << "the mix does not hold the file's samples";
  size_t differing = 0;
  for (size_t j = 0; j < mix.size(); ++j)
    if (scaled(decoded[at + j]) != mix[j]) ++differing;
  EXPECT_EQ(differing, 0u);

  sound_.LoopSound("");
  EXPECT_FALSE(device_.LoopIsStreamed());
  folder_.Put("hum.wav", MakeWav(400, 220.0, 44100, 2));
  sound_.LoopSound("hum.wav");
  EXPECT_FALSE(device_.LoopIsStreamed());
  EXPECT_GT(device_.DecodedBytes(), once);
}

}  // namespace

namespace {

// The shipped music, where the data has been built: found under the name the game asks
// for, and every song's first order reachable.
TEST(ShippedMusicTest, LoadsUnderTheAskedNameAndReachesEverySong) {
  const char* data = std::getenv("VELLOMIR_TEST_DATA");
  const std::string folder = data ? std::string(data) + "/sound" : "";
  bool present = false;
  for (const char* ext : {".mo3", ".it", ".xm", ".s3m", ".mod"})
    present = present || platform::fs::Exists(folder + "/mus_vbko" + ext);
  if (!present) GTEST_SKIP() << "no generated music in " << folder;

  testsupport::TempDir dir;
  dir.Write("vm_game.ini", "[Sound]\npath=" + folder + "\n");
  ASSERT_TRUE(SetSettingsFile(dir.File("vm_game.ini"), false));
  platform::headless::HeadlessAudio device;
  SoundSystem sound(device);
  sound.StartSound();
  ASSERT_TRUE(sound.LoadMusic("mus_vbko.mo3"));
  sound.PlayMusic();
  for (int order = 0; order < 64; order += 4) {
    sound.SetMusicPosition(order);
    int at = -1, row = -1;
    device.ModulePosition(at, row);
    EXPECT_EQ(at, order);
    EXPECT_EQ(row, 0);
  }
  ResetSettings();
}

}  // namespace
