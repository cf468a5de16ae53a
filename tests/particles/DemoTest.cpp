// The particle demo draws its fire between its two pictures, with the shipped demo effect.
#include "ParticleFixture.h"
#include "particles/ParticlesDemo.h"
#include "scene/Sprite.h"
#include "support/SourcePaths.h"

using particletest::ParticleTest;
using platform::headless::RecordedDraw;

TEST_F(ParticleTest, DemoFireBurnsBetweenItsTwoPictures) {
  Framework().fxPath = std::string(SourceDataDir()) + "/fx/";
  ClearEffectCache();
  BuildParticlesDemo();
  for (int tick = 0; tick < 160; ++tick) StepParticles(0.0125f);
  DrawFrame();
  std::string kinds;
  int particles = 0;
  for (const RecordedDraw& d : Recorder().Draws()) {
    if (d.kind == RecordedDraw::Kind::Quads) {
      kinds += "Q";
    } else {
      kinds += d.blend == 0 ? "A" : "D";
      particles += static_cast<int>(d.vertices.size()) / 6;
    }
  }
  DestroyParticlesDemo();
  // Below, flames and sparks added, smoke blended, above.
  EXPECT_EQ(kinds, "QAADQ");
  EXPECT_GT(particles, 50);
  EXPECT_LT(particles, 300);
}
