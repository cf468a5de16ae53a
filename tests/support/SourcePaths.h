// The source tree, its data folder and the build tree's generated one, for tests that read
// them. Tests take their paths from here, never from __FILE__: a compiler cache shared by
// several checkouts hands one checkout the objects another compiled, and a __FILE__ in them
// names the other checkout, which may be gone.
#pragma once

const char* SourceDir();
const char* SourceDataDir();
const char* BuildDataDir();
