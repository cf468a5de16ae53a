// Puts every process-wide piece of the framework back to its start state around a test.
#pragma once
#include <gtest/gtest.h>

#include "framework/HitRegions.h"
#include "framework/InputEvents.h"
#include "framework/InputHook.h"
#include "framework/Keyboard.h"
#include "framework/Process.h"
#include "framework/Settings.h"
#include "platform/headless/Headless.h"
#include "framework/Actor.h"

// The reset before a test covers state left by tests outside this fixture, the one after it drops
// objects the test made.
class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAll(); }
  void TearDown() override { ResetAll(); }
  // Also called in the middle of a test to separate several runs.
  static void ResetAll() {
    // Actors go first, so their destructors still find the rest unreset.
    DestroyAllActors();
    ResetProcess();
    ClearRegions();
    ClearInputEvents();
    ResetKeyboardRouting();
    ResetInputHook();
    ResetSettings();
    platform::headless::Window().Reset();
    platform::headless::Keyboard().SetOpenFails(false);
    platform::headless::Desktop().boxes.clear();
    platform::headless::Desktop().opened.clear();
    platform::headless::Clock().Set(1000);
  }
};
