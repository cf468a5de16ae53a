// The sound system on the recording device: the two-playback rule, the one loop, pause,
// music positions, file lookup and what happens without a device.
#include <gtest/gtest.h>

#include <algorithm>

#include "AudioFixtures.h"
#include "SoundTestSupport.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessAudio.h"
#include "sound/SoundSystem.h"

using soundtest::MakeWav;
using soundtest::MakeXm;

namespace {

// Joins a temporary sound folder, the recording device and a SoundSystem that plays into it. Tests
// drive the system and then read the device's log and state. The device is declared before the
// system because the system is built on it, and members are destroyed in reverse order, so the
// device outlives it.
class SoundSystemTest : public ::testing::Test {
 protected:
  // Not part of SetUp, so a test can first place files or make the device fail. ASSERT_TRUE
  // returns from this helper alone: the test body runs on after a failed start.
  void Start() {
    sound_.StartSound();
    ASSERT_TRUE(sound_.Enabled());
  }
  // Playing times follow this hand-moved clock, so the tests need no real waiting and their timing
  // is exact.
  void Advance(uint32_t ms) { platform::headless::Clock().Advance(ms); }
  int Count(const std::string& event) const { return device_.Count(event); }

  soundtest::SoundFolder folder_;
  platform::headless::HeadlessAudio device_;
  SoundSystem sound_{device_};
};

TEST_F(SoundSystemTest, StartReadsTheFolderWithBackslashesAndOpensAt44100) {
  Start();
  EXPECT_EQ(sound_.SoundFolder(), folder_.Path());
  EXPECT_EQ(Count("open 44100"), 1);
  EXPECT_FALSE(sound_.Paused());
  // Before any music plays the position is -1, which keeps "none" apart from order 0. For loops,
  // id 0 means none.
  EXPECT_EQ(sound_.MusicPosition(), -1);
  EXPECT_EQ(sound_.CurrentLoop(), 0);
}

TEST_F(SoundSystemTest, ThirdPlaybackReplacesTheOldest) {
  folder_.Put("pop.wav", MakeWav(500));
  Start();
  sound_.PlaySound("pop");  // sounds 0-500 ms
  Advance(100);
  sound_.PlaySound("pop");  // 100-600
  Advance(100);
  sound_.PlaySound("pop");  // 200-700, stops the first
  EXPECT_EQ(Count("play " + folder_.File("pop.wav")), 3);
  EXPECT_EQ(Count("stop " + folder_.File("pop.wav")), 1);
  EXPECT_EQ(sound_.SoundingPlaybacks("pop"), 2);
  EXPECT_EQ(device_.PlayingCount(), 2);

  // Had the newer one been replaced, only one would still sound at 550 ms.
  Advance(350);
  EXPECT_EQ(sound_.SoundingPlaybacks("pop"), 2);
  // At 650 ms the second has run out and the third has 50 ms left.
  Advance(100);
  EXPECT_EQ(sound_.SoundingPlaybacks("pop"), 1);

  // A slot that ran out is used again without stopping the one that still sounds.
  sound_.PlaySound("pop");
  EXPECT_EQ(Count("stop " + folder_.File("pop.wav")), 1);
  EXPECT_EQ(sound_.SoundingPlaybacks("pop"), 2);
}

TEST_F(SoundSystemTest, TwoPlaybacksArePerSample) {
  folder_.Put("a.wav", MakeWav(500));
  folder_.Put("b.wav", MakeWav(500));
  Start();
  // Four playbacks sound at once without a stop, so the limit of two counts per sample and not
  // over the whole device.
  for (int i = 0; i < 2; ++i) {
    sound_.PlaySound("a");
    sound_.PlaySound("b");
  }
  EXPECT_EQ(device_.PlayingCount(), 4);
  EXPECT_EQ(Count("stop " + folder_.File("a.wav")) + Count("stop " + folder_.File("b.wav")), 0);
}

TEST_F(SoundSystemTest, AskingForTheCurrentLoopDoesNotRestartIt) {
  folder_.Put("wind.ogg", MakeWav(2000));  // a WAV under another name still decodes
  folder_.Put("rain.wav", MakeWav(2000));
  Start();
  sound_.LoopSound("wind.ogg");
  const SoundId wind = sound_.CurrentLoop();
  EXPECT_NE(wind, 0);
  sound_.LoopSound("wind.ogg");
  // Asking by id follows the same rule as asking by name: the loop that already plays is left
  // alone.
  sound_.PlayLoop(wind);
  EXPECT_EQ(Count("loop " + folder_.File("wind.ogg")), 1);
  EXPECT_EQ(Count("loop stop"), 1);  // only the one before the first start

  sound_.LoopSound("rain.wav");
  EXPECT_EQ(device_.LoopPath(), folder_.File("rain.wav"));
  EXPECT_EQ(Count("loop stop"), 2);
  EXPECT_NE(sound_.CurrentLoop(), wind);

  // Asking for the first again plays it from its start.
  sound_.LoopSound("wind.ogg");
  EXPECT_EQ(Count("loop " + folder_.File("wind.ogg")), 2);
  // The id is the one from the first load, so switching loops keeps the earlier one in the table.
  EXPECT_EQ(sound_.CurrentLoop(), wind);
}

TEST_F(SoundSystemTest, EmptyOrMissingLoopStopsTheCurrentOneAndIsTriedOnce) {
  folder_.Put("wind.ogg", MakeWav(2000));
  Start();
  sound_.LoopSound("wind.ogg");
  sound_.LoopSound("");
  EXPECT_EQ(sound_.CurrentLoop(), 0);
  EXPECT_EQ(device_.LoopPath(), "");
  EXPECT_EQ(sound_.LoadLoop(""), 0);

  sound_.LoopSound("wind.ogg");
  // A loop that cannot be loaded still ends the current one, just as an empty name does. The
  // second request finds the remembered failure, so the log holds a single load of this file.
  sound_.LoopSound("gone.ogg");
  sound_.LoopSound("gone.ogg");
  EXPECT_EQ(sound_.CurrentLoop(), 0);
  EXPECT_EQ(Count("load " + folder_.File("gone.ogg")), 1);
  EXPECT_EQ(sound_.LastMessage(), "SOUND : Cannot load gone.ogg\n");
}

TEST_F(SoundSystemTest, WhilePausedEffectsAndLoopsAreSkippedNotQueued) {
  folder_.Put("pop.wav", MakeWav(500));
  folder_.Put("wind.ogg", MakeWav(2000));
  folder_.Put("rain.ogg", MakeWav(2000));
  Start();
  sound_.LoopSound("wind.ogg");
  sound_.PauseOutput();
  EXPECT_TRUE(sound_.Paused());
  EXPECT_EQ(Count("pause"), 1);

  sound_.PlaySound("pop");
  sound_.LoopSound("rain.ogg");
  // An empty name stops the loop while output runs, but during a pause this request is dropped
  // too, which is why wind is still the loop after resuming.
  sound_.LoopSound("");
  EXPECT_EQ(sound_.PreloadEffect("pop"), 0);
  sound_.ResumeOutput();

  EXPECT_EQ(Count("resume"), 1);
  EXPECT_EQ(Count("play " + folder_.File("pop.wav")), 0);
  EXPECT_EQ(Count("loop " + folder_.File("rain.ogg")), 0);
  EXPECT_EQ(device_.LoopPath(), folder_.File("wind.ogg"));  // kept, paused with the rest
  EXPECT_EQ(device_.PlayingCount(), 0);

  // The requests skipped during the pause left no failure behind, so the same effect plays
  // normally now.
  sound_.PlaySound("pop");
  EXPECT_EQ(Count("play " + folder_.File("pop.wav")), 1);
}

TEST_F(SoundSystemTest, PausedTimeDoesNotCountForPlayingEffects) {
  folder_.Put("pop.wav", MakeWav(500));
  Start();
  sound_.PlaySound("pop");
  Advance(300);
  sound_.PauseOutput();
  // The effect has used 300 of its 500 ms when the pause begins. The 5000 ms here do not count, so
  // 200 ms remain after resuming and the 250 ms step below outlasts them.
  Advance(5000);
  sound_.ResumeOutput();
  EXPECT_EQ(sound_.SoundingPlaybacks("pop"), 1);
  Advance(250);
  EXPECT_EQ(sound_.SoundingPlaybacks("pop"), 0);
}

TEST_F(SoundSystemTest, EffectFallsBackToWavAndMissingNamesAreTriedOnce) {
  folder_.Put("only_wav.wav", MakeWav(100));
  Start();
  const SoundId id = sound_.LoadEffect("only_wav");
  EXPECT_NE(id, 0);
  // The ".ogg" name is tried first and logged even though that file does not exist; the ".wav"
  // follows after the failure.
  EXPECT_EQ(Count("load " + folder_.File("only_wav.ogg")), 1);
  EXPECT_EQ(Count("load " + folder_.File("only_wav.wav")), 1);
  sound_.PlaySound("only_wav");
  EXPECT_EQ(Count("play " + folder_.File("only_wav.wav")), 1);
  EXPECT_EQ(sound_.LoadEffect("only_wav"), id);  // decoded once
  EXPECT_EQ(Count("load " + folder_.File("only_wav.wav")), 1);

  // Three plays and one explicit load lead to one attempt per extension, because the failure is
  // remembered under the effect's name. The message names the ".wav", the last file tried.
  for (int i = 0; i < 3; ++i) sound_.PlaySound("nope");
  EXPECT_EQ(sound_.LoadEffect("nope"), 0);
  EXPECT_EQ(Count("load " + folder_.File("nope.ogg")), 1);
  EXPECT_EQ(Count("load " + folder_.File("nope.wav")), 1);
  EXPECT_EQ(sound_.LastMessage(), "Sound : Can't load sample : nope.wav !");
}

TEST_F(SoundSystemTest, OggIsPreferredOverWav) {
  folder_.Put("both.ogg", MakeWav(100));
  folder_.Put("both.wav", MakeWav(100));
  Start();
  sound_.PlaySound("both");
  EXPECT_EQ(Count("play " + folder_.File("both.ogg")), 1);
  // The ".wav" is not even opened once the ".ogg" has loaded.
  EXPECT_EQ(Count("load " + folder_.File("both.wav")), 0);
}

TEST_F(SoundSystemTest, IdsAreGivenFromOneUpward) {
  folder_.Put("a.wav", MakeWav(100));
  folder_.Put("b.wav", MakeWav(100));
  Start();
  EXPECT_EQ(sound_.LoadEffect("a"), 1);
  // A failed name returns 0 but still uses up a number: it takes 2, so the next effect gets 3.
  EXPECT_EQ(sound_.LoadEffect("missing"), 0);
  EXPECT_EQ(sound_.LoadEffect("b"), 3);
  EXPECT_EQ(sound_.LoadEffect("a"), 1);
}

TEST_F(SoundSystemTest, CorruptSoundFilesAreRefused) {
  std::string truncated = MakeWav(200);
  // A plain PCM WAV header is 44 bytes long, so 30 bytes end inside it.
  truncated.resize(30);
  std::string badFormat = MakeWav(200);
  // The rest of the file stays intact, so the refusal rests on the format field alone.
  badFormat[20] = 0x55;  // an audio format nobody knows
  const std::pair<std::string, std::string> cases[] = {
      {"empty", ""},
      {"text", "this is not a sound"},
      {"truncated", truncated},
      {"badformat", badFormat},
      {"fakeogg", "OggS" + std::string(200, '\x01')},
  };
  for (const auto& [name, bytes] : cases) folder_.Put(name + ".ogg", bytes);
  Start();
  for (const auto& [name, bytes] : cases) {
    EXPECT_EQ(sound_.LoadEffect(name), 0) << name;
    EXPECT_EQ(sound_.LoadLoop(name + ".ogg"), 0) << name;
  }
  // A broken ".ogg" still lets the ".wav" beside it be found.
  folder_.Put("text.wav", MakeWav(100));
  folder_.Put("fine.ogg", "garbage");
  folder_.Put("fine.wav", MakeWav(100));
  EXPECT_NE(sound_.LoadEffect("fine"), 0);
  // The one loaded sound is fine.wav: the refused files left nothing behind in the device.
  EXPECT_EQ(device_.LoadedSoundCount(), 1);
}

TEST_F(SoundSystemTest, SameMusicPositionTwiceDoesNotRestartTheSong) {
  folder_.Put("mus.xm", MakeXm({49, 61, 56, 49}));
  Start();
  ASSERT_TRUE(sound_.LoadMusic("mus.xm"));
  sound_.PlayMusic();
  EXPECT_EQ(sound_.MusicPosition(), 0);
  // PlayMusic already set the position to 0, so this request causes no jump and no "order 0" in
  // the log.
  sound_.SetMusicPosition(0);
  EXPECT_EQ(Count("order 0"), 0);

  sound_.SetMusicPosition(2);
  sound_.SetMusicPosition(2);
  EXPECT_EQ(Count("order 2"), 1);
  EXPECT_EQ(sound_.MusicPosition(), 2);
  int order = -1, row = -1;
  device_.ModulePosition(order, row);
  EXPECT_EQ(order, 2);
  EXPECT_EQ(row, 0);

  // The request is compared with the current position, not with earlier ones: after a move to 1,
  // asking for 2 jumps again.
  sound_.SetMusicPosition(1);
  sound_.SetMusicPosition(2);
  EXPECT_EQ(Count("order 2"), 2);
}

// Each case: the files in the folder and the one that must be loaded ("" = none). The
// names are tried in the order asked, ".it", ".xm", ".s3m", ".mod", stopping at the first
// that loads.
TEST(SoundMusicLookupTest, MusicIsFoundUnderTheOtherModuleExtensions) {
  // The same XM bytes serve under each file name, so a load depends on the content and not on the
  // extension.
  const std::string xm = MakeXm({49, 61});
  const std::vector<std::string> tryOrder = {"mus.mo3", "mus.it", "mus.xm", "mus.s3m", "mus.mod"};
  const std::pair<std::vector<std::pair<std::string, std::string>>, std::string> cases[] = {
      {{{"mus.xm", xm}}, "mus.xm"},
      {{{"mus.mo3", xm}, {"mus.xm", xm}}, "mus.mo3"},
      {{{"mus.mo3", "broken"}, {"mus.it", "broken too"}, {"mus.mod", xm}}, "mus.mod"},
      {{{"mus.mo3", "broken"}}, ""},
      {{}, ""},
  };
  // Each case gets its own folder, device and system, so no log entry or remembered failure
  // carries over.
  for (const auto& [files, loaded] : cases) {
    soundtest::SoundFolder folder;
    platform::headless::HeadlessAudio device;
    SoundSystem sound(device);
    for (const auto& [name, bytes] : files) folder.Put(name, bytes);
    sound.StartSound();
    EXPECT_EQ(sound.LoadMusic("mus.mo3"), !loaded.empty()) << loaded;

    // The device log gives the attempts in order. The slash in the prefix picks entries with an
    // absolute path and leaves out others such as "module volume 100"; substr(7) drops "module "
    // and keeps the path.
    std::vector<std::string> tried;
    for (const std::string& e : device.Log())
      if (e.rfind("module /", 0) == 0) tried.push_back(e.substr(7));
    // The number of attempts expected: the index of the file that loads plus one, or all five
    // names if none does. For mus.xm that is 2 + 1 = 3, for mus.mod 5.
    const size_t stop =
        loaded.empty() ? tryOrder.size()
                       : static_cast<size_t>(std::find(tryOrder.begin(), tryOrder.end(), loaded) -
                                             tryOrder.begin()) +
                             1;
    // Must end the test on a mismatch, since the loop below indexes tried up to stop.
    ASSERT_EQ(tried.size(), stop) << loaded;
    for (size_t i = 0; i < stop; ++i) EXPECT_EQ(tried[i], folder.File(tryOrder[i]));
  }
}

TEST_F(SoundSystemTest, VolumesAreClampedAndEffectsCoverTheLoop) {
  Start();
  sound_.SetMusicVolume(140);
  EXPECT_EQ(sound_.GetMusicVolume(), 100);
  sound_.SetEffectsVolume(-5);
  EXPECT_EQ(sound_.GetEffectsVolume(), 0);
  // One setting goes to the device twice, as the volume of effects and as that of the loop.
  sound_.SetEffectsVolume(35);
  EXPECT_EQ(Count("sound volume 35"), 1);
  EXPECT_EQ(Count("loop volume 35"), 1);
  EXPECT_EQ(Count("module volume 100"), 2);  // once at start, once clamped
}

TEST_F(SoundSystemTest, PreloadLoadsEveryOggSilently) {
  folder_.Put("a.ogg", MakeWav(100));
  folder_.Put("b.ogg", MakeWav(100));
  folder_.Put("c.wav", MakeWav(100));
  folder_.Put("notes.txt", "x");
  Start();
  sound_.SetEffectsVolume(80);
  sound_.PreloadSoundFolder();
  EXPECT_EQ(device_.LoadedSoundCount(), 2);
  EXPECT_EQ(Count("load " + folder_.File("c.wav")), 0);
  EXPECT_EQ(sound_.GetEffectsVolume(), 80);
  const auto& log = device_.Log();
  // Order matters here: effects have to be muted before the first file loads, and the old volume
  // comes back after the last one. The loop volume is sent last, so it closes the log.
  const auto silenced = std::find(log.begin(), log.end(), "sound volume 0");
  const auto loadA = std::find(log.begin(), log.end(), "load " + folder_.File("a.ogg"));
  ASSERT_NE(silenced, log.end());
  EXPECT_LT(silenced, loadA);
  EXPECT_EQ(log.back(), "loop volume 80");
  // Preloaded effects are not decoded again when played.
  sound_.PlaySound("a");
  EXPECT_EQ(Count("load " + folder_.File("a.ogg")), 1);
}

TEST_F(SoundSystemTest, WithoutADeviceEveryCallDoesNothing) {
  folder_.Put("pop.wav", MakeWav(100));
  folder_.Put("mus.xm", MakeXm({49}));
  // Has to come before StartSound, which is where the device is opened.
  device_.SetOpenFails(true);
  sound_.StartSound();
  EXPECT_FALSE(sound_.Enabled());
  EXPECT_EQ(sound_.LoadEffect("pop"), 0);
  sound_.PlaySound("pop");
  sound_.LoopSound("pop.wav");
  EXPECT_FALSE(sound_.LoadMusic("mus.xm"));
  sound_.PlayMusic();
  sound_.SetMusicPosition(3);
  sound_.PauseOutput();
  sound_.ResumeOutput();
  sound_.PreloadSoundFolder();
  sound_.StopSound();
  // Not one of the calls above reached the device, not even the stop.
  EXPECT_TRUE(device_.Log().empty());
  EXPECT_EQ(sound_.MusicPosition(), -1);
  EXPECT_FALSE(sound_.Paused());
  // The volumes are still remembered for when sound works.
  sound_.SetMusicVolume(40);
  EXPECT_EQ(sound_.GetMusicVolume(), 40);
}

TEST_F(SoundSystemTest, StopFreesEverythingAndSoundGoesSilent) {
  folder_.Put("pop.wav", MakeWav(100));
  folder_.Put("mus.xm", MakeXm({49}));
  Start();
  sound_.PlaySound("pop");
  ASSERT_TRUE(sound_.LoadMusic("mus.xm"));
  sound_.StopSound();
  EXPECT_FALSE(sound_.Enabled());
  EXPECT_FALSE(device_.IsOpen());
  EXPECT_EQ(device_.LoadedSoundCount(), 0);
  // Ignored after the stop: the count of 1 below is the play from before it, which the log still
  // holds.
  sound_.PlaySound("pop");
  EXPECT_EQ(Count("play " + folder_.File("pop.wav")), 1);

  // A new start begins with fresh tables.
  Start();
  // Numbering begins at 1 again, so ids obtained before a stop must not be used after a new start.
  // The device dropped its sounds as well, and the count of 1 shows that pop was loaded anew.
  EXPECT_EQ(sound_.LoadEffect("pop"), 1);
  EXPECT_EQ(device_.LoadedSoundCount(), 1);
}

}  // namespace
