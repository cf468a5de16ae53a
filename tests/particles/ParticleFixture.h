// Shared setup of the particle tests: a started renderer on the recording device with the
// particle manager attached, a temporary effects folder, a fixed random seed, and helpers to
// step the manager and to write effect files.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "framework/Process.h"
#include "framework/Settings.h"
#include "particles/EffectCache.h"
#include "particles/veParticleSystem.h"
#include "platform/headless/RecordingDevice.h"
#include "render/QDraw.h"
#include "framework/Actor.h"
#include "support/TempDir.h"

namespace particletest {

class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartRenderer());
    ASSERT_TRUE(StartParticleSystem());
    ParticleSystem().Reset();
    ClearEffectCache();
    savedFxPath_ = Framework().fxPath;
    Framework().fxPath = fx.Path() + "/";
    Framework().fxLiveReload = false;
    std::srand(1);
  }
  void TearDown() override {
    EndScene();
    DestroyAllActors();
    ReleaseParticleSystem();
    ReleaseRenderer();
    ClearEffectCache();
    Framework().fxPath = savedFxPath_;
    Framework().fxLiveReload = false;
    ResetSettings();
  }

  // Writes an effect file and reads the folder into the cache again.
  void WriteEffect(const std::string& name, const std::string& text) {
    fx.Write(name, text);
    ClearEffectCache();
    LoadEffectCache();
  }
  // One simulation step of exactly the given length.
  static void Step(float seconds) {
    ParticleSystem().Advance(seconds);
    ParticleSystem().FinishStep();
  }
  static platform::headless::RecordingDevice& Recorder() { return platform::headless::Recorder(); }

  testsupport::TempDir fx;

 private:
  std::string savedFxPath_;
};

// An emitter that starts one particle per emission straight to the right at 100 px/s,
// white, with a fixed life and size: its particles are easy to follow.
inline std::string PlainEmitter(const std::string& extra) {
  return "Emitter Texture dot.png PartLifeTime 10 PartRandomness 0 Velocity 100 "
         "VelocityDir 1 0 ScatterAngle 0 0 SpinVariation 0 PartMass 1 1 0 "
         "SizeOverLife 1 4 0 PartColor 1 1 1 1 1 0 " +
         extra + "\n";
}

}  // namespace particletest
