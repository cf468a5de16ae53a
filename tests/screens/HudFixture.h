// Shared setup of the head-up display and screen-flow tests: the scene fixture's renderer
// and temporary pictures folder, a clean framework, configuration and sound around each
// test, a tick as the main loop runs it, silent sound fixtures, and a listener. Actors under
// test are made with new: the registry deletes them.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "framework/InputHook.h"
#include "framework/Keyboard.h"
#include "framework/Process.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessAudio.h"
#include "scene/SceneFixture.h"
#include "overlays/Spoilers.h"
#include "sound/Sound.h"

namespace hudtest {

// Records (child id, v1, v2, v3) of every notification.
class Listener : public Actor {
 public:
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override {
    heard.push_back({childId, v1, v2, v3});
    return 1;
  }
  std::vector<std::array<int32_t, 4>> heard;
};

// A mono 16-bit WAV of silence, ms long.
inline std::string SilentWav(int ms) {
  const uint32_t samples = static_cast<uint32_t>(22050 * ms / 1000);
  std::string s = "RIFF";
  scenetest::Put32(s, 36 + samples * 2);
  s += "WAVEfmt ";
  scenetest::Put32(s, 16);
  scenetest::Put16(s, 1);
  scenetest::Put16(s, 1);
  scenetest::Put32(s, 22050);
  scenetest::Put32(s, 44100);
  scenetest::Put16(s, 2);
  scenetest::Put16(s, 16);
  s += "data";
  scenetest::Put32(s, samples * 2);
  s.append(samples * 2, '\0');
  return s;
}

class HudTest : public scenetest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    ResetWorld();
  }
  void TearDown() override {
    ResetWorld();
    SceneTest::TearDown();
  }
  void ResetWorld() {
    DestroyAllActors();
    StopSound();
    platform::headless::Audio().Reset();
    DestroyConfig();
    ResetKeyboardRouting();
    ResetInputHook();
    ResetSettings();
    BonusPlusTextSpoiler::ResetSharedOffset();
    Framework().tickCount = 0;
    Framework().ambientBeat = true;
    Framework().appActive = true;
    Framework().idle = false;
    Framework().quitRequested = false;
  }

  // One logic tick as the frame runs it, then the input of that frame.
  static void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      MergeNewborn();
      Framework().tickCount += 1;
      UpdatePass();
      MergeNewborn();
      Sweep();
      DeliverInputEvents();
    }
  }
  static int LiveActors() {
    MergeNewborn();
    Sweep();
    return CountActors();
  }

  // A settings file whose sound folder holds a silent sample for each name.
  void StartSounds(const std::vector<std::string>& names) {
    for (const std::string& name : names) dir.Write("snd/" + name + ".wav", SilentWav(50));
    dir.Write("vm_game.ini", "[Sound]\npath=" + dir.Path() + "/snd\n");
    SetSettingsFile(dir.File("vm_game.ini"), false);
    StartSound();
    ASSERT_TRUE(GameSound().Enabled());
  }
  int Plays(const std::string& name) const {
    return platform::headless::Audio().Count("play " + dir.Path() + "/snd/" + name + ".wav");
  }

  // A picture of the given size in the temporary pictures folder.
  void Picture(const std::string& name, int w, int h) { WriteTga(name, w, h); }

  // Every sprite of the chain that shows the given picture.
  static std::vector<PckSprite*> SpritesShowing(PckResource* picture) {
    std::vector<PckSprite*> out;
    for (Sprite* s = ChainBottom(); s; s = s->Upper()) {
      auto* p = dynamic_cast<PckSprite*>(s);
      if (p && p->GetPicture() == picture) out.push_back(p);
    }
    return out;
  }
};

}  // namespace hudtest
