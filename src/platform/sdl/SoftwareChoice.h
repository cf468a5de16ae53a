// Deciding, before any GL library is loaded, whether the screen is drawn by the software
// device: asked for, or OpenGL would be a software rasteriser anyway.
#pragma once
#include <string>

namespace platform::sdl {

// Whether the X display offers direct rendering to GL (the DRI3 or DRI2 extension). A
// display without it (a virtual X server, VNC, X forwarded over the network) gets GL only
// through Mesa's software rasteriser. Unknown when no X display could be opened.
enum class DirectRendering { Yes, No, Unknown };
DirectRendering XDirectRendering();

// Why the software device should draw on SDL's video driver ("" for OpenGL), from the
// renderer asked for, the environment and, on X11, the display. Wayland keeps OpenGL unless
// the environment says it is drawn in software.
std::string WhySoftwareDevice(const std::string& videoDriver);

}  // namespace platform::sdl
