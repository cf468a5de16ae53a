// The SDL2 window: an OpenGL-capable window of a whole multiple of 800 x 600 and the
// message queue fed from SDL's events.
#pragma once
#include <deque>

#include "platform/Window.h"
#include "platform/sdl/SdlEvents.h"

struct SDL_Window;

namespace platform::sdl {

// Desktop class and app id, and the name mixers show.
constexpr const char* kAppId = "org.kestrune.Vellomir";
constexpr const char* kAppName = "Vellomir - Book One";

// SDL's drivers that show a window to a person: X11 and Wayland. The others (offscreen,
// dummy, ...) count only when the user chose them.
bool IsRealDisplayDriver(const std::string& driver, bool userChoseDriver);

class SdlWindow : public Window {
 public:
  SdlWindow() = default;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow() override;

  bool Create(const WindowParams& params) override;
  bool CanOpenDisplay(std::string& reason) override;
  bool Exists() const override { return window_ != nullptr; }
  void Destroy() override;
  bool HasMessage() override;
  bool TakeMessage(WindowMessage& out) override;
  void PostMessage(const WindowMessage& message) override { queue_.push_back(message); }
  void WaitMessage(int timeoutMs) override;
  bool SetFullscreen(bool on) override;
  bool IsFullscreen() const override { return fullscreen_; }
  void Minimise() override;
  void Raise() override;
  void SetTitle(const std::string& caption) override;
  void ShowSystemCursor(bool show) override;
  bool DisplayLost() const override;

  SDL_Window* Native() const { return window_; }

 private:
  bool StartVideo();
  void StopVideo();
  void Handle(const SDL_Event& event);
  void Pump();
  void UpdateSize();

  SDL_Window* window_ = nullptr;
  bool videoUp_ = false;
  bool fullscreen_ = false;
  bool cursorShown_ = true;  // applied again to every new window
  bool closedForLoss_ = false;  // the WM_CLOSE of a lost display connection was queued
  EventTranslator translator_;
  std::deque<WindowMessage> queue_;
};

}  // namespace platform::sdl
