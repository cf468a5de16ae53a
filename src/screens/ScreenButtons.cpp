// Buttons with the interface sounds, and the particle clean-up of leaving pages.
#include "screens/ScreenButtons.h"

#include "particles/veParticleSystem.h"
#include "ui/Button.h"

void UseInterfaceSounds(AbstractButton* button) {
  button->SetPointSound("button_point");
  button->SetClickSound("button_click");
}

Button* MakeScreenButton(PckResource* picture, int32_t x, int32_t y, int32_t layer, Actor* parent,
                         int32_t childId) {
  auto* button = new Button(picture, x, y, layer);
  UseInterfaceSounds(button);
  button->SetParent(parent, childId);
  return button;
}

void ClearAllParticles() { ParticleSystem().Reset(); }
