/*
 * Checks how actors pass notifications up their parents and how the registry creates, counts and
 * deletes them. Actors are made with plain new and belong to the registry: Kill asks for deletion,
 * Sweep carries it out, and the fixture destroys whatever is left. Tests that count actors call
 * MergeNewborn first.
 */
#include <stdexcept>
#include <tuple>
#include <vector>

#include "FrameworkFixture.h"

namespace {
struct Listener : Actor {
  std::vector<std::tuple<int, int, int, int>> heard;
  int32_t OnNotify(int32_t id, int32_t a, int32_t b, int32_t c) override {
    heard.emplace_back(id, a, b, c);
    return 1;
  }
};
struct PassThrough : Actor {};
struct Owner : Actor {
  Actor* child;
  explicit Owner(Actor* c) : child(c) {}
  // Runs in the middle of Sweep, so the registry gets a new Kill while it is already deleting.
  ~Owner() override { child->Kill(); }
};
}  // namespace

using ActorRegistryTest = FrameworkTest;

TEST_F(ActorRegistryTest, NotificationsPassUpUnderTheParentsId) {
  auto* top = new Listener;
  auto* middle = new PassThrough;
  auto* child = new PassThrough;
  middle->SetParent(top, 7);
  child->SetParent(middle, 3);
  child->Notify(1, 2, 3);
  ASSERT_EQ(top->heard.size(), 1u);
  // Each level puts in its own id: middle hears 3, then passes the call up under 7.
  EXPECT_EQ(top->heard[0], std::make_tuple(7, 1, 2, 3));
  auto* orphan = new PassThrough;
  orphan->Notify(9, 9, 9);  // vanishes
  EXPECT_EQ(top->heard.size(), 1u);
}

TEST_F(ActorRegistryTest, SweepDeletesChildrenKilledByDestructorsAndKeepsOrder) {
  MergeNewborn();
  auto* child = new PassThrough;
  auto* keep = new PassThrough;
  auto* owner = new Owner(child);
  MergeNewborn();
  owner->Kill();
  owner->Kill();  // twice is harmless
  Sweep();
  // Only keep is left: the child, older than its owner, went in the same Sweep.
  EXPECT_EQ(CountActors(), 1);
  keep->Kill();
  Sweep();
  EXPECT_EQ(CountActors(), 0);
}

namespace {
struct Throwing : Actor {
  Throwing() { throw std::runtime_error("refused"); }
};
}  // namespace

TEST_F(ActorRegistryTest, AnActorWhoseConstructorThrowsLeavesNoTraceInTheRegistry) {
  MergeNewborn();
  auto* before = new PassThrough;
  // The Actor base is already built when the body throws, so its destructor runs.
  EXPECT_THROW(new Throwing, std::runtime_error);
  MergeNewborn();
  EXPECT_EQ(CountActors(), 1);
  before->Kill();
  Sweep();
  EXPECT_EQ(CountActors(), 0);
}

TEST_F(ActorRegistryTest, ChildrenOfADeletedParentReportToNobody) {
  auto* parent = new Listener;
  auto* child = new PassThrough;
  child->SetParent(parent, 4);
  MergeNewborn();
  parent->Kill();
  Sweep();
  EXPECT_EQ(child->Parent(), nullptr);
  child->Notify(1, 2, 3);  // no use of the deleted parent (AddressSanitizer would see one)
  EXPECT_EQ(CountActors(), 1);
}
