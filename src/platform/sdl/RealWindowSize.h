// The size the window really has on the screen. SDL keeps its own idea of it, which a
// full-screen switch without a window manager leaves wrong (SDL thinks the window grew to
// the desktop's size; the X server kept it as it was).
#pragma once
#include <cstdint>
#include <vector>

struct SDL_Window;

namespace platform::sdl {

// The real size in pixels: on X11 asked of the X server, elsewhere SDL's drawable size.
// False when nothing could be learnt (sizes untouched).
bool RealWindowSize(SDL_Window* window, int& width, int& height);

// The window's pixels as the X server holds them, 0xFFRRGGBB, top row first, when the
// window is exactly width x height (false otherwise, and off X11).
bool ReadWindowPixels(SDL_Window* window, int width, int height, std::vector<uint32_t>& argb);

// Events after which the window's size may differ (size, expose, show, mode switch): noted
// by the window, counted so that the frame asks for the real size again.
void NoteWindowSizeEvent();
unsigned WindowSizeEvents();

}  // namespace platform::sdl
