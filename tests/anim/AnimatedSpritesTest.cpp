// FlashingSprite and RepeateSprite: their endless rounds and their end with Kill.
#include "AnimFixture.h"
#include "anim/AnimatedSprites.h"
#include "anim/SlideShow.h"
#include "scene/Sprite.h"

using animtest::AnimTest;

TEST_F(AnimTest, FlashingSpriteFadesInAndOutUntilKilled) {
  const int32_t spritesBefore = SpriteCount();
  auto* flash = new FlashingSprite(&picture, 70, 80, 4);
  const PckSprite& sprite = flash->Show()->sprite;
  EXPECT_EQ(sprite.X(), 70.0f);
  EXPECT_EQ(sprite.Y(), 80.0f);
  EXPECT_EQ(sprite.GetPicture(), &picture);
  EXPECT_EQ(sprite.Frame(), 0);
  std::vector<int32_t> alphas;
  for (int i = 0; i < 16; ++i) {
    Tick();
    alphas.push_back(sprite.Alpha());
  }
  // In over 4 ticks and out over 4; the fade-out's first step follows the fade-in's last in
  // the same tick, and the next round starts the tick after the message.
  EXPECT_EQ(alphas, (std::vector<int32_t>{63, 127, 191, 191, 127, 63, 0,  //
                                          63, 127, 191, 191, 127, 63, 0, 63, 127}));
  EXPECT_EQ(SpriteCount(), spritesBefore + 1);
  flash->Kill();
  EXPECT_EQ(LiveActors(), 0);
  EXPECT_EQ(SpriteCount(), spritesBefore);
}

TEST_F(AnimTest, RepeateSpriteRunsItsFramesForeverWithAPause) {
  PckResource four;
  for (int32_t i = 0; i < 4; ++i) four.AddFrame(i * 10, 0, 10, 10);
  auto* repeat = new RepeateSprite(&four, 5, 6, 8);
  const PckSprite& sprite = repeat->Show()->sprite;
  EXPECT_EQ(sprite.X(), 5.0f);
  std::vector<int32_t> frames;
  for (int i = 0; i < 19; ++i) {
    Tick();
    frames.push_back(sprite.Frame());
  }
  // 8 ticks of frames, a 2-tick wait that begins on the run's last tick, then again.
  EXPECT_EQ(frames, (std::vector<int32_t>{0, 0, 0, 1, 1, 2, 2, 3, 3,  //
                                          0, 0, 0, 1, 1, 2, 2, 3, 3, 0}));
  repeat->Kill();
  EXPECT_EQ(LiveActors(), 0);
}

TEST_F(AnimTest, RepeateSpriteShorterThanItsFramesStillRepeats) {
  // A period below the frame count leaves no pause; the animation must not freeze.
  auto* repeat = new RepeateSprite(&picture, 0, 0, 4);
  const PckSprite& sprite = repeat->Show()->sprite;
  std::vector<int32_t> frames;
  for (int i = 0; i < 10; ++i) {
    Tick();
    frames.push_back(sprite.Frame());
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{0, 2, 4, 7, 0, 2, 4, 7, 0, 2}));
  repeat->Kill();
}
