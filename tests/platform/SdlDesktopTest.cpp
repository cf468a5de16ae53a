// Which addresses the SDL desktop hands to the system's opener.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/sdl/SdlDevices.h"

namespace {

TEST(SdlDesktopTest, OnlyWebAddressesAreOpened) {
  const struct {
    const char* url;
    bool opened;
  } cases[] = {
      {"https://example.org/stats?id=3", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"", false},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"/usr/bin/xterm", false},
      {"example.org", false},
      {"javascript:alert(1)", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--help", false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::sdl::IsWebAddress(c.url), c.opened) << c.url;
}

// With no display to show it on, the box goes to standard error so the reason is not lost.
TEST(SdlDesktopTest, MessageBoxWithoutDisplayWritesToStandardError) {
  const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY"};
  std::string saved[2];
  bool had[2] = {false, false};
  for (int i = 0; i < 2; ++i) {
    if (const char* value = std::getenv(names[i])) saved[i] = value, had[i] = true;
    unsetenv(names[i]);
  }
  platform::sdl::SdlDesktop desktop;
  ::testing::internal::CaptureStderr();
  desktop.MessageBox("Error", "DirectX initialization error.");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: DirectX initialization error.\n");
  for (int i = 0; i < 2; ++i) {
    if (had[i]) setenv(names[i], saved[i].c_str(), 1);
  }
}

}  // namespace
