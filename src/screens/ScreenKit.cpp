// Buttons with the menu's sounds.
#include "screens/ScreenKit.h"

// Builds a picture button, ties it to its parent under childId and adds the two menu sounds by
// name.
Button* MenuButton(PckResource* picture, int32_t x, int32_t y, int32_t layer, Actor* parent,
                   int32_t childId) {
  auto* button = new Button(picture, x, y, layer);
  button->SetParent(parent, childId);
  button->SetPointSound("button_point");
  button->SetClickSound("button_click");
  return button;
}
