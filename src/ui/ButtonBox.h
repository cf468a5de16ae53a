// ButtonBox: one row of clickable words centred on a point; a click reports the word's
// number counted from 1.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/Actor.h"
#include "scene/TextLabel.h"
#include "ui/Group.h"
#include "ui/WidgetColour.h"

class PckResource;

class ButtonBox : public Actor, public Group {
 public:
  ButtonBox(PckResource* font, const std::vector<std::string>& texts, int32_t x, int32_t y,
            int32_t layer, int32_t highlighted, uint32_t eventMask, const WidgetColour& normal,
            const WidgetColour& highlight);

  // Entering a word highlights it; a release over the highlighted word notifies the
  // parent (0, 4, number of the word from 1).
  int32_t OnMouse(int32_t event, int32_t regionId) override;
  // The ends of the group's slides go on to the parent: (0, 3, v3) and (0, 5, v3).
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  int32_t Hovered() const { return hovered_; }
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  TextLabel& Item(int32_t index) { return *items_.at(static_cast<size_t>(index)); }

 private:
  void Layout(PckResource* font, const std::vector<std::string>& texts, int32_t x, int32_t y,
              int32_t layer, uint32_t eventMask);
  void Colour(int32_t index, const WidgetColour& c);
  bool Valid(int32_t index) const { return index >= 0 && index < Count(); }

  int32_t hovered_ = -1;
  std::vector<std::unique_ptr<TextLabel>> items_;
  WidgetColour normal_;
  WidgetColour highlight_;
};
