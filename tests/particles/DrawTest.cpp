// Drawing: particle groups between the sprites of lower and higher layers, both blend
// modes, the quads of the mesh, the scene rule, the mode switch, and effect slide shows.
#include <cmath>

#include "ParticleFixture.h"
#include "anim/InstantCommands.h"
#include "anim/MoveCommands.h"
#include "anim/SlideShow.h"
#include "particles/FXSprite.h"
#include "render/CTextureBank.h"
#include "scene/PckResource.h"

using particletest::ParticleTest;
using particletest::PlainEmitter;
using platform::headless::RecordedDraw;

namespace {

// Textures named as the bank names particle textures, so that draws can be told apart.
void MakeParticleTexture(const std::string& file) {
  ASSERT_EQ(TextureBank().CreateBlankTexture("./pic/particles/" + file, 4, 4), kTextureOk);
}

// One recorded draw in short: "Q:name" for a quad batch, "M<blend>:name/<vertices>" for a
// mesh range.
std::vector<std::string> Summary() {
  std::vector<std::string> out;
  for (const RecordedDraw& d : platform::headless::Recorder().Draws()) {
    if (d.kind == RecordedDraw::Kind::Quads) {
      out.push_back("Q:" + d.textureName);
    } else {
      const size_t slash = d.textureName.rfind('/');
      out.push_back("M" + std::to_string(d.blend) + ":" + d.textureName.substr(slash + 1) + "/" +
                    std::to_string(d.vertices.size()));
    }
  }
  return out;
}

// DrawFrame opens and closes the scene itself.
void DrawOneFrame() {
  DrawFrame();
}

}  // namespace

TEST_F(ParticleTest, GroupsAreDrawnBetweenTheSpritesOfLowerAndHigherLayers) {
  for (const char* t : {"glow.png", "smoke.png", "low.png", "high.png"}) MakeParticleTexture(t);
  ASSERT_EQ(TextureBank().CreateBlankTexture("below", 8, 8), kTextureOk);
  ASSERT_EQ(TextureBank().CreateBlankTexture("above", 8, 8), kTextureOk);
  WriteEffect("mid.fx",
              "Emitter Texture glow.png ParticlesPerEmit 2 EmitInterval 9 "
              "Emitter Texture smoke.png IsUseDarkShading 1 EmitInterval 9");
  WriteEffect("low.fx", "Emitter Texture low.png ParticlesPerEmit 3 EmitInterval 9");
  WriteEffect("high.fx", "Emitter Texture high.png EmitInterval 9");
  PckResource belowPic, abovePic;
  belowPic.SetTexture("below", 8, 8);
  belowPic.AddFrame(0, 0, 8, 8);
  abovePic.SetTexture("above", 8, 8);
  abovePic.AddFrame(0, 0, 8, 8);

  PckSprite below, above;
  below.SetPicture(&belowPic, 0);
  below.SetLayer(10);
  above.SetPicture(&abovePic, 0);
  above.SetLayer(30);
  FXSprite mid, low, high;
  mid.SetLayer(20);
  mid.LoadFX("mid.fx");
  low.SetLayer(5);
  low.LoadFX("low.fx");
  low.SetVisible(false);  // its particles are drawn by the first effect sprite drawn
  high.SetLayer(50);
  high.LoadFX("high.fx");
  high.SetVisible(false);  // nothing drawn at or above its layer: its particles stay hidden

  DrawOneFrame();
  // Nothing is drawn before the particles have been advanced once.
  EXPECT_EQ(Summary(), (std::vector<std::string>{"Q:below", "Q:above"}));

  StepParticles(0.05f);
  const std::vector<std::string> expected = {"Q:below", "M0:glow.png/12", "M0:low.png/18",
                                             "M2:smoke.png/6", "Q:above"};
  DrawOneFrame();
  EXPECT_EQ(Summary(), expected);
  // Every scene starts again from no layer drawn.
  DrawOneFrame();
  EXPECT_EQ(Summary(), expected);
}

TEST_F(ParticleTest, EffectSpritesOfOneLayerDrawTheirGroupsOnce) {
  MakeParticleTexture("dot.png");
  WriteEffect("e.fx", PlainEmitter("EmitInterval 9"));
  FXSprite first, second;
  first.SetLayer(7);
  second.SetLayer(7);
  first.LoadFX("e.fx");
  second.LoadFX("e.fx");
  StepParticles(0.05f);
  for (int frame = 0; frame < 2; ++frame) {
    DrawOneFrame();
    EXPECT_EQ(Summary(), (std::vector<std::string>{"M0:dot.png/12"}));
  }
}

TEST_F(ParticleTest, AParticleIsASquareOfItsSizeTurnedByItsSpin) {
  MakeParticleTexture("dot.png");
  WriteEffect("q.fx", PlainEmitter("EmitInterval 9 Velocity 0 PartColor 1 1 0.5 0 0.25 0 "
                                   "SpinOverLife 1 0.25 0"));
  FXSprite sprite;
  sprite.SetPosition(100, 50);
  sprite.LoadFX("q.fx");
  StepParticles(0.05f);
  DrawOneFrame();
  const auto draws = Recorder().Draws();
  ASSERT_EQ(draws.size(), 1u);
  ASSERT_EQ(draws[0].vertices.size(), 6u);
  // A quarter turn either way puts the corners of the 8 x 8 square on the axes' diagonals
  // turned by 90 degrees: the square covers (96, 46) to (104, 54) in either case.
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const auto& v : draws[0].vertices) {
    minX = std::fmin(minX, v.x);
    maxX = std::fmax(maxX, v.x);
    minY = std::fmin(minY, v.y);
    maxY = std::fmax(maxY, v.y);
    EXPECT_EQ(v.colour, 0x40FF8000u);
  }
  EXPECT_NEAR(minX, 96.0f, 1e-3);
  EXPECT_NEAR(maxX, 104.0f, 1e-3);
  EXPECT_NEAR(minY, 46.0f, 1e-3);
  EXPECT_NEAR(maxY, 54.0f, 1e-3);
  // Turned by a quarter, texture corner (0, 0) is no longer the top-left one.
  const auto& firstCorner = draws[0].vertices[0];
  EXPECT_FALSE(std::fabs(firstCorner.x - 96.0f) < 1e-3 && std::fabs(firstCorner.y - 46.0f) < 1e-3);
}

TEST_F(ParticleTest, AColourThatIsNotANumberDrawsAsZero) {
  MakeParticleTexture("dot.png");
  WriteEffect("nan.fx", PlainEmitter("EmitInterval 9 Velocity 0 PartColor 1 nan 1 0.5 1 0"));  // one key: red NaN
  FXSprite sprite;
  sprite.SetPosition(100, 50);
  sprite.LoadFX("nan.fx");
  StepParticles(0.05f);
  DrawOneFrame();
  const auto draws = Recorder().Draws();
  ASSERT_EQ(draws.size(), 1u);
  ASSERT_FALSE(draws[0].vertices.empty());
  for (const auto& v : draws[0].vertices) EXPECT_EQ(v.colour, 0xFF00FF80u);
}

// The pool and the mesh start small and grow with the particles alive, up to the most the
// pool may hold; every live particle is drawn on the way, and the old mesh is freed.
TEST_F(ParticleTest, ThePoolAndTheMeshGrowWithTheParticlesAlive) {
  MakeParticleTexture("dot.png");
  EXPECT_EQ(ParticleSystem().PoolRoom(), kFirstParticleRoom);
  EXPECT_EQ(ParticleSystem().MeshRoom(), kFirstParticleRoom);
  const int meshes = Recorder().LiveMeshes();
  WriteEffect("few.fx", PlainEmitter("ParticlesPerEmit 100 EmitInterval 9 Velocity 0"));
  WriteEffect("more.fx", PlainEmitter("ParticlesPerEmit 700 EmitInterval 9 Velocity 0"));
  FXSprite few;
  few.LoadFX("few.fx");
  StepParticles(0.05f);
  EXPECT_EQ(ParticleSystem().PoolRoom(), kFirstParticleRoom);
  FXSprite more;
  more.LoadFX("more.fx");
  StepParticles(0.05f);
  EXPECT_EQ(ParticleSystem().LiveCount(), 800);
  EXPECT_EQ(ParticleSystem().PoolRoom(), 1024);
  EXPECT_EQ(ParticleSystem().MeshRoom(), 1024);
  EXPECT_EQ(Recorder().LiveMeshes(), meshes) << "the smaller mesh is gone";
  DrawOneFrame();
  EXPECT_EQ(Summary(), (std::vector<std::string>{"M0:dot.png/4800"}));
  // Slots beyond the pool read as free.
  EXPECT_FALSE(ParticleSystem().Slot(kParticlePoolSize - 1).IsAlive());
}

TEST_F(ParticleTest, TheMeshIsRebuiltAfterAModeSwitch) {
  MakeParticleTexture("dot.png");
  WriteEffect("e.fx", PlainEmitter("EmitInterval 9"));
  FXSprite sprite;
  sprite.LoadFX("e.fx");
  StepParticles(0.05f);
  ParticleSystem().ReleaseDeviceResources();
  EXPECT_FALSE(ParticleSystem().HasMesh());
  DrawOneFrame();
  EXPECT_TRUE(Recorder().Draws().empty());
  ParticleSystem().RecreateDeviceResources();
  DrawOneFrame();
  EXPECT_EQ(Summary(), (std::vector<std::string>{"M0:dot.png/6"}));
}

TEST_F(ParticleTest, EffectSlideShowMovesItsEmittersAndEndsItsEffect) {
  WriteEffect("e.fx", PlainEmitter("EmitInterval 0.001"));
  auto* show = new SlideShowFX();
  show->sprite.LoadFX("e.fx");
  EXPECT_EQ(show->sprite.Layer(), kDefaultEffectLayer);
  auto* move = new SSC_MorphTo(40, 0);
  move->SetDuration(2);
  show->AddCommand(move);
  show->AddCommand(new SSC_FXDone());
  MergeNewborn();
  UpdatePass();
  UpdatePass();
  EXPECT_EQ(show->sprite.EmitterCount(), 0);
  EXPECT_EQ(ParticleSystem().EmitterCount(), 0);
  EXPECT_EQ(show->sprite.X(), 40.0f);
}

TEST_F(ParticleTest, EffectSpriteMovesEmittersOnlyByWholePixels) {
  WriteEffect("two.fx", "Emitter Emitter");
  FXSprite sprite;
  sprite.SetLayer(3);
  sprite.SetPosition(10, 20);
  sprite.LoadFX("two.fx");
  ASSERT_EQ(sprite.EmitterCount(), 2);
  EXPECT_EQ(sprite.Layer(), 3);
  sprite.SetPositionF(55.5f, 66.5f);
  EXPECT_EQ(sprite.EmitterAt(1).x, 10);
  sprite.SetPosition(30, 40);
  sprite.SetLayer(9);
  sprite.SetScale(2.0f, 0.5f);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(sprite.EmitterAt(i).x, 30);
    EXPECT_EQ(sprite.EmitterAt(i).y, 40);
    EXPECT_EQ(sprite.EmitterAt(i).layer, 9);
    EXPECT_FLOAT_EQ(sprite.EmitterAt(i).scaleY, 0.5f);
  }
  EXPECT_EQ(sprite.GetRect(), SpriteRect{});
}
