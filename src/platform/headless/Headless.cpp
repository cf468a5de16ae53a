// The headless backend's window, keyboard and desktop.
#include "platform/headless/Headless.h"

#include <algorithm>
#include <cstdio>

namespace platform::headless {

// Simulates a window, keyboard and desktop in memory, with time taken from a virtual clock.
// Messages enter queue_ at once through PostMessage, or wait in scheduled_ until the clock reaches
// their time. The calls that look at, take or wait for messages first move due ones across with
// ReleaseDue, and WaitMessage advances the clock instead of blocking. Flags set from outside make
// creation, full screen or key reads fail on demand.
bool HeadlessWindow::Create(const WindowParams& params) {
  if (createFails_) return false;
  params_ = params;
  exists_ = true;
  fullscreen_ = false;
  if (params.fullscreen) SetFullscreen(true);
  return true;
}

void HeadlessWindow::ReleaseDue() {
  const uint32_t now = clock_.Milliseconds();
  // The signed difference keeps the order right when the 32-bit clock wraps: at 5 with now
  // 0xFFFFFFFE gives 7, still in the future. A message due exactly now gives 0 and is released.
  auto due = std::find_if(scheduled_.begin(), scheduled_.end(),
                          [now](const Timed& t) { return static_cast<int32_t>(t.at - now) > 0; });
  for (auto it = scheduled_.begin(); it != due; ++it) queue_.push_back(it->message);
  scheduled_.erase(scheduled_.begin(), due);
}

bool HeadlessWindow::HasMessage() {
  ReleaseDue();
  return !queue_.empty();
}

bool HeadlessWindow::TakeMessage(WindowMessage& out) {
  ReleaseDue();
  if (queue_.empty()) return false;
  out = queue_.front();
  queue_.pop_front();
  return true;
}

void HeadlessWindow::WaitMessage(int timeoutMs) {
  if (HasMessage()) return;
  const uint32_t now = clock_.Milliseconds();
  // The clock goes to the earlier of timeout and next message. From 100 with a timeout of 50, a
  // message at 120 wakes at 120, while one at 200 leaves the wake at 150.
  uint32_t wake = now + static_cast<uint32_t>(std::max(timeoutMs, 0));
  if (!scheduled_.empty() && (timeoutMs < 0 || static_cast<int32_t>(scheduled_.front().at - wake) < 0))
    wake = scheduled_.front().at;
  // An endless wait with nothing scheduled returns with the clock unchanged, since only this
  // thread's own calls could add a message.
  if (timeoutMs < 0 && scheduled_.empty()) return;  // nothing would ever come
  if (static_cast<int32_t>(wake - now) > 0) clock_.Set(wake);
  ReleaseDue();
}

bool HeadlessWindow::SetFullscreen(bool on) {
  if (on && fullscreenFails_) return false;
  fullscreen_ = on;
  return true;
}

void HeadlessWindow::Minimise() {
  // No minimised state is stored; the program learns of it from the message, whose wparam is
  // 0x10000 (inactive, minimised).
  PostMessage({WM_ACTIVATE, MakeActivateParam(false, true), 0});
}

void HeadlessWindow::Schedule(uint32_t atMs, const WindowMessage& message) {
  // upper_bound inserts after entries of the same time, so messages scheduled for one moment
  // arrive in the order they were added.
  auto pos = std::upper_bound(scheduled_.begin(), scheduled_.end(), atMs,
                              [](uint32_t at, const Timed& t) { return static_cast<int32_t>(at - t.at) < 0; });
  scheduled_.insert(pos, Timed{atMs, message});
}

void HeadlessWindow::Reset() {
  params_ = WindowParams{};
  exists_ = createFails_ = fullscreen_ = fullscreenFails_ = false;
  systemCursorShown_ = true;
  raised_ = 0;
  queue_.clear();
  scheduled_.clear();
}

bool HeadlessKeyboard::ReadState(uint8_t state[256]) {
  if (readFails_) return false;
  std::copy(std::begin(keys_), std::end(keys_), state);
  return true;
}

void HeadlessKeyboard::SetKey(int scanCode, bool down) {
  if (scanCode >= 0 && scanCode < 256) keys_[scanCode] = down ? 0x80 : 0;
}

void HeadlessDesktop::MessageBox(const std::string& title, const std::string& text) {
  boxes.push_back(title + ": " + text);
  if (!quiet) std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

VirtualClock& Clock() {
  static VirtualClock clock;
  return clock;
}
HeadlessWindow& Window() {
  // Calling Clock() here finishes the clock before the window that refers to it, so the clock is
  // also destroyed after the window.
  static HeadlessWindow window(Clock());
  return window;
}
HeadlessKeyboard& Keyboard() {
  static HeadlessKeyboard keyboard;
  return keyboard;
}
HeadlessDesktop& Desktop() {
  static HeadlessDesktop desktop;
  return desktop;
}

}  // namespace platform::headless
