// Clock, keyboard and desktop over SDL.
#include "platform/sdl/SdlDevices.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlKeys.h"

namespace platform::sdl {

namespace {
using std::chrono::steady_clock;

steady_clock::time_point ClockOrigin() {
  // Set once, by whichever caller comes first, so Milliseconds and MomentReadingAdvances count
  // from the same zero.
  static const steady_clock::time_point origin = steady_clock::now();
  return origin;
}

std::chrono::milliseconds WholeMillisecondsSinceOrigin(steady_clock::time_point t) {
  // The cast drops the fraction: 12.9 ms reads as 12.
  return std::chrono::duration_cast<std::chrono::milliseconds>(t - ClockOrigin());
}
}  // namespace

uint32_t SdlClock::Milliseconds() {
  // The reading wraps to 0 after 2^32 ms, about 49.7 days, so intervals need unsigned subtraction.
  return static_cast<uint32_t>(WholeMillisecondsSinceOrigin(steady_clock::now()).count());
}

steady_clock::time_point MomentReadingAdvances(uint32_t ms) {
  const steady_clock::time_point origin = ClockOrigin();
  // Counts from the start of the current millisecond, not from now: at 12.7 ms with ms = 3 the
  // result is origin + 15 ms, 2.3 ms away.
  return origin + WholeMillisecondsSinceOrigin(steady_clock::now()) + std::chrono::milliseconds(ms);
}

void SdlClock::Sleep(uint32_t ms) { SDL_Delay(ms); }

bool SdlKeyboard::Open() {
  // Only asks whether video runs and does not start it, so the window must be created first.
  open_ = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  return open_;
}

bool SdlKeyboard::ReadState(uint8_t state[256]) {
  // Video can stop after Open, so it is checked again on each read.
  if (!open_ || SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    FillKeyState(nullptr, 0, state);
    return false;
  }
  int count = 0;
  const uint8_t* keys = SDL_GetKeyboardState(&count);
  FillKeyState(keys, count, state);
  return true;
}

void SdlDesktop::MessageBox(const std::string& title, const std::string& text) {
  const int shown =
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), NativeWindow());
  // If the box could not be shown, the text still reaches stderr.
  if (shown != 0) std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

void SdlDesktop::OpenUrl(const std::string& url) {
  if (IsWebAddress(url)) SDL_OpenURL(url.c_str());
}

bool IsWebAddress(const std::string& url) {
  std::string lower(url.substr(0, 8));
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  size_t schemeLength = 0;
  if (lower.rfind("http://", 0) == 0) schemeLength = 7;
  else if (lower.rfind("https://", 0) == 0) schemeLength = 8;
  else return false;
  if (url.size() <= schemeLength) return false;
  // As unsigned char, bytes from 0x80 up stay positive; as negative values they would count as
  // control characters.
  return std::none_of(url.begin(), url.end(),
                      [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

}  // namespace platform::sdl
