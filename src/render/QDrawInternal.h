// What the renderer's own files share: the batch flush before a mesh draw and the device
// generation that tells a mesh whether its device objects still exist.
#pragma once

// Draws what the batch holds, so that a mesh drawn next lands above the earlier quads.
void FlushForMesh();
bool SceneOpen();
// Rises on every start of the renderer; device objects of an older generation are gone.
int DeviceGeneration();
