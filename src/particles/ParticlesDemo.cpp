// The particle demonstration: two solid pictures and an effect sprite between them.
#include "particles/ParticlesDemo.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "particles/EffectCache.h"
#include "particles/FXSprite.h"
#include "render/CTextureBank.h"
#include "scene/PckResource.h"

namespace {

// Builds and takes down one heap-held scene: two single-colour pictures written straight into
// their textures, and an effect sprite on a layer between theirs. Building and destroying share
// one global pointer that is null while no scene exists, so a repeated build or destroy returns at
// once, and a destroyed scene can be built again.
std::unique_ptr<PckResource> SolidPicture(const char* name, int w, int h, uint32_t argb) {
  auto picture = CreateBlankPicture(name, w, h);
  CTextureEntry* entry = TextureBank().FindTexture(picture->TextureName());
  if (uint32_t* px = TextureBank().LockTopLevel(entry)) {
    // The fill covers the texture's own width and height, not w and h, so texels beyond the
    // picture get the colour too.
    std::fill(px, px + static_cast<size_t>(entry->textureWidth) * entry->textureHeight, argb);
    TextureBank().UnlockTopLevel(entry);
  }
  return picture;
}

struct Demo {
  std::vector<std::unique_ptr<PckResource>> pictures;
  PckSprite below, above;
  FXSprite fire;
};

Demo* g_demo = nullptr;

}  // namespace

void BuildParticlesDemo() {
  using namespace particlesdemo;
  if (g_demo) return;
  g_demo = new Demo();
  g_demo->pictures.push_back(
      SolidPicture("particles_demo_below", kBelowSize, kBelowSize, 0xFF1E3A78u));
  g_demo->pictures.push_back(
      SolidPicture("particles_demo_above", kAboveWidth, kAboveHeight, 0xFF6B3E1Fu));
  g_demo->below.SetPicture(g_demo->pictures[0].get(), 0);
  g_demo->below.SetPosition(kBelowLeft, kBelowTop);
  g_demo->below.SetLayer(10);
  g_demo->above.SetPicture(g_demo->pictures[1].get(), 0);
  g_demo->above.SetPosition(kAboveLeft, kAboveTop);
  g_demo->above.SetLayer(30);
  LoadEffectCache();
  g_demo->fire.SetLayer(kFireLayer);
  g_demo->fire.SetPosition(kFireX, kFireY);
  g_demo->fire.LoadFX("demo_fire.fx");
}

void DestroyParticlesDemo() {
  if (!g_demo) return;
  // The texture names come from the pictures, so the textures are released before the delete
  // destroys those.
  for (const auto& picture : g_demo->pictures) TextureBank().ReleaseTexture(picture->TextureName());
  delete g_demo;
  g_demo = nullptr;
}
