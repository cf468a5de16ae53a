// The source tree's data folder and the build tree's generated one, for tests that read them.
#pragma once

const char* SourceDataDir();
const char* BuildDataDir();
