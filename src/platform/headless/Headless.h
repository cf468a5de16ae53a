// The headless backend: no window, no display, no audio device. Time is virtual and only
// moves when the program waits (or a test advances it); input is injected as messages.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace platform::headless {

class VirtualClock : public Clock {
 public:
  uint32_t Milliseconds() override { return now_; }
  void Sleep(uint32_t ms) override { now_ += ms; }
  void Set(uint32_t ms) { now_ = ms; }
  void Advance(uint32_t ms) { now_ += ms; }

 private:
  uint32_t now_ = 1;
};

class HeadlessWindow : public Window {
 public:
  explicit HeadlessWindow(VirtualClock& clock) : clock_(clock) {}
  bool Create(const WindowParams& params) override;
  bool Exists() const override { return exists_; }
  void Destroy() override { exists_ = false; }
  bool HasMessage() override;
  bool TakeMessage(WindowMessage& out) override;
  void PostMessage(const WindowMessage& message) override { queue_.push_back(message); }
  // Waiting moves the virtual clock forward to the timeout or the next scheduled message.
  void WaitMessage(int timeoutMs) override;
  bool SetFullscreen(bool on) override;
  bool IsFullscreen() const override { return fullscreen_; }
  void Minimise() override;
  void Raise() override { raised_++; }
  void SetTitle(const std::string& caption) override { params_.caption = caption; }
  void ShowSystemCursor(bool show) override { systemCursorShown_ = show; }

  // Test and script seams.
  void Schedule(uint32_t atMs, const WindowMessage& message);
  void SetCreateFails(bool fails) { createFails_ = fails; }
  void SetFullscreenFails(bool fails) { fullscreenFails_ = fails; }
  const WindowParams& Params() const { return params_; }
  bool SystemCursorShown() const { return systemCursorShown_; }
  int RaiseCount() const { return raised_; }
  void Reset();

 private:
  struct Timed {
    uint32_t at;
    WindowMessage message;
  };
  void ReleaseDue();

  VirtualClock& clock_;
  WindowParams params_;
  bool exists_ = false;
  bool createFails_ = false;
  bool fullscreen_ = false;
  bool fullscreenFails_ = false;
  bool systemCursorShown_ = true;
  int raised_ = 0;
  std::deque<WindowMessage> queue_;
  std::vector<Timed> scheduled_;  // kept in time order, stable for equal times
};

class HeadlessKeyboard : public Keyboard {
 public:
  bool Open() override { return !openFails_; }
  void Close() override {}
  bool ReadState(uint8_t state[256]) override;
  void SetKey(int scanCode, bool down);
  void SetOpenFails(bool fails) { openFails_ = fails; }
  void SetReadFails(bool fails) { readFails_ = fails; }

 private:
  uint8_t keys_[256] = {};
  bool openFails_ = false;
  bool readFails_ = false;
};

class HeadlessDesktop : public Desktop {
 public:
  void MessageBox(const std::string& title, const std::string& text) override;
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> boxes;   // "title: text" of every box shown
  std::vector<std::string> opened;  // every address asked to open
  bool quiet = false;               // tests set this to keep standard error clean
};

// The process-wide headless services (valid whichever backend is selected).
VirtualClock& Clock();
HeadlessWindow& Window();
HeadlessKeyboard& Keyboard();
HeadlessDesktop& Desktop();

}  // namespace platform::headless
