// Helpers the full-screen pages share: a picture button with the interface sounds, made a
// child of its page, and the end of the waiting sparkles.
#pragma once
#include <cstdint>

class Actor;
class AbstractButton;
class Button;
class PckResource;

// A three-look button at (x, y) with the sounds "button_point" and "button_click".
Button* MakeScreenButton(PckResource* picture, int32_t x, int32_t y, int32_t layer, Actor* parent,
                         int32_t childId);
// Gives an owned button or check box the interface sounds.
void UseInterfaceSounds(AbstractButton* button);
// Every particle alive on the screen goes at once (a page that leaves takes its sparkles).
void ClearAllParticles();
