// The main window and its message queue: what the framework needs of a desktop window.
#pragma once
#include <string>

#include "platform/WindowMessage.h"

namespace platform {

struct WindowParams {
  std::string className;  // also the desktop app id
  std::string caption;
  int width = 800;        // logical client size
  int height = 600;
  bool fullscreen = false;
};

class Window {
 public:
  virtual ~Window() = default;
  // Creates and shows the window. False when no window can be made.
  virtual bool Create(const WindowParams& params) = 0;
  // Whether a window can be shown on a real display; else a reason. Asked before anything
  // else of the start, so a start without a display leaves nothing behind.
  virtual bool CanOpenDisplay(std::string& reason) {
    (void)reason;
    return true;
  }
  virtual bool Exists() const = 0;
  // Destroys the window; the framework sends WM_DESTROY to its procedure itself.
  virtual void Destroy() = 0;
  // Message queue. HasMessage looks without removing; TakeMessage removes the oldest.
  virtual bool HasMessage() = 0;
  virtual bool TakeMessage(WindowMessage& out) = 0;
  virtual void PostMessage(const WindowMessage& message) = 0;
  // Blocks until a message waits or the system clock's reading has advanced by timeoutMs
  // (a negative timeout waits forever).
  virtual void WaitMessage(int timeoutMs) = 0;
  // Desktop full screen (no mode change). False when the switch failed.
  virtual bool SetFullscreen(bool on) = 0;
  virtual bool IsFullscreen() const = 0;
  virtual void Minimise() = 0;
  // Restores and raises the window (a second start asks for this).
  virtual void Raise() = 0;
  virtual void SetTitle(const std::string& caption) = 0;
  virtual void ShowSystemCursor(bool show) = 0;
  // The connection to the display broke (its server went away): the window then closes
  // itself with one WM_CLOSE, and the program should end as unsuccessful.
  virtual bool DisplayLost() const { return false; }
};

}  // namespace platform
