/*
 * Returns the folder paths that the build settled, unchanged at run time.
 */
#include "support/SourcePaths.h"

#include "BuildPaths.h"

const char* SourceDir() { return VM_SOURCE_DIR; }
const char* SourceDataDir() { return VM_SOURCE_DATA_DIR; }
const char* BuildDataDir() { return VM_BUILD_DATA_DIR; }
