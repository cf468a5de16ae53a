// ListBox: a vertical list of text lines, one of which may be selected by a click.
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

// Lines stand this many pixels apart when the spacing given is 0.
constexpr int32_t kListDefaultSpacing = 18;

class ListBox : public Actor, public Group {
 public:
  struct Item {
    std::unique_ptr<TextLabel> label;
    // Added after construction.
    bool isNew = false;
    std::string text;
  };

  ListBox(PckResource* font, const std::vector<std::string>& texts, int32_t layer, int32_t x,
          int32_t y, const WidgetColour& normal, const WidgetColour& selected,
          int32_t selectedIndex, int32_t spacing);

  // A release over a line selects it.
  int32_t OnMouse(int32_t event, int32_t regionId) override;

  // An index beyond the list shows an error box and changes nothing; -1 clears the
  // selection. The parent is not told.
  void Select(int32_t index);
  // Appends a line and selects it.
  void AddItem(const std::string& text, int32_t layer);
  // Without a valid selection shows an error box; otherwise removes the line and selects
  // the one now at its place, or the new last one.
  void RemoveSelected();
  void SetItemsAlignment(int32_t alignment);
  // Changes the text of one line in place; an index beyond the list changes nothing.
  void SetItemText(int32_t index, const std::string& text);

  int32_t Selected() const { return selected_; }
  const std::vector<Item>& Items() const { return items_; }
  int32_t Spacing() const { return spacing_; }

 private:
  std::unique_ptr<TextLabel> MakeLabel(const std::string& text, int32_t layer) const;
  void Colour(TextLabel& label, bool selected) const;
  // Stacks the lines in the group sprite, recolours and rebinds them, sets the rectangle.
  void Relayout();
  static void ShowSizeError();

  int32_t selected_ = -1;
  std::vector<Item> items_;
  WidgetColour normal_;
  WidgetColour selectedColour_;
  PckResource* font_ = nullptr;
  int32_t spacing_ = 0;
  int32_t x_ = 0;
  int32_t y_ = 0;
};
