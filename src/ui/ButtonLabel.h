// ButtonLabel: a word that is a button; hovering and pressing change its colour.
#pragma once
#include <cstdint>
#include <string>

#include "scene/TextLabel.h"
#include "ui/AbstractButton.h"
#include "ui/WidgetColour.h"

class PckResource;

class ButtonLabel : public AbstractButton {
 public:
  ButtonLabel(PckResource* font, const std::string& text, int32_t layer, int32_t x, int32_t y,
              const WidgetColour& normal, const WidgetColour& hovered, int32_t alignment);

  Sprite* GetSprite() override;
  // The hovered colour for any look but the normal one.
  void ShowLook(int32_t look) override;

  TextLabel& Label() { return label_; }

 private:
  TextLabel label_;
  WidgetColour normalColour_;
  WidgetColour hoveredColour_;
};
