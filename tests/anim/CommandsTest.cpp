// The values every long command gives at its first and last step, and the frame runs, arcs
// and dual commands step by step.
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>

#include "AnimFixture.h"
#include "anim/FrameCommands.h"
#include "anim/InstantCommands.h"
#include "anim/LookCommands.h"
#include "anim/MoveCommands.h"
#include "anim/SSC_Dual.h"
#include "anim/SlideShow.h"
#include "particles/FXSprite.h"

using animtest::AnimTest;
using animtest::Owner;

namespace {

// Returns the pointer in its own type, so a call can be nested in AddCommand or SSC_Dual and the
// caller can still use members of the concrete class, such as Radius().
template <typename C>
C* Timed(C* command, int32_t ticks) {
  command->SetDuration(ticks);
  return command;
}

// One row of the table: make builds a fresh command, and probe reads the one sprite value it
// changes. That value must be first after one tick and last after duration ticks.
struct StepCase {
  const char* name;
  std::function<SlideShowLongCommand*(PckResource*)> make;
  int32_t duration;
  // Returns double so that whole alphas and frames and fractional scales and angles go through one
  // comparison.
  std::function<double(const PckSprite&)> probe;
  double first;
  double last;
};

double Alpha(const PckSprite& s) {
  return s.Alpha();
}
double X(const PckSprite& s) {
  return s.X();
}
double Y(const PckSprite& s) {
  return s.Y();
}
double ScaleX(const PckSprite& s) {
  return s.ScaleX();
}
double Rotation(const PckSprite& s) {
  return s.Rotation();
}

// The sprite starts at (100, 100) showing frame 0 of a 40 x 20 picture.
const StepCase kCases[] = {
    {"Appear", [](PckResource*) { return new SSC_Appear(); }, 40, Alpha, 6, 255},
    {"Dissapear", [](PckResource*) { return new SSC_Dissapear(); }, 40, Alpha, 248, 0},
    {"AlphaFromTo", [](PckResource*) { return new SSC_AlphaFromTo(100.0f, 200.0f); }, 4, Alpha, 125,
     200},
    {"ScaleFromTo", [](PckResource*) { return new SSC_ScaleFromTo(1.0, 2.0); }, 4, ScaleX, 1.25,
     2.0},
    {"ScaleFromToEX turns over", [](PckResource*) { return new SSC_ScaleFromToEX(1, 1, -1, 1); }, 2,
     ScaleX, 0.0, -1.0},
    {"Stretch", [](PckResource*) { return new SSC_Stretch(); }, 4, ScaleX, 1.25, 1.0},
    {"RotateFromTo", [](PckResource*) { return new SSC_RotateFromTo(0.0, 1.0); }, 4, Rotation, 0.25,
     1.0},
    {"Raskachivanie", [](PckResource*) { return new SSC_Raskachivanie(-1, 0.5f, 0.1f); }, 4,
     Rotation, -0.4, 0.1},
    {"Pokachivanie", [](PckResource*) { return new SSC_Pokachivanie(1, 0.5f, 0.0f); }, 4, Rotation,
     0.5, 0.0},
    {"SinRotate", [](PckResource*) { return new SSC_SinRotate(3, 4, 0.0f, 1.0f); }, 4, Rotation,
     std::cos(3.1415927 / 4), -1.0},
    {"MorphTo", [](PckResource*) { return new SSC_MorphTo(300, 40); }, 3, X, 100, 300},
    {"PositionMorph", [](PckResource*) { return new SSC_PositionMorph(-30, 10); }, 3, Y, 100, 110},
    {"SpeedUpTo", [](PckResource*) { return new SSC_SpeedUpTo(200, 100); }, 4, X, 106, 200},
    {"SpeedDownTo", [](PckResource*) { return new SSC_SpeedDownTo(200, 100); }, 4, X, 150, 200},
    {"SinusMorphTo", [](PckResource*) { return new SSC_SinusMorphTo(200, 100); }, 4, X, 109, 200},
    {"RoundMove", [](PckResource*) { return new SSC_RoundMove(300, 100, 0); }, 4, X, 80, 300},
    {"RoundMove_Store", [](PckResource*) { return new SSC_RoundMove_Store(100, 300, 0); }, 4, Y, 80,
     300},
    {"FrameMorph", [](PckResource* p) { return new SSC_FrameMorph(p, 2, 5); }, 4,
     [](const PckSprite& s) { return s.Frame(); }, 2, 5},
};

}  // namespace

// Whole-number values are cut, not rounded. Appear gives 255 / 40 = 6.375, so 6. SpeedUpTo eases
// by the square of time: a quarter of the way is 1/16 of 100 pixels, 6.25, so X is 106.
// SpeedDownTo eases by the root, 0.5, so X is 150.
TEST_F(AnimTest, EveryLongCommandAtItsFirstAndLastStep) {
  for (const StepCase& c : kCases) {
    SCOPED_TRACE(c.name);
    auto* show = new SlideShow();
    // Picture and position come before AddCommand, because an idle show starts a command at once
    // and moves measure from where the sprite stands then.
    show->sprite.SetPicture(&picture, 0);
    show->sprite.SetPosition(100, 100);
    SlideShowLongCommand* command = c.make(&picture);
    // The frame commands bring their own duration, the others take the table's.
    if (command->Duration() == 0) command->SetDuration(c.duration);
    // For a frame command this checks the row itself: frames 2 to 5 are four frames, so four
    // ticks. The tick count below relies on the two being equal.
    EXPECT_EQ(command->Duration(), c.duration);
    show->AddCommand(command);
    Tick();
    EXPECT_NEAR(c.probe(show->sprite), c.first, 1e-4);
    // Step 1 has already run, so duration - 1 more ticks end exactly on the last step.
    Tick(c.duration - 1);
    EXPECT_NEAR(c.probe(show->sprite), c.last, 1e-4);
    EXPECT_TRUE(show->IsIdle());
    show->Kill();
  }
}

TEST_F(AnimTest, FadesAndScalesSetTheirFlagsAndPivots) {
  auto* show = new SlideShow();
  show->sprite.SetPicture(&picture, 0);
  show->AddCommand(Timed(new SSC_Appear(), 40));
  Tick();
  EXPECT_EQ(show->sprite.Alpha(), 6);
  Tick();
  EXPECT_EQ(show->sprite.Alpha(), 12);

  // Drops the 40-tick fade, so that the next command starts inside AddCommand and its flag can be
  // checked without a tick.
  show->Stop();
  show->AddCommand(Timed(new SSC_ScaleFromTo(1.0, 1.0), 1));
  EXPECT_TRUE(show->sprite.ScaleAboutCentre());
  // Waits behind the scale command, hence two ticks below before its pivot is read: the centre of
  // the 40 x 20 frame.
  show->AddCommand(Timed(new SSC_RotateFromTo(0.0, 0.0), 1));
  Tick(2);
  EXPECT_FLOAT_EQ(show->sprite.PivotX(), 20.0f);
  EXPECT_FLOAT_EQ(show->sprite.PivotY(), 10.0f);
  // A sway hangs from a point in the middle of the width and a quarter down the height: 40 / 2 =
  // 20 and 20 / 4 = 5.
  show->AddCommand(Timed(new SSC_Pokachivanie(1, 0.0f, 0.0f), 1));
  EXPECT_FLOAT_EQ(show->sprite.PivotX(), 20.0f);
  EXPECT_FLOAT_EQ(show->sprite.PivotY(), 5.0f);
  Tick();
  // Here the pivot is the command's own first two arguments, whatever the picture's size.
  show->AddCommand(Timed(new SSC_SinRotate(3, 4, 0.0f, 1.0f), 1));
  EXPECT_FLOAT_EQ(show->sprite.PivotX(), 3.0f);
  EXPECT_FLOAT_EQ(show->sprite.PivotY(), 4.0f);
}

// The table sees only 1.25 at a quarter and 1.0 at the end; this checks the turning point between
// them, step 2 of 4.
TEST_F(AnimTest, StretchPeaksAtMidTime) {
  auto* show = new SlideShow();
  show->AddCommand(Timed(new SSC_Stretch(), 4));
  Tick(2);
  EXPECT_FLOAT_EQ(show->sprite.ScaleX(), 1.5f);
  EXPECT_FLOAT_EQ(show->sprite.ScaleY(), 1.5f);
}

// MorphTo counts its first step as the start point, so the path is covered in duration - 1 parts.
// With two ticks, step 1 is still at 10 and step 2 is at 50; with one tick there is only the
// start.
TEST_F(AnimTest, MorphToWithDurationOneStaysAndWithTwoJumps) {
  auto* show = new SlideShow();
  show->sprite.SetPosition(10, 20);
  show->AddCommand(Timed(new SSC_MorphTo(50, 60), 1));
  Tick();
  EXPECT_EQ(show->sprite.X(), 10.0f);
  EXPECT_EQ(show->sprite.Y(), 20.0f);
  show->AddCommand(Timed(new SSC_MorphTo(50, 60), 2));
  Tick();
  EXPECT_EQ(show->sprite.X(), 10.0f);
  Tick();
  EXPECT_EQ(show->sprite.X(), 50.0f);
  EXPECT_EQ(show->sprite.Y(), 60.0f);
}

// The radius is half the distance, (300 - 100) / 2 = 100. At mid-time the straight line would be
// at 200, and the arc stands one radius back from it, at 100.
TEST_F(AnimTest, RoundMoveArcsThroughItsStartColumnAtMidTime) {
  auto* show = new SlideShow();
  show->sprite.SetPosition(100, 100);
  auto* arc = Timed(new SSC_RoundMove(300, 100, 0), 10);
  show->AddCommand(arc);
  EXPECT_EQ(arc->Radius(), 100);
  Tick(5);
  EXPECT_EQ(show->sprite.X(), 100.0f);
  EXPECT_EQ(show->sprite.Y(), 100.0f);
  Tick(5);
  EXPECT_EQ(show->sprite.X(), 300.0f);
  EXPECT_EQ(show->sprite.Y(), 100.0f);
}

// The first start covers 60 pixels and gives radius 30. The second covers 260, which would give
// 130 if the radius were worked out again.
TEST_F(AnimTest, RoundMoveKeepsTheRadiusOfItsFirstStart) {
  PckSprite sprite;
  sprite.SetPosition(0, 0);
  auto* arc = Timed(new SSC_RoundMove(0, 60, 0), 4);
  arc->SetTarget(&sprite);
  arc->Start();
  EXPECT_EQ(arc->Radius(), 30);
  sprite.SetPosition(0, -200);
  arc->Start();
  EXPECT_EQ(arc->Radius(), 30);
  arc->Kill();
}

TEST_F(AnimTest, FrameRunsShowEveryFrameForOneTick) {
  struct Run {
    SlideShowLongCommand* command;
    std::vector<int32_t> frames;
  };
  Run runs[] = {{new SSC_Forward(&picture), {0, 1, 2, 3, 4, 5, 6, 7}},
                {new SSC_Backward(&picture), {7, 6, 5, 4, 3, 2, 1, 0}}};
  for (Run& run : runs) {
    auto* show = new SlideShow();
    // The length comes from the picture's 8 frames; no duration is set here.
    EXPECT_EQ(run.command->Duration(), 8);
    show->AddCommand(run.command);
    std::vector<int32_t> frames;
    for (int i = 0; i < 8; ++i) {
      Tick();
      frames.push_back(show->sprite.Frame());
      // The sprite was given no picture, so the command must have brought it.
      EXPECT_EQ(show->sprite.GetPicture(), &picture);
    }
    EXPECT_EQ(frames, run.frames);
    EXPECT_TRUE(show->IsIdle());
  }
}

// The first member's 20 ticks set the pace for all three. At tick 5 alpha is 200 * 5 / 20 = 50,
// while its own 5 ticks would have reached 200. X is 190 * 4 / 19 = 40, as MorphTo's first step
// stays at the start.
TEST_F(AnimTest, DualRunsEveryMemberForTheFirstMembersDuration) {
  auto* owner = new Owner();
  auto* show = new SlideShow();
  show->SetParent(owner, 6);
  show->sprite.SetPosition(0, 0);
  show->AddCommand(new SSC_Dual(Timed(new SSC_MorphTo(190, 0), 20),
                                Timed(new SSC_AlphaFromTo(0.0f, 200.0f), 5),
                                Timed(new SSC_RotateFromTo(0.0, 2.0), 3)));
  show->AddCommand(new SSC_Msg(8, 0));
  Tick(5);
  EXPECT_EQ(show->sprite.Alpha(), 50);  // a quarter of the way, not at its end
  EXPECT_EQ(show->sprite.X(), 40.0f);
  // Tick 19, one short of the end: the message must still be waiting.
  Tick(14);
  EXPECT_TRUE(owner->heard.empty());
  Tick();
  EXPECT_EQ(show->sprite.X(), 190.0f);
  EXPECT_EQ(show->sprite.Alpha(), 200);
  EXPECT_FLOAT_EQ(show->sprite.Rotation(), 2.0f);
  ASSERT_EQ(owner->heard.size(), 1u);  // one "finished" for the dual, then the message
  EXPECT_EQ(owner->heard[0][2], 8);
  EXPECT_TRUE(show->IsIdle());
}

// A member left running would go on raising alpha during the ten ticks after Stop. The single live
// actor at the end is the show, so the dual and both members have been swept.
TEST_F(AnimTest, DualStoppedMidwayLeavesNoMemberBehind) {
  auto* show = new SlideShow();
  show->AddCommand(new SSC_Dual(Timed(new SSC_Appear(), 10), Timed(new SSC_Stretch(), 1)));
  Tick(3);
  show->Stop();
  const int32_t alpha = show->sprite.Alpha();
  Tick(10);
  EXPECT_EQ(show->sprite.Alpha(), alpha);
  EXPECT_EQ(LiveActors(), 1);
}

// Picture commands are instant: each takes effect inside AddCommand, so no tick is needed between
// the checks.
TEST_F(AnimTest, SetPckWithoutPictureClearsTheSprite) {
  auto* show = new SlideShow();
  show->AddCommand(new SSC_SetPck(&picture, 2));
  EXPECT_EQ(show->sprite.GetWidth(), 40);
  show->AddCommand(new SSC_SetPck(nullptr, 0));
  EXPECT_EQ(show->sprite.GetPicture(), nullptr);
  EXPECT_EQ(show->sprite.GetWidth(), 0);
  EXPECT_EQ(show->sprite.GetRect(), SpriteRect{});
}

// Picture commands act on any picture sprite, a class derived from PckSprite too, and leave
// sprites of other kinds as they are.
TEST_F(AnimTest, PictureCommandsServeEveryPictureSpriteAndNoOtherKind) {
  struct Framed : PckSprite {};
  Framed framed;
  FXSprite effect;
  // The list's type is spelled out because the two pointers have different types.
  for (Sprite* target : std::initializer_list<Sprite*>{&framed, &effect}) {
    auto* set = new SSC_SetPck(&picture, 1);
    set->SetTarget(target);
    // Start reports true for the effect sprite too, although nothing in it changes.
    EXPECT_TRUE(set->Start());
    auto* sway = Timed(new SSC_Pokachivanie(1, 0.5f, 0.0f), 4);
    sway->SetTarget(target);
    sway->Start();
    set->Kill();
    sway->Kill();
  }
  EXPECT_EQ(framed.GetPicture(), &picture);
  EXPECT_EQ(framed.GetWidth(), 40);
  EXPECT_EQ(framed.PivotX(), 20.0f);
  EXPECT_EQ(framed.PivotY(), 5.0f);
  EXPECT_EQ(effect.GetWidth(), 0);
  EXPECT_EQ(effect.PivotX(), 0.0f);
  // The sweep in this tick deletes the killed commands while their target sprites, locals of this
  // test, still exist.
  Tick();
}
