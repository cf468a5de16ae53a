// The size the window really has on the screen. SDL keeps its own idea of it, which a
// full-screen switch without a window manager leaves wrong (SDL thinks the window grew to
// the desktop's size; the X server kept it as it was).
#pragma once

struct SDL_Window;

namespace platform::sdl {

// The real size in pixels: on X11 asked of the X server, elsewhere SDL's drawable size.
// False when nothing could be learnt (sizes untouched).
bool RealWindowSize(SDL_Window* window, int& width, int& height);

}  // namespace platform::sdl
