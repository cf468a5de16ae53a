// ListBox: construction, layout, selection, adding and removing lines.
#include "ui/ListBox.h"

#include <algorithm>

#include "anim/SlideShow.h"
#include "framework/HitRegions.h"
#include "platform/Platform.h"

namespace {
// Lines ask for the left release only, so pointing at one changes nothing.
constexpr uint32_t kLineEventMask = kEventLeftUp;
}  // namespace

ListBox::ListBox(PckResource* font, const std::vector<std::string>& texts, int32_t layer, int32_t x,
                 int32_t y, const WidgetColour& normal, const WidgetColour& selected,
                 int32_t selectedIndex, int32_t spacing)
    : selected_(selectedIndex),
      normal_(normal),
      selectedColour_(selected),
      font_(font),
      spacing_(spacing),
      x_(x),
      y_(y) {
  for (size_t i = 0; i < texts.size(); ++i) {
    Item item{MakeLabel(texts[i], layer), false, texts[i]};
    const auto index = static_cast<int32_t>(i);
    Colour(*item.label, index == selectedIndex);
    item.label->BindMouse(kLineEventMask, this, index);
    // The label lives on the heap and only its owner moves, so the address handed to the mouse
    // binding and the group survives the growth of items_.
    items_.push_back(std::move(item));
  }
  GroupShow()->SetParent(this, 0);
  // The list stands at its corner from the start, slid in or not.
  Sprites().SetPosition(x_, y_);
  Relayout();
}

std::unique_ptr<TextLabel> ListBox::MakeLabel(const std::string& text, int32_t layer) const {
  auto label = std::make_unique<TextLabel>();
  label->SetLayer(layer);
  label->SetFont(font_);
  label->SetText(text);
  return label;
}

void ListBox::Colour(TextLabel& label, bool selected) const {
  const WidgetColour& c = selected ? selectedColour_ : normal_;
  label.SetColorF(c.red, c.green, c.blue);
}

// Rebuilds everything from items_ and selected_, so callers must update both before calling it.
// The rectangle is as wide as the widest label.
void ListBox::Relayout() {
  GroupSprite& group = Sprites();
  group.ClearMembers();
  int32_t y = 0;
  int32_t width = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    TextLabel& label = *items_[i].label;
    const auto index = static_cast<int32_t>(i);
    group.AddMember(&label, 0, y);
    width = std::max(width, label.GetWidth());
    Colour(label, index == selected_);
    // The region id is the line's index. After a removal the later lines move up by one, so
    // without a new binding a click on them would select the wrong line.
    label.BindMouse(kLineEventMask, this, index);
    // With spacing 0, three lines stand at 0, 18 and 36, and y ends at 54, which becomes the
    // height of the rectangle.
    y += spacing_ != 0 ? spacing_ : kListDefaultSpacing;
  }
  SetRect(x_, y_, x_ + width, y_ + y);
  GroupShow()->SetParent(this, 0);
  // The group's own current position is used instead of x_ and y_, so a list that is changed in
  // the middle of a slide does not jump to its corner.
  group.SetPosition(static_cast<int32_t>(group.X()), static_cast<int32_t>(group.Y()));
}

int32_t ListBox::OnMouse(int32_t event, int32_t regionId) {
  if (event == static_cast<int32_t>(kEventLeftUp)) Select(regionId);
  return 1;
}

void ListBox::ShowSizeError() {
  platform::DesktopServices().MessageBox("Error", "current num > list size");
}

void ListBox::Select(int32_t index) {
  if (index >= static_cast<int32_t>(items_.size())) {
    ShowSizeError();
    return;
  }
  if (index < -1) index = -1;
  if (index == selected_) return;
  // The old index is checked too, because the constructor stores selectedIndex without testing it
  // against the list.
  if (selected_ >= 0 && selected_ < static_cast<int32_t>(items_.size()))
    Colour(*items_[static_cast<size_t>(selected_)].label, false);
  if (index >= 0) Colour(*items_[static_cast<size_t>(index)].label, true);
  selected_ = index;
}

void ListBox::AddItem(const std::string& text, int32_t layer) {
  items_.push_back(Item{MakeLabel(text, layer), true, text});
  selected_ = static_cast<int32_t>(items_.size()) - 1;
  Relayout();
}

void ListBox::RemoveSelected() {
  if (selected_ < 0 || selected_ >= static_cast<int32_t>(items_.size())) {
    ShowSizeError();
    return;
  }
  items_.erase(items_.begin() + selected_);
  // With three lines and index 2 selected, removal leaves two lines and selects index 1. Removing
  // index 0 keeps 0, now the former second line. Removing the only line gives -1, no selection.
  if (selected_ >= static_cast<int32_t>(items_.size()))
    selected_ = static_cast<int32_t>(items_.size()) - 1;
  Relayout();
}

void ListBox::SetItemsAlignment(int32_t alignment) {
  // Only the lines present now are changed. MakeLabel sets no alignment, so lines added later need
  // another call.
  for (Item& item : items_) item.label->SetAlignment(alignment);
}

void ListBox::SetItemText(int32_t index, const std::string& text) {
  if (index < 0 || index >= static_cast<int32_t>(items_.size())) return;
  Item& item = items_[static_cast<size_t>(index)];
  item.text = text;
  item.label->SetText(text);
  // A new text can change the widest line and with it the rectangle.
  Relayout();
}
