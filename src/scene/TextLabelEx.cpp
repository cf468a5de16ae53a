// TextLabelEx: a text composed once into a blank picture of its own, then shown like any
// picture frame.
#include "framework/Files.h"
#include "render/CTextureBank.h"
#include "scene/PckResource.h"
#include "scene/TextLabel.h"

namespace {

// Raised before each use, so the first composed picture is "TextLabel1". The count never goes down
// here, which keeps a later label from reusing an earlier one's name.
int32_t g_createdLabels = 0;

}  // namespace

TextLabelEx::TextLabelEx(PckResource* font, const std::string& text) {
  if (!font) return;
  int32_t width = 0;
  for (unsigned char c : text) width += font->FrameWidth(c);
  const unsigned char first = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
  const int32_t height = font->FrameHeight(first);
  ++g_createdLabels;
  // release() hands the picture over to created_, and the destructor deletes it.
  created_ = CreateBlankPicture(FormatText("TextLabel%d", g_createdLabels), width, height).release();
  int32_t x = 0;
  for (unsigned char c : text) {
    TextureBank().CopyPixels(created_->TextureName(), font->TextureName(), x, 0, font->FrameX(c),
                             font->FrameY(c), font->FrameWidth(c), font->FrameHeight(c));
    // Glyph widths of 5, 7 and 6 put the copies at x = 0, 5 and 12, filling the width of 18 summed
    // above.
    x += font->FrameWidth(c);
  }
  SetPicture(created_, 0);
}

TextLabelEx::~TextLabelEx() {
  if (!created_) return;
  // The sprite lets go of the picture first. The texture is released before the delete because its
  // name is read from the picture.
  SetPicture(nullptr, 0);
  TextureBank().ReleaseTexture(created_->TextureName());
  delete created_;
}
