// One small scene drawn through the renderer and checked pixel by pixel from its screenshot:
// alpha blending, additive blending, colour add, the colour key, a texture updated through its
// lock, a mesh drawn between quads, and a batch of more than 1000 quads. Both the recording
// device and the GL device must show exactly these pixels.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/FileSystem.h"
#include "platform/Image.h"
#include "render/CTextureBank.h"
#include "render/QDraw.h"

namespace reference {

// Loads the scene's textures; returns the keyed texture's name (its file path).
inline std::string PrepareTextures(const std::string& folder) {
  // A 2 x 1 image: opaque black (keyed away) and opaque white.
  const uint32_t image[2] = {0xFF000000u, 0xFFFFFFFFu};
  const std::string file = folder + "/key.png";
  EXPECT_TRUE(platform::WritePng(file, 2, 1, image));
  int w = 0, h = 0;
  EXPECT_EQ(TextureBank().LoadTextureFile(file, true, w, h), kTextureOk);
  EXPECT_EQ(TextureBank().CreateBlankTexture("grey", 1, 1), kTextureOk);
  CTextureEntry* grey = TextureBank().FindTexture("grey");
  if (uint32_t* px = TextureBank().LockTopLevel(grey)) {
    px[0] = 0xFF404040u;
    TextureBank().UnlockTopLevel(grey);
  }
  return file;
}

inline ImageCorners Box(float x, float y, float w, float h, uint32_t colour) {
  return ImageCorners{{x, x + w, x + w, x}, {y, y, y + h, y + h}, colour};
}

inline void Quad(float x, float y, float w, float h, uint32_t colour, const std::string& texture,
                 int blend) {
  QuadVertex v[4];
  const ImageCorners c = Box(x, y, w, h, colour);
  const float u[4] = {0, 1, 1, 0}, t[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) v[i] = QuadVertex{c.x[i], c.y[i], 0.5f, colour, u[i], t[i]};
  RenderQuad(v, texture, blend);
}

// Opaque red square of the mesh at (300, 10), 20 x 20.
inline std::unique_ptr<RenderMesh> MakeMesh() {
  std::unique_ptr<RenderMesh> mesh = CreateRenderMesh(4, 6);
  if (!mesh) return mesh;
  QuadVertex* v = mesh->LockVertices();
  const float x[4] = {300, 320, 300, 320}, y[4] = {10, 10, 30, 30};
  for (int i = 0; i < 4; ++i) v[i] = QuadVertex{x[i], y[i], 0.5f, 0xFFFF0000u, 0, 0};
  mesh->UnlockVertices();
  uint16_t* idx = mesh->LockIndices();
  const uint16_t pattern[6] = {0, 1, 3, 0, 3, 2};
  for (int i = 0; i < 6; ++i) idx[i] = pattern[i];
  mesh->UnlockIndices();
  return mesh;
}

inline void Draw(const std::string& keyed, RenderMesh* mesh) {
  Clear(0xFF0000FFu);
  ASSERT_TRUE(BeginScene());
  // 1200 one-pixel quads in a row of 400 x 3 at y 500: more than one batch.
  for (int i = 0; i < 1200; ++i) {
    const ImageCorners c =
        Box(static_cast<float>(i % 400), 500.0f + static_cast<float>(i / 400), 1, 1, 0xFFFFFF00u);
    DrawImage(0, 0, "", 0, 0, 1, 1, &c);
  }
  const ImageCorners red = Box(10, 10, 20, 20, 0x80FF0000u);
  DrawImage(0, 0, "", 0, 0, 1, 1, &red);
  Quad(200, 10, 20, 20, 0x8000FF00u, "", 0);      // additive
  Quad(250, 10, 20, 20, 0xFF204000u, "grey", 3);  // colour added to the texture
  if (mesh) mesh->Draw(0, 6, nullptr, kBlendAlpha);
  const ImageCorners keyedBox = Box(100, 100, 40, 20, 0xFFFFFFFFu);
  DrawImage(0, 0, keyed, 0, 0, 2, 1, &keyedBox);  // after the mesh: the batch state holds
  EndScene();
}

inline void ExpectPixels(const std::string& shot) {
  platform::ImageData decoded;
  std::string error;
  const auto bytes = platform::fs::ReadFile(shot);
  ASSERT_TRUE(bytes.has_value());
  ASSERT_TRUE(platform::DecodeImage(*bytes, decoded, error)) << error;
  ASSERT_EQ(decoded.width, 800);
  ASSERT_EQ(decoded.height, 600);
  const struct {
    int x, y;
    uint32_t colour;
    const char* what;
  } expected[] = {
      {5, 5, 0xFF0000FFu, "cleared background"},
      {20, 20, 0xFF80007Fu, "half red alpha-blended over blue"},
      {30, 20, 0xFF0000FFu, "right edge outside the quad"},
      {210, 20, 0xFF0080FFu, "half green added to blue"},
      {260, 20, 0xFF608040u, "grey texture plus vertex colour"},
      {310, 20, 0xFFFF0000u, "mesh square"},
      {101, 110, 0xFF0000FFu, "keyed black shows the background"},
      {138, 110, 0xFFFFFFFFu, "white half of the keyed texture"},
      {0, 500, 0xFFFFFF00u, "first small quad"},
      {399, 502, 0xFFFFFF00u, "last small quad (second batch)"},
      {100, 503, 0xFF0000FFu, "below the small quads"},
  };
  for (const auto& e : expected) {
    const uint32_t got = decoded.argb[static_cast<size_t>(e.y) * 800 + static_cast<size_t>(e.x)];
    // GL may round a blend one step differently from the software replay.
    for (int shift = 0; shift <= 16; shift += 8) {
      const int a = static_cast<int>((got >> shift) & 0xFF);
      const int b = static_cast<int>((e.colour >> shift) & 0xFF);
      EXPECT_LE(std::abs(a - b), 1) << e.what << " at " << e.x << "," << e.y << ": got " << std::hex
                                    << got << " want " << e.colour;
    }
  }
}

}  // namespace reference
