// The colour a widget gives its text labels: fractions 0..1; alpha is carried but not used.
#pragma once

struct WidgetColour {
  float red = 1.0f;
  float green = 1.0f;
  float blue = 1.0f;
  float alpha = 1.0f;
};
