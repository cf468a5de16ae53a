// Test entry point: every test program runs on the headless backend.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Platform.h"
#include "platform/headless/Headless.h"
#include "support/SourcePaths.h"

int main(int argc, char** argv) {
  // No sound card is needed, and the generated data is the build tree's unless told otherwise.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("VELLOMIR_TEST_DATA", BuildDataDir(), 0);
  ::testing::InitGoogleTest(&argc, argv);
  platform::UseBackend(platform::Backend::Headless);
  platform::headless::Desktop().quiet = true;
  return RUN_ALL_TESTS();
}
