// Shared setup of the widget tests: pictures and a font made of frames, the mouse and the
// keyboard driven through the input hook, ticks run as the main loop runs them, an owner
// that records notifications, and a sound folder with the two button sounds.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/HitRegions.h"
#include "framework/InputEvents.h"
#include "framework/InputHook.h"
#include "framework/Keyboard.h"
#include "framework/Settings.h"
#include "platform/WindowMessage.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessAudio.h"
#include "framework/Actor.h"
#include "scene/PckResource.h"
#include "sound/Sound.h"
#include "support/TempDir.h"

namespace uitest {

// An owner that records (child id, v1, v2, v3) of every notification.
class Owner : public Actor {
 public:
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override {
    heard.push_back({childId, v1, v2, v3});
    return 1;
  }
  std::vector<std::array<int32_t, 4>> heard;
};

// A picture of n frames of w x h in one row.
inline std::unique_ptr<PckResource> Frames(int32_t n, int32_t w, int32_t h) {
  auto p = std::make_unique<PckResource>();
  for (int32_t i = 0; i < n; ++i) p->AddFrame(i * w, 0, w, h);
  return p;
}

// 16-bit mono PCM WAV of silence.
std::string SilentWav(int ms);

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // One logic tick as the frame runs it, then the input delivery.
  static void Tick(int n = 1);
  // Mouse messages through the input hook; every call delivers the posted events.
  void MoveTo(int32_t x, int32_t y);
  void Down();
  void Up();
  void Click(int32_t x, int32_t y) {
    MoveTo(x, y);
    Down();
    Up();
  }
  // A pressed key (virtual key), a character, and both for keys that make one.
  static void KeyDown(int vk);
  static void Char(int c);

  // Starts the sound system on a folder holding "button_point" and "button_click".
  void StartButtonSounds();
  int Plays(const std::string& name) const;

  // Created afresh for every test; the registry deletes it.
  Owner* owner = nullptr;
  // 256 glyphs of 8 x 16; glyph 124 is the edit box's cursor.
  std::unique_ptr<PckResource> font = Frames(256, 8, 16);
  std::vector<std::string> boxes() const { return platform::headless::Desktop().boxes; }

 private:
  void Send(uint32_t msg, uintptr_t wparam, intptr_t lparam);
  static void Deliver() { DeliverInputEvents(); }

  bool leftHeld_ = false;
  std::unique_ptr<testsupport::TempDir> soundDir_;
};

}  // namespace uitest
