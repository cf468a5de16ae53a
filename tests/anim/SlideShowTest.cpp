// The slide-show queue: instant commands inside AddCommand, hand-over between long commands
// within one tick, duration edge cases, Stop, messages to the owner and destruction.
#include "AnimFixture.h"
#include "anim/InstantCommands.h"
#include "anim/LookCommands.h"
#include "anim/MoveCommands.h"
#include "anim/SlideShow.h"

using animtest::AnimTest;
using animtest::Owner;

namespace {

SSC_Appear* Appear(int32_t ticks) {
  auto* c = new SSC_Appear();
  c->SetDuration(ticks);
  return c;
}

SSC_MorphTo* MorphTo(int32_t x, int32_t y, int32_t ticks) {
  auto* c = new SSC_MorphTo(x, y);
  c->SetDuration(ticks);
  return c;
}

}  // namespace

TEST_F(AnimTest, InstantOnlyQueueTakesEffectInsideAddCommand) {
  auto* owner = new Owner();
  auto* show = new SlideShow();
  show->SetParent(owner, 7);
  show->AddCommand(new SSC_Move(30, 40));
  show->AddCommand(new SSC_SetAlpha(90));
  show->AddCommand(new SSC_SetLayer(12));
  show->AddCommand(new SSC_SetPck(&picture, 3));
  show->AddCommand(new SSC_Msg(5, 66));

  EXPECT_EQ(show->sprite.X(), 30.0f);
  EXPECT_EQ(show->sprite.Y(), 40.0f);
  EXPECT_EQ(show->sprite.Alpha(), 90);
  EXPECT_EQ(show->sprite.Layer(), 12);
  EXPECT_EQ(show->sprite.GetPicture(), &picture);
  EXPECT_EQ(show->sprite.Frame(), 3);
  // The message reaches the owner under the slide show's id, not the command's.
  ASSERT_EQ(owner->heard.size(), 1u);
  EXPECT_EQ(owner->heard[0], (std::array<int32_t, 4>{7, 0, 5, 66}));
  EXPECT_TRUE(show->IsIdle());
  EXPECT_EQ(show->QueuedCount(), 0);
  // Every command was killed: only the owner and the show are left.
  EXPECT_EQ(LiveActors(), 2);
}

TEST_F(AnimTest, ConsecutiveLongCommandsFollowWithoutAnIdleTick) {
  auto* show = new SlideShow();
  show->AddCommand(Appear(2));
  show->AddCommand(MorphTo(50, 0, 2));
  show->AddCommand(new SSC_SetAlpha(10));
  show->AddCommand(MorphTo(50, 80, 2));
  EXPECT_EQ(show->QueuedCount(), 3);  // appended behind the running fade

  Tick();
  EXPECT_EQ(show->sprite.Alpha(), 127);
  Tick();  // the fade ends and the move applies its first step in the same pass
  EXPECT_EQ(show->sprite.Alpha(), 255);
  EXPECT_EQ(show->sprite.X(), 0.0f);
  Tick();  // the move ends; the instant alpha and the next move's first step follow at once
  EXPECT_EQ(show->sprite.X(), 50.0f);
  EXPECT_EQ(show->sprite.Alpha(), 10);
  EXPECT_EQ(show->sprite.Y(), 0.0f);
  Tick();
  EXPECT_EQ(show->sprite.Y(), 80.0f);
  EXPECT_TRUE(show->IsIdle());
}

TEST_F(AnimTest, CommandAddedOutsideThePassStepsOnTheNextTick) {
  auto* show = new SlideShow();
  show->sprite.SetPosition(10, 10);
  show->AddCommand(MorphTo(20, 10, 2));  // starts at once, but applies nothing yet
  EXPECT_EQ(show->sprite.X(), 10.0f);
  EXPECT_FALSE(show->IsIdle());
  Tick();
  EXPECT_EQ(show->sprite.X(), 10.0f);
  Tick();
  EXPECT_EQ(show->sprite.X(), 20.0f);
}

TEST_F(AnimTest, DurationOneFinishesOnItsFirstTickWithTheStartValue) {
  auto* owner = new Owner();
  auto* show = new SlideShow();
  show->SetParent(owner, 1);
  show->sprite.SetPosition(5, 6);
  show->AddCommand(MorphTo(100, 200, 1));
  show->AddCommand(new SSC_Msg(9, 0));
  Tick();
  EXPECT_EQ(show->sprite.X(), 5.0f);
  EXPECT_EQ(show->sprite.Y(), 6.0f);
  EXPECT_TRUE(show->IsIdle());
  ASSERT_EQ(owner->heard.size(), 1u);
  EXPECT_EQ(owner->heard[0][2], 9);
}

TEST_F(AnimTest, DurationZeroNeverStepsUntilStopped) {
  auto* show = new SlideShow();
  show->sprite.SetAlpha(40);
  show->AddCommand(Appear(0));
  show->AddCommand(new SSC_SetAlpha(200));
  Tick(50);
  EXPECT_EQ(show->sprite.Alpha(), 40);
  EXPECT_FALSE(show->IsIdle());

  show->Stop();
  EXPECT_TRUE(show->IsIdle());
  EXPECT_EQ(show->QueuedCount(), 0);
  EXPECT_EQ(show->sprite.Alpha(), 40);  // the discarded instant command never ran
  show->AddCommand(new SSC_SetAlpha(99));
  EXPECT_EQ(show->sprite.Alpha(), 99);
}

TEST_F(AnimTest, StopKeepsTheLastAppliedStepAndEmptiesTheQueue) {
  auto* owner = new Owner();
  auto* show = new SlideShow();
  show->SetParent(owner, 3);
  show->AddCommand(Appear(40));
  show->AddCommand(new SSC_Msg(1, 0));
  Tick(2);
  show->Stop();
  EXPECT_EQ(show->sprite.Alpha(), 12);
  EXPECT_TRUE(show->IsIdle());
  EXPECT_EQ(show->QueuedCount(), 0);
  Tick(40);
  EXPECT_EQ(show->sprite.Alpha(), 12);
  EXPECT_TRUE(owner->heard.empty());
  EXPECT_EQ(LiveActors(), 2);

  // A stop on an idle show changes nothing.
  show->Stop();
  EXPECT_EQ(show->sprite.Alpha(), 12);
  EXPECT_TRUE(show->IsIdle());
}

TEST_F(AnimTest, FinishingTheQueueTellsTheOwnerNothing) {
  auto* owner = new Owner();
  auto* show = new SlideShow();
  show->SetParent(owner, 2);
  show->AddCommand(Appear(3));
  Tick(5);
  EXPECT_TRUE(show->IsIdle());
  EXPECT_TRUE(owner->heard.empty());
}

TEST_F(AnimTest, KillingARunningShowStopsItsCommandsSilently) {
  auto* owner = new Owner();
  auto* show = new SlideShow();
  show->SetParent(owner, 4);
  show->AddCommand(Appear(10));
  show->AddCommand(MorphTo(9, 9, 10));
  show->AddCommand(new SSC_Msg(1, 1));
  Tick(3);
  show->Kill();
  EXPECT_EQ(LiveActors(), 1);  // the show and all its commands are gone
  Tick(20);
  EXPECT_TRUE(owner->heard.empty());
}

TEST_F(AnimTest, DestroyingEverythingAtOnceIsSafeInAnyOrder) {
  // Commands built before their show come first in the registry and are deleted first.
  auto* early = Appear(10);
  auto* queued = MorphTo(1, 1, 5);
  auto* show = new SlideShow();
  show->AddCommand(early);
  show->AddCommand(queued);
  Tick();
  DestroyAllActors();
  EXPECT_EQ(CountActors(), 0);
}

TEST_F(AnimTest, MessagePostedFromTheQueueCanRestartTheShow) {
  // An owner that queues a new round on every message, as repeating animations do.
  class Looper : public Actor {
   public:
    int32_t OnNotify(int32_t, int32_t, int32_t v2, int32_t) override {
      if (v2 == 1 && ++rounds < 3) {
        show->AddCommand(Appear(2));
        show->AddCommand(new SSC_Msg(1, 0));
      }
      return 1;
    }
    SlideShow* show = nullptr;
    int rounds = 0;
  };
  auto* looper = new Looper();
  looper->show = new SlideShow();
  looper->show->SetParent(looper, 0);
  looper->show->AddCommand(new SSC_Msg(1, 0));
  EXPECT_EQ(looper->rounds, 1);
  EXPECT_FALSE(looper->show->IsIdle());
  Tick(2);
  EXPECT_EQ(looper->rounds, 2);
  Tick(3);
  EXPECT_EQ(looper->rounds, 3);
  EXPECT_TRUE(looper->show->IsIdle());
}

TEST_F(AnimTest, ALongQueuePlaysInOrderPastQueuedCommandsDeletedOrAddedOnTheWay) {
  // The owner adds a pause and a message of its own when it hears message 3.
  class Adder : public Owner {
   public:
    int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override {
      Owner::OnNotify(childId, v1, v2, v3);
      if (v2 == 3) {
        show->AddCommand(MorphTo(1, 1, 2));
        show->AddCommand(new SSC_Msg(100, 0));
      }
      return 1;
    }
    SlideShow* show = nullptr;
  };
  auto* owner = new Adder();
  owner->show = new SlideShow();
  owner->show->SetParent(owner, 4);
  std::vector<SlideShowCommand*> messages;
  for (int32_t i = 1; i <= 24; ++i) {
    owner->show->AddCommand(MorphTo(i, i, 1 + i % 3));
    messages.push_back(new SSC_Msg(i, i * 10));
    owner->show->AddCommand(messages.back());
  }
  EXPECT_EQ(owner->show->QueuedCount(), 47);
  delete messages[6];    // message 7, queued: passed over
  delete messages[19];   // message 20
  Tick(200);
  std::vector<int32_t> heard;
  for (const auto& h : owner->heard) {
    EXPECT_EQ(h[0], 4);
    heard.push_back(h[2]);
  }
  std::vector<int32_t> expected;
  for (int32_t i = 1; i <= 24; ++i) {
    if (i == 7 || i == 20) continue;
    expected.push_back(i);
  }
  expected.push_back(100);  // behind everything queued before it
  EXPECT_EQ(heard, expected);
  EXPECT_TRUE(owner->show->IsIdle());
  EXPECT_EQ(owner->show->sprite.X(), 1.0f);
}
