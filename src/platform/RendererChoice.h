// Which graphics device draws on screen: OpenGL, or the software device that composes the
// frame in memory and shows it on the window's own pixels. Where OpenGL would itself be a
// software rasteriser (no GPU driver: virtual machines, remote desktops, virtual X servers)
// the software device does the same work for a fraction of the time and memory.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class RendererChoice { Auto, OpenGl, Software };

// "auto", "opengl" or "software" (any case); nothing for other text.
std::optional<RendererChoice> ParseRendererChoice(std::string_view text);
const char* RendererChoiceName(RendererChoice choice);

// What the player asked for (the setting or the command line); set before the window.
void RequestRenderer(RendererChoice choice);
RendererChoice RequestedRenderer();

// Why the environment says OpenGL would be drawn in software ("" when it does not say so):
// LIBGL_ALWAYS_SOFTWARE set (and not "0"), or GALLIUM_DRIVER naming a software driver.
// The values are those of the variables, null when unset.
std::string SoftwareGlFromEnvironment(const char* alwaysSoftware, const char* galliumDriver);

// Whether a GL_RENDERER string names one of Mesa's software rasterisers.
bool IsSoftwareGlRenderer(std::string_view renderer);

// The device the screen uses once the window decided it (and after a fall-back), with the
// reason for the software device.
void UseSoftwareDevice(bool on, const std::string& why);
bool UsesSoftwareDevice();
const std::string& SoftwareDeviceReason();

}  // namespace platform
