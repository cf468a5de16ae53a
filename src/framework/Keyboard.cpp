// Keyboard routing and device state.
#include "framework/Keyboard.h"

#include <algorithm>
#include <stdexcept>

#include "framework/PhaseList.h"
#include "platform/Platform.h"
#include "framework/Actor.h"

namespace {
Actor* g_handler = nullptr;
Actor* g_focus = nullptr;
uint8_t g_keys[256] = {};
bool g_deviceOpen = false;
constexpr int32_t kDevicePriority = 0x8000;
}  // namespace

void SetKeyboardHandler(Actor* handler) {
  // Any handler already set makes this throw, even the same one, so it must be released first.
  if (g_handler) throw std::out_of_range("Only one keyboard handler allowed");
  g_handler = handler;
}

void ReleaseKeyboardHandler(Actor* handler) {
  // A caller that is not the current handler changes nothing here, whereas a wrong focus release
  // throws.
  if (g_handler == handler) g_handler = nullptr;
}

Actor* KeyboardHandler() { return g_handler; }

// Replaces the current holder without telling it; that one's later release would throw.
void TakeKeyboardFocus(Actor* box) { g_focus = box; }

void ReleaseKeyboardFocus(Actor* box) {
  if (g_focus != box) throw std::out_of_range("Wrong release of keyboard focus!");
  g_focus = nullptr;
}

Actor* KeyboardFocus() { return g_focus; }

void RouteKey(int32_t key) {
  // The focused actor hears the key first. A non-zero result ends the routing; zero passes the key
  // on to the handler.
  if (g_focus && g_focus->OnKey(key) != 0) return;
  if (g_handler) g_handler->OnKey(key);
}

void RegisterKeyboardDevice() {
  AddPhaseCallback(PhaseListId::PostWindow, kDevicePriority, KeyboardDeviceStart);
  AddPhaseCallback(PhaseListId::Frame, kDevicePriority, KeyboardDevicePoll);
  AddPhaseCallback(PhaseListId::Shutdown, kDevicePriority, KeyboardDeviceRelease);
}

int KeyboardDeviceStart() {
  g_deviceOpen = platform::KeyboardDevice().Open();
  return g_deviceOpen ? 1 : 0;
}

// A device that cannot be read counts as no key down.
int KeyboardDevicePoll() {
  // The open flag is tested first, so a closed device is not read.
  if (!g_deviceOpen || !platform::KeyboardDevice().ReadState(g_keys)) std::fill(std::begin(g_keys), std::end(g_keys), 0);
  return 1;
}

int KeyboardDeviceRelease() {
  if (g_deviceOpen) platform::KeyboardDevice().Close();
  g_deviceOpen = false;
  return 1;
}

// The range check comes first and keeps the index inside g_keys.
bool IsKeyDown(int scanCode) { return scanCode >= 0 && scanCode < 256 && g_keys[scanCode] != 0; }

// Clears the focus directly, so it cannot throw, and leaves the device open or closed as it was.
void ResetKeyboardRouting() {
  g_handler = nullptr;
  g_focus = nullptr;
  std::fill(std::begin(g_keys), std::end(g_keys), 0);
}
