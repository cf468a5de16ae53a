// Effect files: defaults, several emitters, unknown words, curves replacing defaults, and
// damaged files; the cache and live reload.
#include "ParticleFixture.h"
#include "particles/EffectFile.h"
#include "particles/FXSprite.h"
#include "render/CTextureBank.h"
#include "scene/Pictures.h"

using particletest::ParticleTest;

TEST(EffectFileParse, AnEmptyBlockHasTheDefaults) {
  const auto defs = ParseEffectText("Emitter", "a.fx");
  // The size is asserted, not just expected, because indexing an empty vector is undefined: a
  // wrong count has to end the test before defs[0] is read.
  ASSERT_EQ(defs.size(), 1u);
  const EmitterDefinition& d = defs[0];
  EXPECT_EQ(d.texture, "");
  EXPECT_FLOAT_EQ(d.emitInterval, 0.01f);
  EXPECT_EQ(d.particlesPerEmit, 1);
  EXPECT_FLOAT_EQ(d.cycleInterval, 1.0f);
  EXPECT_FALSE(d.useCycle);
  EXPECT_FLOAT_EQ(d.scatterAngle[0], 60.0f);
  EXPECT_FLOAT_EQ(d.radius, 100.0f);
  EXPECT_FLOAT_EQ(d.partLifeTime, 5.0f);
  EXPECT_EQ(d.partRandomness, 100);
  EXPECT_FLOAT_EQ(d.burstDelay, 0.01f);
  EXPECT_FLOAT_EQ(d.velocity, 300.0f);
  EXPECT_FLOAT_EQ(d.velocityDirY, 1.0f);
  EXPECT_EQ(d.spinVariation, 100);
  ASSERT_EQ(d.curves.sizeOverLife.keys.size(), 3u);
  EXPECT_FLOAT_EQ(d.curves.sizeOverLife.keys[1].value, 0.5f);
  ASSERT_EQ(d.curves.partMass.keys.size(), 3u);
  EXPECT_FLOAT_EQ(d.curves.partMass.keys[2].value, 4.0f);
  ASSERT_EQ(d.curves.partColor.keys.size(), 3u);
  EXPECT_FLOAT_EQ(d.curves.partColor.keys[1].green, 1.0f);
}

TEST(EffectFileParse, KeysSetTheCurrentEmitterAndCurvesReplaceTheirDefaults) {
  // A curve is written as its key count, then each key's values followed by its time. SizeOverLife
  // 2 5 0 3 1 is two keys, 5 at time 0 and 3 at time 1; PartColor 1 0.5 0.25 0 1 0.5 is one key of
  // four colour values at time 0.5. Line breaks count as plain spaces.
  const auto defs = ParseEffectText(
      "Emitter Texture fx/spark.png ParticlesPerEmit 18 UseCycle 1 ScatterAngle 360 0\n"
      "  SizeOverLife 2 5 0 3 1\n"
      "Emitter\n  Texture smoke.png IsUseDarkShading 1 PartColor 1 0.5 0.25 0 1 0.5\n"
      "  Force 0 260 ShiftX -41\n",
      "two.fx");
  ASSERT_EQ(defs.size(), 2u);
  EXPECT_EQ(defs[0].texture, "fx/spark.png");
  EXPECT_EQ(defs[0].particlesPerEmit, 18);
  EXPECT_TRUE(defs[0].useCycle);
  EXPECT_FLOAT_EQ(defs[0].scatterAngle[0], 360.0f);
  EXPECT_FLOAT_EQ(defs[0].scatterAngle[1], 0.0f);
  // Two keys, not five: the file's keys take the place of the three default ones.
  ASSERT_EQ(defs[0].curves.sizeOverLife.keys.size(), 2u);
  EXPECT_FLOAT_EQ(defs[0].curves.sizeOverLife.keys[1].value, 3.0f);
  EXPECT_FLOAT_EQ(defs[0].curves.sizeOverLife.keys[1].time, 1.0f);
  EXPECT_FALSE(defs[0].isUseDarkShading);
  EXPECT_EQ(defs[1].texture, "smoke.png");
  EXPECT_TRUE(defs[1].isUseDarkShading);
  EXPECT_EQ(defs[1].particlesPerEmit, 1);  // the second block starts from the defaults
  ASSERT_EQ(defs[1].curves.partColor.keys.size(), 1u);
  EXPECT_FLOAT_EQ(defs[1].curves.partColor.keys[0].green, 0.25f);
  EXPECT_FLOAT_EQ(defs[1].curves.partColor.keys[0].time, 0.5f);
  EXPECT_FLOAT_EQ(defs[1].forceY, 260.0f);
  EXPECT_EQ(defs[1].shiftX, -41);
}

TEST(EffectFileParse, UnknownWordsAreSkippedAndReadingGoesOn) {
  // The misspelt Velocty sets nothing and its 7 is passed over as one more unknown word, so the
  // next known key, Velocity 9, still lands.
  const auto defs =
      ParseEffectText("none Velocity 5 Emitter Velocty 7 Velocity 9 Bogus Radius 12", "odd.fx");
  ASSERT_EQ(defs.size(), 1u);  // words before the first block set nothing
  EXPECT_FLOAT_EQ(defs[0].velocity, 9.0f);
  EXPECT_FLOAT_EQ(defs[0].radius, 12.0f);
  EXPECT_TRUE(ParseEffectText("none", "empty.fx").empty());
}

TEST(EffectFileParse, ATruncatedCurveKeepsWhatTheFileHolds) {
  // The count promises a million keys but three numbers follow: 4 0 makes the first key, 6 is the
  // second one's value, and its absent time reads as 0. The number of keys comes from the data
  // present, not from the count.
  const auto defs = ParseEffectText("Emitter SizeOverLife 1000000 4 0 6", "cut.fx");
  ASSERT_EQ(defs.size(), 1u);
  const auto& keys = defs[0].curves.sizeOverLife.keys;
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_FLOAT_EQ(keys[0].value, 4.0f);
  EXPECT_FLOAT_EQ(keys[1].value, 6.0f);
  EXPECT_FLOAT_EQ(keys[1].time, 0.0f);
}

TEST(EffectFileParse, AFileOfAMillionEmittersIsReadUpToTheLimit) {
  std::string text;
  for (int i = 0; i < 1000000; ++i) text += "Emitter ParticlesPerEmit 1000\n";
  const auto defs = ParseEffectText(text, "huge.fx");
  ASSERT_EQ(defs.size(), kMaxEmittersPerEffect);
  // The last emitter kept is a whole one: its own key was read, or it would show the default of 1.
  EXPECT_EQ(defs.back().particlesPerEmit, 1000);
}

TEST(EffectFileParse, CurvesInterpolateBetweenKeysAndHoldAtTheEnds) {
  // Each key is a value, then its time. At 0.4, halfway from 0.2 to 0.6, the result is halfway
  // from 2 to 4, so 3; time 0 lies before the first key and holds its 2.
  Curve curve{{{2.0f, 0.2f}, {4.0f, 0.6f}, {0.0f, 1.0f}}};
  uint16_t cursor = 0;
  const float cases[][2] = {{0.0f, 2.0f}, {0.4f, 3.0f}, {0.6f, 4.0f}, {0.8f, 2.0f}, {1.0f, 0.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(curve.Value(c[0], cursor), c[1]) << c[0];
  // A smaller time than the last one searches again from the start.
  EXPECT_FLOAT_EQ(curve.Value(0.3f, cursor), 2.5f);
  EXPECT_FLOAT_EQ(Curve{}.Value(0.5f, cursor), 0.0f);
}

TEST_F(ParticleTest, MissingFileGivesNoEmitters) {
  EXPECT_TRUE(ReadEffectFile(fx.File("absent.fx")).empty());
  FXSprite sprite;
  sprite.LoadFX("absent.fx");
  EXPECT_EQ(sprite.EmitterCount(), 0);
}

TEST_F(ParticleTest, CacheIsReadOnceUnlessLiveReloadIsOn) {
  WriteEffect("one.fx", "Emitter");
  // WriteEffect refreshed the cache, while this write changes only the disk: the cache holds one
  // emitter and the file three, so the count tells which of them was loaded.
  fx.Write("one.fx", "Emitter Emitter Emitter");  // edited while the game runs
  FXSprite sprite;
  sprite.LoadFX("one.fx");
  EXPECT_EQ(sprite.EmitterCount(), 1);
  sprite.ClearEffect();

  Framework().fxLiveReload = true;
  sprite.LoadFX("one.fx");
  EXPECT_EQ(sprite.EmitterCount(), 3);
}

TEST_F(ParticleTest, LoadingStepsReadTheEffectsAndNumberTheirTextures) {
  // Written without WriteEffect, so the cache is still empty when step 8 runs.
  fx.Write("glow.fx", "Emitter Texture some/dir/glow.png");
  fx.Write("notes.txt", "Emitter");
  // Step 8 may come first: it reads the folder itself, loads every effect and clears it.
  PreloadPictures(8);
  EXPECT_EQ(ParticleSystem().EmitterCount(), 0);
  PreloadPictures(9);
  FXSprite sprite;
  sprite.LoadFX("glow.fx");
  ASSERT_EQ(sprite.EmitterCount(), 1);
  // The texture goes by the last part of its name.
  EXPECT_EQ(sprite.EmitterAt(0).textureId, TextureBank().ParticleTextureId("glow.png"));
  sprite.LoadFX("notes.txt");  // only ".fx" files are cached
  EXPECT_EQ(sprite.EmitterCount(), 1);
}
