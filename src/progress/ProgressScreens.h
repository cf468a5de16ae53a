// Installs the screens between levels (statistics, store, map, the magpie) into the game's
// screen hooks. Called once at start-up.
#pragma once

void InstallProgressScreens();
