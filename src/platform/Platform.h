// The one door to the operating system. Game code reaches windows, clocks, keys and the
// desktop only through the services selected here; nothing else includes SDL or POSIX.
#pragma once
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Keyboard.h"
#include "platform/Window.h"

namespace platform {

enum class Backend { Sdl, Headless };

struct Services {
  Backend backend = Backend::Headless;
  Window* window = nullptr;
  Clock* clock = nullptr;
  Keyboard* keyboard = nullptr;
  Desktop* desktop = nullptr;
};

// Selects a backend for the whole process. The headless one is also the default, so that
// code under test never opens a window by accident.
void UseBackend(Backend backend);
Services& Get();

inline Window& MainWindow() { return *Get().window; }
inline Clock& SystemClock() { return *Get().clock; }
inline Keyboard& KeyboardDevice() { return *Get().keyboard; }
inline Desktop& DesktopServices() { return *Get().desktop; }

}  // namespace platform
