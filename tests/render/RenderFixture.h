// Shared setup of the renderer tests: a started renderer on the recording device, a clean
// headless window and desktop, and helpers to read what was drawn.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Settings.h"
#include "platform/headless/Headless.h"
#include "platform/headless/RecordingDevice.h"
#include "render/CTextureBank.h"
#include "render/QDraw.h"

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Window().Reset();
    platform::headless::Desktop().boxes.clear();
    Recorder().SetOpenFails(platform::DeviceError::None);
    Recorder().SetTextureCreationFails(false);
    ASSERT_TRUE(StartRenderer());
  }
  void TearDown() override {
    SetParticleRenderer(nullptr);
    EndScene();
    ReleaseRenderer();
    ResetSettings();
  }
  static platform::headless::RecordingDevice& Recorder() { return platform::headless::Recorder(); }
  static std::vector<platform::headless::RecordedDraw> Draws() { return Recorder().Draws(); }
  static const std::vector<std::string>& Boxes() { return platform::headless::Desktop().boxes; }
};
