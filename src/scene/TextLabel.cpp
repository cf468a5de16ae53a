// TextLabel: layout, alignment, caret positions and glyph-by-glyph drawing about one pivot.
#include "scene/TextLabel.h"

#include <stdexcept>

#include "scene/PckResource.h"

TextLabel::TextLabel() { Layout(); }

int32_t TextLabel::GlyphWidth(unsigned char c) const { return font_->FrameWidth(c); }

// The rectangle spans the scaled glyph widths and the first glyph's scaled height (glyph 0
// for an empty text), then moves by the alignment.
void TextLabel::Layout() {
  if (!font_) return;
  float width = 0.0f;
  for (unsigned char c : text_) width += static_cast<float>(GlyphWidth(c)) * scaleX_;
  const unsigned char first = text_.empty() ? 0 : static_cast<unsigned char>(text_[0]);
  const float height = static_cast<float>(font_->FrameHeight(first)) * scaleY_;
  SpriteRect r{0, 0, static_cast<int32_t>(width - 1.0f), static_cast<int32_t>(height - 1.0f)};
  const int32_t w = r.right - r.left + 1;
  const int32_t h = r.bottom - r.top + 1;
  int32_t dx = 0;
  int32_t dy = 0;
  switch (alignment_) {
    case kAlignTopRight: dx = w; break;
    case kAlignCentre:
      dx = w / 2;
      dy = h / 2;
      break;
    case kAlignTopCentre: dx = w / 2; break;
    default: break;
  }
  textRect_ = {r.left - dx, r.top - dy, r.right - dx, r.bottom - dy};
}

void TextLabel::SetFont(PckResource* font) {
  font_ = font;
  Layout();
  Refresh();
}

void TextLabel::SetText(const std::string& text) {
  text_ = text;
  Layout();
  Refresh();
}

void TextLabel::SetAlignment(int32_t alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Layout();
  Refresh();
}

void TextLabel::SetScale(float scaleX, float scaleY) {
  Sprite::SetScale(scaleX, scaleY);
  Layout();
}

void TextLabel::SetColorF(float red, float green, float blue) {
  SetColor(static_cast<int32_t>(red * 255.0f), static_cast<int32_t>(green * 255.0f),
           static_cast<int32_t>(blue * 255.0f));
}

SpriteRect TextLabel::GetRect() {
  const int32_t x = static_cast<int32_t>(x_);
  const int32_t y = static_cast<int32_t>(y_);
  return {textRect_.left + x, textRect_.top + y, textRect_.right + x, textRect_.bottom + y};
}

int32_t TextLabel::GetWidth() {
  if (!font_) return 0;
  int32_t sum = 0;
  for (unsigned char c : text_) sum += GlyphWidth(c);
  return sum;
}

TextPoint TextLabel::CaretPosition(int32_t index) const {
  if (index < 0 || index > static_cast<int32_t>(text_.size()))
    throw std::out_of_range("Error: getPos in TextLabel");
  int32_t sum = 0;
  for (int32_t i = 0; i < index; ++i) {
    const unsigned char c = static_cast<unsigned char>(text_[static_cast<size_t>(i)]);
    // A space keeps a fixed room for the caret even when its glyph was trimmed away.
    const float w = c == ' ' ? 5.0f : (font_ ? static_cast<float>(GlyphWidth(c)) : 0.0f);
    sum += static_cast<int32_t>(w * scaleX_);
  }
  return {static_cast<int32_t>(x_ + static_cast<float>(textRect_.left + sum - 3)),
          static_cast<int32_t>(y_ + static_cast<float>(textRect_.top))};
}

// Each glyph is drawn at its own place with the pivot moved back by the same amount, so the
// label turns and scales about one point.
void TextLabel::Draw(int32_t, int32_t, int32_t, int32_t) {
  if (!font_) return;
  const float savedX = pivotX_;
  const float savedY = pivotY_;
  pivotY_ = savedY - static_cast<float>(textRect_.top) / scaleY_;
  const int32_t baseX = static_cast<int32_t>(x_);
  const int32_t baseY = static_cast<int32_t>(y_) + textRect_.top;
  float a = static_cast<float>(textRect_.left);
  for (unsigned char c : text_) {
    const int32_t b = static_cast<int32_t>(a);
    pivotX_ = savedX - static_cast<float>(b) / scaleX_;
    font_->DrawPictureFrame(c, static_cast<float>(b + baseX), static_cast<float>(baseY), this);
    a += static_cast<float>(GlyphWidth(c)) * scaleX_;
  }
  pivotX_ = savedX;
  pivotY_ = savedY;
}
