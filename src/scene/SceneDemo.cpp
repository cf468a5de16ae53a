// The demonstration scene: pictures made from blank textures, four kinds of drawing.
#include "scene/SceneDemo.h"

#include <cmath>
#include <numbers>
#include <memory>
#include <vector>

#include "render/CTextureBank.h"
#include "render/QDraw.h"
#include "scene/PckResource.h"
#include "scene/Pictures.h"
#include "scene/TextLabel.h"

namespace {

// A picture sprite drawn with additive blending: its quad goes to the renderer directly.
class AdditiveSprite : public PckSprite {
 public:
  // The corners come from the sprite's own transform and the texture coordinates from the frame's
  // source rectangle. The clip rectangle is ignored.
  void Draw(int32_t, int32_t, int32_t, int32_t) override {
    if (!GetPicture() || SourceWidth() <= 0) return;
    const ImageCorners c = DrawingParameters(x_, y_, SourceWidth(), SourceHeight());
    const CTextureEntry* entry = TextureBank().FindTexture(TextureName());
    // Texture coordinates are fractions of the whole texture: a 100 pixel frame at 0 in a texture
    // 128 wide would end at 100 / 128 = 0.78125. Without an entry the divisor is 1.
    const float tw = entry ? static_cast<float>(entry->textureWidth) : 1.0f;
    const float th = entry ? static_cast<float>(entry->textureHeight) : 1.0f;
    const float u0 = static_cast<float>(SourceX()) / tw;
    const float v0 = static_cast<float>(SourceY()) / th;
    const float u1 = static_cast<float>(SourceX() + SourceWidth()) / tw;
    const float v1 = static_cast<float>(SourceY() + SourceHeight()) / th;
    // Same corner order as DrawingParameters: top left, top right, bottom right, bottom left.
    const float u[4] = {u0, u1, u1, u0};
    const float v[4] = {v0, v0, v1, v1};
    QuadVertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = QuadVertex{c.x[i], c.y[i], 0.5f, c.colour, u[i], v[i]};
    // Blend 0: source alpha onto one, colour multiplied.
    RenderQuad(quad, TextureName(), 0);
  }
};

// A blank picture filled with one colour.
std::unique_ptr<PckResource> SolidPicture(const char* name, int w, int h, uint32_t argb) {
  auto picture = CreateBlankPicture(name, w, h);
  CTextureEntry* entry = TextureBank().FindTexture(picture->TextureName());
  // When the lock gives no pixels the fill is skipped and the picture is still returned.
  if (uint32_t* px = TextureBank().LockTopLevel(entry)) {
    std::fill(px, px + static_cast<size_t>(w) * static_cast<size_t>(h), argb);
    TextureBank().UnlockTopLevel(entry);
  }
  return picture;
}

// A font of 256 glyphs 10 x 16: letters as white blocks with a column of space after them.
std::unique_ptr<PckResource> BlockFont() {
  auto picture = SolidPicture("scene_demo_font", 10, 16, 0u);
  CTextureEntry* entry = TextureBank().FindTexture(picture->TextureName());
  if (uint32_t* px = TextureBank().LockTopLevel(entry)) {
    // Rows 2 to 13 and columns 0 to 7 turn white; the rest of the 10 x 16 cell keeps the
    // transparent fill, which separates neighbouring glyphs and lines.
    for (int y = 2; y < 14; ++y)
      for (int x = 0; x < 8; ++x) px[y * 10 + x] = 0xFFFFFFFFu;
    TextureBank().UnlockTopLevel(entry);
  }
  // Every added frame uses the same rectangle, so all characters show the same block.
  for (int c = 1; c < 256; ++c) picture->AddFrame(0, 0, 10, 16);
  return picture;
}

// 'V' is the first letter of the label's text; a missing font or a zero width for it selects the
// block font.
bool HasGlyphs(PckResource* font) { return font && font->FrameWidth('V') > 0; }

// The sprites hold plain pointers into pictures, so pictures is declared first and destroyed last.
struct Demo {
  std::vector<std::unique_ptr<PckResource>> pictures;
  PckSprite rotated, half, green;
  AdditiveSprite additive;
  TextLabel label;
};

Demo* g_demo = nullptr;

}  // namespace

// Textures are released by name before the delete, because the names are read from the pictures.
// Clearing the pointer lets BuildSceneDemo build again.
void DestroySceneDemo() {
  if (!g_demo) return;
  for (const auto& picture : g_demo->pictures) TextureBank().ReleaseTexture(picture->TextureName());
  delete g_demo;
  g_demo = nullptr;
}

void BuildSceneDemo() {
  if (g_demo) return;
  // Kept to the end of the program like every picture and sprite of a screen.
  g_demo = new Demo;
  Demo* demo = g_demo;
  auto& pics = demo->pictures;
  pics.push_back(SolidPicture("scene_demo_red", 100, 60, 0xFFFF0000u));
  pics.push_back(SolidPicture("scene_demo_white", 100, 100, 0xFFFFFFFFu));
  pics.push_back(SolidPicture("scene_demo_green", 100, 100, 0xFF00C800u));
  pics.push_back(SolidPicture("scene_demo_add", 100, 100, 0xFFC80000u));

  demo->rotated.SetPicture(pics[0].get(), 0);
  demo->rotated.SetPosition(100, 100);
  // CentrePivot reads the sprite's size, so the picture must be set first: 100 x 60 gives the
  // pivot (50, 30).
  demo->rotated.CentrePivot();
  demo->rotated.SetRotation(std::numbers::pi_v<float> / 4);
  demo->half.SetPicture(pics[1].get(), 0);
  demo->half.SetPosition(scenedemo::kHalfLeft, scenedemo::kHalfTop);
  demo->half.SetAlpha(128);
  demo->green.SetPicture(pics[2].get(), 0);
  demo->green.SetPosition(scenedemo::kGreenLeft, scenedemo::kAddTop);
  demo->green.SetLayer(1);
  demo->additive.SetPicture(pics[3].get(), 0);
  demo->additive.SetPosition(scenedemo::kAddLeft, scenedemo::kAddTop);
  // Must lie above the green square's layer: added to it, red 200 and green 200 make the yellow
  // overlap.
  demo->additive.SetLayer(2);

  PckResource* font = PicFont("font1");
  if (!HasGlyphs(font)) {
    pics.push_back(BlockFont());
    // The pointer stays good if the vector grows, since only the owning unique_ptr moves.
    font = pics.back().get();
  }
  demo->label.SetFont(font);
  demo->label.SetText("VELLOMIR");
  demo->label.SetPosition(scenedemo::kLabelX, scenedemo::kLabelY);
  demo->label.SetLayer(3);
}
