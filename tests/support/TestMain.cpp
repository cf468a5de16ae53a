// Test entry point: every test program runs on the headless backend.
#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/headless/Headless.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  platform::UseBackend(platform::Backend::Headless);
  platform::headless::Desktop().quiet = true;
  return RUN_ALL_TESTS();
}
