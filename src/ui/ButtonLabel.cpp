// ButtonLabel: a text label tinted by the button's look.
#include "ui/ButtonLabel.h"

namespace {
void Tint(TextLabel& label, const WidgetColour& c) {
  label.SetColorF(c.red, c.green, c.blue);
}
}  // namespace

ButtonLabel::ButtonLabel(PckResource* font, const std::string& text, int32_t layer, int32_t x,
                         int32_t y, const WidgetColour& normal, const WidgetColour& hovered,
                         int32_t alignment)
    : normalColour_(normal), hoveredColour_(hovered) {
  // The label gets its normal colour here directly, without ShowLook, so it is tinted before the
  // first look change.
  label_.SetPosition(x, y);
  label_.SetLayer(layer);
  label_.SetAlignment(alignment);
  label_.SetFont(font);
  label_.SetText(text);
  Tint(label_, normalColour_);
  Place(layer);
}

Sprite* ButtonLabel::GetSprite() {
  // This points into the button itself, so the pointer is valid only as long as the button lives.
  return &label_;
}

void ButtonLabel::ShowLook(int32_t look) {
  Tint(label_, look != kLookNormal ? hoveredColour_ : normalColour_);
}
