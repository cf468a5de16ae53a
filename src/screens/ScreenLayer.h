// Start-up of the screen layer: the in-game menu bar for the game screen and the end-of-game
// screens for the game's hooks.
#pragma once

void InstallScreenLayer();
