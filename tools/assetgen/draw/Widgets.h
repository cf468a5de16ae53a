// Interface pictures made the same way everywhere: 3-frame buttons and 2-frame check boxes.
#pragma once
#include <functional>
#include <string>

#include "draw/Canvas.h"

namespace assetgen::draw {

// Margin kept transparent around a button face for its glow.
constexpr int kButtonMargin = 4;

// Paints a button face (no shadow) into a w x h box at the origin.
using FaceFn = std::function<void(cairo_t* cr, double w, double h)>;

// Three frames side by side of frameW x frameH: 0 normal with drop shadow, 1 hovered (15 %
// lighter, warm outer glow), 2 pressed (15 % darker, shifted 1 px right and down, no shadow).
// The face is painted inside a kButtonMargin px margin.
Canvas ButtonSheet(int frameW, int frameH, const FaceFn& face);
// ButtonSheet written as the picture `name`.
void WriteButton(Output& out, const std::string& name, int frameW, int frameH,
                 const FaceFn& face);
// The usual face: a rounded wooden plank with a centred Comfortaa label.
FaceFn WoodLabelFace(const std::string& label, double fontSize = 20, uint32_t seed = 7);

// Two frames of size x size: 0 an empty rounded box, 1 the same box with a green tick.
Canvas CheckBoxSheet(int size);
// CheckBoxSheet written as the picture `name`.
void WriteCheckBox(Output& out, const std::string& name, int size);

}  // namespace assetgen::draw
