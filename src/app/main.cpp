// vellomir: the game's executable. Everything it does lives in src/app/Program.cpp.
#include "app/Program.h"

int main(int argc, char** argv) { return app::RunProgram(argc, argv); }
