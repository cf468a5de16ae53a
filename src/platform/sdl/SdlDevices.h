// The SDL backend's clock, keyboard state and desktop services.
#pragma once
#include <chrono>
#include <string>

#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Keyboard.h"

namespace platform::sdl {

// Whole milliseconds of the monotonic clock since its first use. Unlike SDL's tick count,
// the moment each reading begins is known (see MomentReadingAdvances), so a wait can end
// inside the millisecond it aims at.
class SdlClock : public Clock {
 public:
  uint32_t Milliseconds() override;
  void Sleep(uint32_t ms) override;
};

// The moment at which SdlClock's reading will be ms more than it is now.
std::chrono::steady_clock::time_point MomentReadingAdvances(uint32_t ms);

// SDL's key state (kept current by the window's event pump) by set-1 scan code.
class SdlKeyboard : public Keyboard {
 public:
  // Fails while SDL's video (and with it the keyboard) is not running.
  bool Open() override;
  void Close() override { open_ = false; }
  // Not open, or SDL's video gone: all keys up and false.
  bool ReadState(uint8_t state[256]) override;

 private:
  bool open_ = false;
};

class SdlDesktop : public Desktop {
 public:
  void MessageBox(const std::string& title, const std::string& text) override;
  // Opens web addresses only (see IsWebAddress); anything else is ignored.
  void OpenUrl(const std::string& url) override;
};

// True for an http or https address with something after the scheme and no white space or
// control characters. The address comes from a setting file; handing the desktop's opener
// any other scheme or a local path could make it run or open a local file.
bool IsWebAddress(const std::string& url);

}  // namespace platform::sdl
