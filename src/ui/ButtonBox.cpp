// ButtonBox: the centred layout of the words, highlighting and clicks.
#include "ui/ButtonBox.h"

#include "anim/SlideShow.h"
#include "framework/HitRegions.h"
#include "ui/AbstractButton.h"

namespace {
constexpr int32_t kGroupShowId = 1;
// A row is at least this high; with two words or more it grows by the words' height.
constexpr int32_t kBaseHeight = 15;
constexpr float kHeightFactor = 1.1f;

int32_t RectWidth(const SpriteRect& r) {
  return r.right - r.left + 1;
}
int32_t RectHeight(const SpriteRect& r) {
  return r.bottom - r.top + 1;
}
}  // namespace

ButtonBox::ButtonBox(PckResource* font, const std::vector<std::string>& texts, int32_t x, int32_t y,
                     int32_t layer, int32_t highlighted, uint32_t eventMask,
                     const WidgetColour& normal, const WidgetColour& highlight)
    : hovered_(highlighted), normal_(normal), highlight_(highlight) {
  Layout(font, texts, x, y, layer, eventMask);
  GroupShow()->SetParent(this, kGroupShowId);
}

// The gap between two words is as wide as the word before it, and the row's width counts
// one gap of the first word's width per word after the first.
void ButtonBox::Layout(PckResource* font, const std::vector<std::string>& texts, int32_t x,
                       int32_t y, int32_t layer, uint32_t eventMask) {
  const auto n = static_cast<int32_t>(texts.size());
  std::vector<int32_t> widths;
  int32_t rowWidth = 0;
  for (const std::string& text : texts) {
    auto label = std::make_unique<TextLabel>();
    label->SetLayer(layer);
    label->SetFont(font);
    label->SetAlignment(kAlignTopLeft);
    label->SetText(text);
    widths.push_back(label->GetWidth());
    rowWidth += widths.back();
    items_.push_back(std::move(label));
  }
  if (n > 0) rowWidth += (n - 1) * widths[0];

  std::vector<int32_t> xs(static_cast<size_t>(n), 0);
  for (int32_t i = 0; i < n; ++i) {
    TextLabel& label = *items_[static_cast<size_t>(i)];
    label.SetPosition(xs[static_cast<size_t>(i)], 0);
    if (i + 1 < n) {
      xs[static_cast<size_t>(i + 1)] =
          xs[static_cast<size_t>(i)] + RectWidth(label.GetRect()) + widths[static_cast<size_t>(i)];
    }
    Colour(i, i == hovered_ ? highlight_ : normal_);
    label.BindMouse(eventMask, this, i);
  }

  int32_t height = kBaseHeight;
  if (n >= 2) {
    const float wordHeight =
        static_cast<float>(RectHeight(items_[static_cast<size_t>(n - 2)]->GetRect()));
    height += static_cast<int32_t>(kHeightFactor * wordHeight);
  }
  for (int32_t i = 0; i < n; ++i) {
    const auto at = static_cast<size_t>(i);
    Sprites().AddMember(items_[at].get(), xs[at] - rowWidth / 2, 0);
  }
  Sprites().SetPosition(x, y);
  SetRect(x, y, x + rowWidth, y + height);
}

void ButtonBox::Colour(int32_t index, const WidgetColour& c) {
  if (Valid(index)) items_[static_cast<size_t>(index)]->SetColorF(c.red, c.green, c.blue);
}

int32_t ButtonBox::OnMouse(int32_t event, int32_t regionId) {
  switch (event) {
    case kEventEnter:
      if (regionId != hovered_) {
        Colour(hovered_, normal_);
        Colour(regionId, highlight_);
        hovered_ = regionId;
      }
      break;
    // Only the highlighted word's leave counts: a quick move from one word straight onto
    // the one before it delivers that word's enter before the other's leave.
    case kEventLeave:
      if (regionId == hovered_) {
        Colour(hovered_, normal_);
        hovered_ = -1;
      }
      break;
    case kEventLeftUp:
      if (regionId == hovered_) Notify(0, kButtonClicked, regionId + 1);
      break;
    default: break;
  }
  return 1;
}

int32_t ButtonBox::OnNotify(int32_t childId, int32_t, int32_t v2, int32_t v3) {
  if (childId == kGroupShowId && (v2 == kSlideInDone || v2 == kSlideOutDone)) Notify(0, v2, v3);
  return 1;
}
