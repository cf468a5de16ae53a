// The widget tests' shared setup.
#include "support/LogicTick.h"
#include "UiFixture.h"

namespace uitest {

namespace {
// Builds a silent WAV in memory and drives the widgets by passing window messages to InputHook,
// then calling DeliverInputEvents before each helper returns. SetUp and TearDown clear the same
// global state, so neither a test's leftovers nor an earlier test's reach the next one.
// StartButtonSounds fills soundDir_, which Plays dereferences and TearDown checks, so Plays needs
// that call first.
void Put(std::string& s, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
}  // namespace

std::string SilentWav(int ms) {
  const uint32_t rate = 22050;
  // Dividing before doubling keeps whole 16-bit samples: 100 ms gives 2205 samples, 4410 bytes.
  const uint32_t dataBytes = rate * static_cast<uint32_t>(ms) / 1000 * 2;
  std::string s = "RIFF";
  // The RIFF size leaves out its own first 8 bytes, hence 36 and not the full 44-byte header.
  Put(s, 36 + dataBytes, 4);
  s += "WAVEfmt ";
  Put(s, 16, 4);
  Put(s, 1, 2);  // PCM
  Put(s, 1, 2);  // mono
  Put(s, rate, 4);
  Put(s, rate * 2, 4);
  Put(s, 2, 2);
  Put(s, 16, 2);
  s += "data";
  Put(s, dataBytes, 4);
  s.append(dataBytes, '\0');
  return s;
}

void UiTest::SetUp() {
  DestroyAllActors();
  ClearRegions();
  ClearInputEvents();
  ResetKeyboardRouting();
  ResetInputHook();
  SetInputMode(kInputMouse | kInputKeyboard);
  platform::headless::Desktop().boxes.clear();
  // Created after the sweep of actors, which would otherwise take the new owner too.
  owner = new Owner();
}

void UiTest::TearDown() {
  DestroyAllActors();
  ClearRegions();
  ClearInputEvents();
  ResetKeyboardRouting();
  ResetInputHook();
  // Set only by StartButtonSounds, so tests without sound leave the settings alone.
  if (soundDir_) {
    StopSound();
    platform::headless::Audio().Reset();
    ResetSettings();
  }
}

void UiTest::Tick(int n) {
  for (int i = 0; i < n; ++i) {
    testsupport::LogicTick();
    DeliverInputEvents();
  }
}

void UiTest::Send(uint32_t msg, uintptr_t wparam, intptr_t lparam) {
  intptr_t result = 0;
  InputHook({msg, wparam, lparam}, result);
  Deliver();
}

void UiTest::MoveTo(int32_t x, int32_t y) {
  Send(platform::WM_MOUSEMOVE, leftHeld_ ? platform::MK_LBUTTON : 0,
       platform::MakePointParam(x, y));
}

void UiTest::Down() {
  leftHeld_ = true;
  Send(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, 0);
}

void UiTest::Up() {
  leftHeld_ = false;
  Send(platform::WM_LBUTTONUP, 0, 0);
}

void UiTest::KeyDown(int vk) {
  intptr_t result = 0;
  InputHook({platform::WM_KEYDOWN, static_cast<uintptr_t>(vk), 0}, result);
  // Press and release are both queued before the single delivery.
  InputHook({platform::WM_KEYUP, static_cast<uintptr_t>(vk), 0}, result);
  DeliverInputEvents();
}

void UiTest::Char(int c) {
  intptr_t result = 0;
  InputHook({platform::WM_CHAR, static_cast<uintptr_t>(c), 0}, result);
  DeliverInputEvents();
}

void UiTest::StartButtonSounds() {
  soundDir_ = std::make_unique<testsupport::TempDir>();
  soundDir_->Write("snd/button_point.wav", SilentWav(100));
  soundDir_->Write("snd/button_click.wav", SilentWav(100));
  soundDir_->Write("vm_game.ini", "[Sound]\npath=" + soundDir_->Path() + "/snd\n");
  SetSettingsFile(soundDir_->File("vm_game.ini"), false);
  platform::headless::Audio().Reset();
  StartSound();
  // A failed ASSERT leaves only this helper; the calling test runs on.
  ASSERT_TRUE(GameSound().Enabled());
}

int UiTest::Plays(const std::string& name) const {
  return platform::headless::Audio().Count("play " + soundDir_->Path() + "/snd/" + name + ".wav");
}

}  // namespace uitest
