// SSC_Sound loads its sample when it is built and only plays it when the slide show reaches
// it; a missing sample stays silent.
#include <cstdint>
#include <string>

#include "AnimFixture.h"
#include "anim/InstantCommands.h"
#include "anim/LookCommands.h"
#include "anim/SlideShow.h"
#include "framework/Settings.h"
#include "platform/headless/HeadlessAudio.h"
#include "sound/Sound.h"
#include "support/TempDir.h"

using animtest::AnimTest;

namespace {

// Appends the low bytes of v, least significant first, as RIFF fields need: 8000 in four bytes
// becomes 40 1F 00 00.
void Put(std::string& s, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A quarter second of silence, 8-bit mono at 8000 Hz.
std::string SilentWav() {
  const uint32_t samples = 2000;
  std::string s = "RIFF";
  // The RIFF size counts all that follows this field: 8 bytes of "WAVEfmt ", 4 of chunk size, 16
  // of format and 8 of data header make 36, plus 2000 samples gives 2036.
  Put(s, 36 + samples, 4);
  s += "WAVEfmt ";
  Put(s, 16, 4);
  Put(s, 1, 2);
  Put(s, 1, 2);
  Put(s, 8000, 4);
  Put(s, 8000, 4);
  Put(s, 1, 2);
  Put(s, 8, 2);
  s += "data";
  Put(s, samples, 4);
  // 8-bit WAV samples are unsigned, so silence is the midpoint 0x80 and not 0.
  s.append(samples, static_cast<char>(0x80));
  return s;
}

}  // namespace

TEST_F(AnimTest, SoundIsLoadedWhenBuiltAndPlayedWhenReached) {
  testsupport::TempDir dir;
  dir.Write("snd/pop.wav", SilentWav());
  dir.Write("vm_game.ini", "[Sound]\npath=" + dir.Path() + "/snd\n");
  SetSettingsFile(dir.File("vm_game.ini"), false);
  platform::headless::Audio().Reset();
  StartSound();
  const std::string path = dir.Path() + "/snd/pop.wav";

  auto* show = new SlideShow();
  auto* wait = new SSC_Wait(2);
  auto* pop = new SSC_Sound("pop");
  auto* missing = new SSC_Sound("nothing_here");
  // Checked before any AddCommand, so the load can only come from the constructor.
  EXPECT_GE(platform::headless::Audio().Count("load " + path), 1);
  EXPECT_EQ(platform::headless::Audio().Count("play " + path), 0);
  show->AddCommand(wait);
  show->AddCommand(pop);
  show->AddCommand(missing);
  Tick();
  EXPECT_EQ(platform::headless::Audio().Count("play " + path), 0);
  // The second tick ends the wait, and both sounds run in that same pass. The show being idle
  // afterwards proves that the missing sample does not hold up the queue.
  Tick();
  EXPECT_EQ(platform::headless::Audio().Count("play " + path), 1);
  EXPECT_TRUE(show->IsIdle());

  StopSound();
  platform::headless::Audio().Reset();
  ResetSettings();
}
