// The SDL2 backend: the real window with its OpenGL context, keyboard and desktop.
#pragma once
#include "platform/Platform.h"

struct SDL_Window;

namespace platform::sdl {

// The SDL services (created on first use; SDL itself starts when the window is created).
Services GetServices();
// The SDL window once created, for the OpenGL device; null before.
SDL_Window* NativeWindow();

}  // namespace platform::sdl
