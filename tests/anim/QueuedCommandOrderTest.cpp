// Where queued commands stand among the other actors: a command waiting in a queue keeps its
// place of construction, so when it starts decides whether its first step falls in the
// pass that started it or in the next one; the walks over all actors, the sweep's order of
// deletion and a deletion during a pass treat it like any other actor.
#include <functional>
#include <string>
#include <vector>

#include "AnimFixture.h"
#include "anim/InstantCommands.h"
#include "anim/LookCommands.h"
#include "anim/SSC_Dual.h"
#include "anim/SlideShow.h"

using animtest::AnimTest;

namespace {

std::vector<std::string> g_log;

// A long command that logs "name:step" for every step it applies and "~name" when deleted.
class Step : public SlideShowLongCommand {
 public:
  Step(std::string name, int32_t ticks) : name_(std::move(name)) { duration_ = ticks; }
  ~Step() override { g_log.push_back("~" + name_); }
  void Apply(int32_t step, int32_t) override { g_log.push_back(name_ + ":" + std::to_string(step)); }

 private:
  std::string name_;
};

// An instant command that logs "name!" when it runs and "~name" when deleted.
class Instant : public SlideShowCommand {
 public:
  explicit Instant(std::string name) : name_(std::move(name)) {}
  ~Instant() override { g_log.push_back("~" + name_); }
  bool Start() override {
    g_log.push_back(name_ + "!");
    return true;
  }

 private:
  std::string name_;
};

// A plain actor that logs its updates and deletion and runs an optional action in its update.
struct Plain : Actor {
  std::string name;
  std::function<void()> onUpdate;
  explicit Plain(std::string n) : name(std::move(n)) {}
  ~Plain() override { g_log.push_back("~" + name); }
  void Update() override {
    g_log.push_back(name);
    if (onUpdate) {
      auto action = onUpdate;
      action();
    }
  }
};

using Log = std::vector<std::string>;

// The log of n ticks.
Log Ticks(int n) {
  g_log.clear();
  testsupport::LogicTick(n);
  return g_log;
}

class QueuedCommandOrderTest : public AnimTest {
 protected:
  void SetUp() override {
    AnimTest::SetUp();
    g_log.clear();
  }
};

}  // namespace

// The second command of a queue starts when the first one ends inside its update; its first
// step comes in the same pass when it was made after the first one, else in the next pass.
// The slide show's own place never matters.
TEST_F(QueuedCommandOrderTest, ANextCommandStepsInThePassThatStartedItOnlyWhenMadeLater) {
  const Log later = {"a:1", "a:2", "b:1", "~a", "b:2", "~b"};
  const Log earlier = {"a:1", "a:2", "~a", "b:1", "b:2", "~b"};
  struct Case {
    const char* order;  // construction order of the show (s), the first (a) and second (b)
    const Log& expected;  // four ticks
  };
  const Case cases[] = {{"sab", later},   {"asb", later},   {"abs", later},
                        {"sba", earlier}, {"bsa", earlier}, {"bas", earlier}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    DestroyAllActors();
    SlideShow* show = nullptr;
    Step* a = nullptr;
    Step* b = nullptr;
    for (const char* p = c.order; *p; ++p) {
      if (*p == 's') show = new SlideShow();
      if (*p == 'a') a = new Step("a", 2);
      if (*p == 'b') b = new Step("b", 2);
    }
    MergeNewborn();
    show->AddCommand(a);
    show->AddCommand(b);
    EXPECT_EQ(Ticks(4), c.expected);
    EXPECT_TRUE(show->IsIdle());
  }
}

// A command queued by an actor during the pass into an idle show starts at once; its first
// step comes later in that pass when the command stands after the actor, else next pass.
TEST_F(QueuedCommandOrderTest, ACommandQueuedDuringThePassStepsWhereItStands) {
  auto* show = new SlideShow();
  auto* early = new Step("early", 2);
  auto* p = new Plain("p");
  auto* late = new Step("late", 2);
  MergeNewborn();
  p->onUpdate = [&] {
    p->onUpdate = nullptr;
    show->AddCommand(late);
  };
  EXPECT_EQ(Ticks(1), (Log{"p", "late:1"}));
  EXPECT_EQ(Ticks(1), (Log{"p", "late:2", "~late"}));
  p->onUpdate = [&] {
    p->onUpdate = nullptr;
    show->AddCommand(early);
  };
  EXPECT_EQ(Ticks(1), (Log{"p"}));
  EXPECT_EQ(Ticks(1), (Log{"early:1", "p"}));
  EXPECT_EQ(Ticks(1), (Log{"early:2", "p", "~early"}));
}

// Members of a dual command start with it and step in their own places of construction.
TEST_F(QueuedCommandOrderTest, DualMembersStepInTheirOwnPlaces) {
  auto* second = new Step("second", 1);
  new Plain("p");
  auto* first = new Step("first", 2);
  auto* show = new SlideShow();
  MergeNewborn();
  show->AddCommand(new SSC_Dual(first, second));
  EXPECT_EQ(Ticks(1), (Log{"second:1", "p", "first:1"}));
  EXPECT_EQ(Ticks(1), (Log{"second:2", "p", "first:2", "~second", "~first"}));
}

// Killed queued commands, running ones and plain actors go in one sweep, in construction
// order; the walk over all actors and the count include the queued ones in that order.
TEST_F(QueuedCommandOrderTest, QueuedCommandsAreWalkedCountedAndSweptInConstructionOrder) {
  auto* p1 = new Plain("p1");
  auto* q1 = new Step("q1", 5);
  auto* show = new SlideShow();
  auto* run = new Step("run", 5);
  auto* i1 = new Instant("i1");
  auto* p2 = new Plain("p2");
  auto* q2 = new Step("q2", 5);
  MergeNewborn();
  show->AddCommand(run);
  show->AddCommand(i1);
  show->AddCommand(q1);
  show->AddCommand(q2);
  std::vector<Actor*> walked;
  ForEachActor([&](Actor* a) { walked.push_back(a); });
  EXPECT_EQ(walked, (std::vector<Actor*>{p1, q1, show, run, i1, p2, q2}));
  EXPECT_EQ(CountActors(), 7);
  EXPECT_TRUE(IsLiveActor(q1));
  EXPECT_TRUE(IsLiveActor(i1));
  // A newborn comes last in the walk until merged.
  auto* p3 = new Plain("p3");
  walked.clear();
  ForEachActor([&](Actor* a) { walked.push_back(a); });
  EXPECT_EQ(walked.back(), p3);
  MergeNewborn();
  q2->Kill();
  p2->Kill();
  p1->Kill();
  EXPECT_FALSE(IsLiveActor(q2));
  show->Kill();  // its destructor discards run, i1 and q1: they go in the second round
  g_log.clear();
  Sweep();
  EXPECT_EQ(g_log, (Log{"~p1", "~p2", "~q2", "~q1", "~run", "~i1"}));
  EXPECT_EQ(CountActors(), 1);
}

// A queued command deleted outright during a pass, before the running actor, passes over the
// actor after the running one, as any deleted actor does (a queued one there, the plain
// actor further on is updated).
TEST_F(QueuedCommandOrderTest, AQueuedCommandDeletedDuringThePassKeepsTheSkipRule) {
  struct Case {
    const char* order;  // q: the queued victim, r: the running actor that deletes it,
                        // w: another queued command, x and y: plain actors
    Log expected;
  };
  const Case cases[] = {
      {"qrxy", {"r", "~q", "y"}},
      {"qrwxy", {"r", "~q", "x", "y"}},
      {"rqxy", {"r", "~q", "x", "y"}},
      {"xqry", {"x", "r", "~q"}},
      {"qxwry", {"x", "r", "~q"}},
      {"qxrwy", {"x", "r", "~q", "y"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    DestroyAllActors();
    auto* show = new SlideShow();
    show->AddCommand(new SSC_Wait(100));
    Step* q = nullptr;
    Plain* r = nullptr;
    for (const char* p = c.order; *p; ++p) {
      if (*p == 'q') q = new Step("q", 2);
      if (*p == 'w') show->AddCommand(new Step("w", 2));
      if (*p == 'r') r = new Plain("r");
      if (*p == 'x') new Plain("x");
      if (*p == 'y') new Plain("y");
    }
    show->AddCommand(q);
    MergeNewborn();
    Ticks(1);
    r->onUpdate = [&] {
      r->onUpdate = nullptr;
      delete q;
    };
    g_log.clear();
    UpdatePass();
    EXPECT_EQ(g_log, c.expected);
    EXPECT_EQ(show->QueuedCount(), std::string(c.order).find('w') != std::string::npos ? 1 : 0);
  }
}
