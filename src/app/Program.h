// The program as a whole: command line, backend choice, data folder, and the process run.
#pragma once

namespace app {
int RunProgram(int argc, char** argv);
}
