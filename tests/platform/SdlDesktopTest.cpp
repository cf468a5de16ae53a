// Which addresses the SDL desktop hands to the system's opener.
#include <gtest/gtest.h>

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

}  // namespace
