#include "app/Program.h"

#include <cstdio>

namespace app {
int RunProgram(int argc, char** argv) {
  std::printf("Vellomir - Book One %s\n", VM_VERSION);
  return 0;
}
}  // namespace app
