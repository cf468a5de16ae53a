// The renderer the player asked for and the one the screen uses.
#include "platform/RendererChoice.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {
// Keeps two process-wide facts apart: which renderer was asked for, and whether the software
// device is in use and why. The text helpers compare lower-cased copies of settings, environment
// values and driver names, and they only return an answer. The stored state changes through
// RequestRenderer and UseSoftwareDevice alone, so a caller has to turn a request or a detected
// software driver into a device choice itself.
RendererChoice g_requested = RendererChoice::Auto;
bool g_software = false;
std::string g_reason;

std::string Lower(std::string_view text) {
  std::string out(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char from a non-ASCII byte can be.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}
}  // namespace

std::optional<RendererChoice> ParseRendererChoice(std::string_view text) {
  const std::string name = Lower(text);
  if (name == "auto") return RendererChoice::Auto;
  if (name == "opengl") return RendererChoice::OpenGl;
  if (name == "software") return RendererChoice::Software;
  return std::nullopt;
}

const char* RendererChoiceName(RendererChoice choice) {
  switch (choice) {
    case RendererChoice::OpenGl: return "opengl";
    case RendererChoice::Software: return "software";
    default: return "auto";
  }
}

void RequestRenderer(RendererChoice choice) { g_requested = choice; }
RendererChoice RequestedRenderer() { return g_requested; }

std::string SoftwareGlFromEnvironment(const char* alwaysSoftware, const char* galliumDriver) {
  // Only the exact text "0" counts as off besides unset and empty, so "00" or "false" still reads
  // as set.
  if (alwaysSoftware && *alwaysSoftware && std::string_view(alwaysSoftware) != "0")
    return "LIBGL_ALWAYS_SOFTWARE is set";
  if (galliumDriver) {
    const std::string driver = Lower(galliumDriver);
    if (driver == "llvmpipe" || driver == "softpipe" || driver == "swrast")
      return "GALLIUM_DRIVER is " + driver;
  }
  return "";
}

bool IsSoftwareGlRenderer(std::string_view renderer) {
  const std::string name = Lower(renderer);
  // Mesa's older software rasteriser calls itself "Software Rasterizer".
  return name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
         name.find("swrast") != std::string::npos || name.find("software rasterizer") != std::string::npos;
}

void UseSoftwareDevice(bool on, const std::string& why) {
  g_software = on;
  // Switching the device off drops the reason, so SoftwareDeviceReason cannot return one left from
  // an earlier fall-back.
  g_reason = on ? why : std::string();
}
bool UsesSoftwareDevice() { return g_software; }
const std::string& SoftwareDeviceReason() { return g_reason; }

}  // namespace platform
