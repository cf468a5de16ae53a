// Text drawn with a bitmap font: TextLabel lays its text out around its position and draws
// it glyph by glyph; TextLabelEx renders its text once into a picture of its own.
#pragma once
#include <string>

#include "scene/Sprite.h"

// How a label's text stands around its position.
enum TextAlignment : int32_t {
  kAlignTopLeft = 0,
  kAlignTopRight = 1,
  kAlignCentre = 2,
  kAlignTopCentre = 3,
};

struct TextPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const TextPoint&) const = default;
};

class TextLabel : public Sprite {
 public:
  TextLabel();

  // Draws the glyphs as one piece: all of them share the label's pivot.
  void Draw(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
  // The text rectangle moved by the whole-pixel position.
  SpriteRect GetRect() override;
  void SetScale(float scaleX, float scaleY) override;
  // The sum of the unscaled glyph widths.
  int32_t GetWidth() override;

  void SetFont(PckResource* font);
  void SetText(const std::string& text);
  void SetAlignment(int32_t alignment);
  // Colour from fractions 0..1.
  void SetColorF(float red, float green, float blue);
  // Where a caret before character index stands; throws std::out_of_range
  // "Error: getPos in TextLabel" for an index outside 0..length.
  TextPoint CaretPosition(int32_t index) const;

  const std::string& Text() const { return text_; }
  PckResource* Font() const { return font_; }
  int32_t Alignment() const { return alignment_; }
  // Relative to the position.
  const SpriteRect& TextRect() const { return textRect_; }

 private:
  void Layout();
  int32_t GlyphWidth(unsigned char c) const;

  std::string text_;
  PckResource* font_ = nullptr;
  int32_t alignment_ = kAlignCentre;
  SpriteRect textRect_{0, 0, 0, 0};
};

class TextLabelEx : public PckSprite {
 public:
  // Composes the text into a new blank picture "TextLabel%d" and shows its frame 0; without
  // a font the sprite stays empty.
  TextLabelEx(PckResource* font, const std::string& text);
  // Releases the composed texture and the picture.
  ~TextLabelEx() override;

 private:
  PckResource* created_ = nullptr;
};
