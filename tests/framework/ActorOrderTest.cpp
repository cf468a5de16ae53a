// The registry's order rules, as the game's timing depends on them: who is updated in which
// pass, when a killed actor goes, what an actor deleted during a pass does to the pass, and
// what children hold once their parent is gone.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "FrameworkFixture.h"

namespace {

std::vector<std::string> g_log;

// Logs its name when updated or deleted and runs an optional action in its update.
struct Named : Actor {
  std::string name;
  std::function<void(Named*)> onUpdate;
  explicit Named(std::string n) : name(std::move(n)) {}
  ~Named() override { g_log.push_back("~" + name); }
  void Update() override {
    g_log.push_back(name);
    if (onUpdate) {
      auto action = onUpdate;
      action(this);
    }
  }
};

// The names of one update pass.
std::vector<std::string> Pass() {
  g_log.clear();
  UpdatePass();
  return g_log;
}

using Log = std::vector<std::string>;

std::string Name(int i) { return std::string(1, static_cast<char>('a' + i)); }

class ActorOrderTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    g_log.clear();
  }
  // a, b, c, d, e, merged: the live list in that order.
  std::vector<Named*> Five() {
    std::vector<Named*> out;
    for (const char* n : {"a", "b", "c", "d", "e"}) out.push_back(new Named(n));
    MergeNewborn();
    return out;
  }
};

TEST_F(ActorOrderTest, ActorsAreUpdatedInConstructionOrderAndNewbornOnesAfterTheMerge) {
  auto v = Five();
  Named* f = nullptr;
  v[1]->onUpdate = [&f](Named* self) {
    if (!f) f = new Named("f");
    self->onUpdate = nullptr;
  };
  EXPECT_EQ(Pass(), (Log{"a", "b", "c", "d", "e"}));  // f waits for the merge
  EXPECT_EQ(CountActors(), 5);
  EXPECT_TRUE(IsLiveActor(f));
  EXPECT_EQ(Pass(), (Log{"a", "b", "c", "d", "e"}));
  MergeNewborn();
  EXPECT_EQ(CountActors(), 6);
  EXPECT_EQ(Pass(), (Log{"a", "b", "c", "d", "e", "f"}));
  // The walk over every actor sees the live ones in order, then the newborn ones.
  auto* g = new Named("g");
  std::vector<Actor*> seen;
  ForEachActor([&seen](Actor* a) { seen.push_back(a); });
  EXPECT_EQ(seen, (std::vector<Actor*>{v[0], v[1], v[2], v[3], v[4], f, g}));
}

TEST_F(ActorOrderTest, AKilledActorIsSkippedAtOnceAndDeletedByTheNextSweep) {
  auto v = Five();
  v[1]->onUpdate = [&v](Named* self) {
    v[3]->Kill();  // later in this pass: not updated
    v[0]->Kill();  // earlier in this pass: it was already updated
    self->onUpdate = nullptr;
  };
  EXPECT_EQ(Pass(), (Log{"a", "b", "c", "e"}));
  EXPECT_TRUE(v[3]->IsDead());
  EXPECT_FALSE(IsLiveActor(v[3]));
  EXPECT_EQ(CountActors(), 5);  // still listed until the sweep
  g_log.clear();
  Sweep();
  EXPECT_EQ(g_log, (Log{"~a", "~d"}));  // in list order
  EXPECT_EQ(CountActors(), 3);
  EXPECT_EQ(Pass(), (Log{"b", "c", "e"}));
  g_log.clear();
  Sweep();  // nothing killed: nothing happens
  EXPECT_TRUE(g_log.empty());
}

TEST_F(ActorOrderTest, AKilledNewbornActorGoesWithTheSweepAfterItsMerge) {
  auto v = Five();
  auto* f = new Named("f");
  f->Kill();
  g_log.clear();
  Sweep();
  EXPECT_TRUE(g_log.empty());
  MergeNewborn();
  EXPECT_EQ(Pass(), (Log{"a", "b", "c", "d", "e"}));
  g_log.clear();
  Sweep();
  EXPECT_EQ(g_log, (Log{"~f"}));
  EXPECT_EQ(CountActors(), 5);
}

// An actor deleted during a pass (not killed) leaves the list at once; the pass goes on at the
// next index, so that each deletion at or before the running actor's place passes over the
// actor that followed it, while deleting a later one only takes that one out.
struct DeletionCase {
  const char* what;
  int updater;               // whose update deletes
  std::vector<int> deleted;  // in this order
  Log pass;
};

TEST_F(ActorOrderTest, DeletingDuringAPassSkipsAsTheListShifts) {
  const std::vector<DeletionCase> cases = {
      {"a later one", 1, {3}, {"a", "b", "c", "e"}},
      {"itself", 2, {2}, {"a", "b", "c", "e"}},
      {"an earlier one", 2, {0}, {"a", "b", "c", "e"}},
      {"two earlier ones", 2, {0, 1}, {"a", "b", "c"}},
      {"an earlier and a later one", 1, {0, 2}, {"a", "b", "e"}},
      {"the next one and an earlier one", 1, {2, 0}, {"a", "b", "e"}},
      {"the last one, by itself", 4, {4}, {"a", "b", "c", "d", "e"}},
      {"an earlier one from the last", 4, {1}, {"a", "b", "c", "d", "e"}},
  };
  for (const DeletionCase& c : cases) {
    SCOPED_TRACE(c.what);
    DestroyAllActors();
    auto v = Five();
    const std::vector<int> deleted = c.deleted;
    v[c.updater]->onUpdate = [v, deleted](Named* self) {
      self->onUpdate = nullptr;
      for (int i : deleted) delete v[i];
    };
    // The log also holds the destructors, right after the deleting actor's own name.
    const std::string updater = Name(c.updater);
    Log withDeletes;
    for (const std::string& n : c.pass) {
      withDeletes.push_back(n);
      if (n == updater)
        for (int i : deleted) withDeletes.push_back("~" + Name(i));
    }
    EXPECT_EQ(Pass(), withDeletes);
    EXPECT_EQ(CountActors(), 5 - static_cast<int>(deleted.size()));
    // The next pass is whole again.
    Log rest;
    for (int i = 0; i < 5; ++i)
      if (std::find(deleted.begin(), deleted.end(), i) == deleted.end()) rest.push_back(Name(i));
    EXPECT_EQ(Pass(), rest);
  }
}

TEST_F(ActorOrderTest, ADeletedNewbornActorLeavesNoTrace) {
  auto v = Five();
  auto* f = new Named("f");
  auto* g = new Named("g");
  delete f;
  MergeNewborn();
  EXPECT_EQ(CountActors(), 6);
  EXPECT_EQ(Pass(), (Log{"a", "b", "c", "d", "e", "g"}));
  EXPECT_TRUE(IsLiveActor(g));
}

// Children outlive their parent and then report to nobody, wherever either of them is: live,
// newborn, killed in the same sweep before or after the parent, or moved to another parent.
TEST_F(ActorOrderTest, ChildrenForgetTheirDeletedParentWhereverTheyAre) {
  auto v = Five();
  auto* newborn = new Named("f");
  v[0]->SetParent(v[2], 1);    // listed before its parent
  v[4]->SetParent(v[2], 2);    // listed after it
  newborn->SetParent(v[2], 3);
  v[1]->SetParent(v[2], 4);    // moved away before the parent goes
  v[1]->SetParent(v[3], 4);
  v[2]->Kill();
  v[4]->Kill();  // dies in the same sweep, after the parent
  g_log.clear();
  Sweep();
  EXPECT_EQ(g_log, (Log{"~c", "~e"}));
  EXPECT_EQ(v[0]->Parent(), nullptr);
  EXPECT_EQ(newborn->Parent(), nullptr);
  EXPECT_EQ(v[1]->Parent(), v[3]);
  v[0]->Notify(1, 2, 3);
  newborn->Notify(1, 2, 3);
  // A child deleted before its parent leaves the parent nothing to clear.
  v[0]->SetParent(v[3], 5);
  delete v[0];
  v[3]->Kill();
  Sweep();
  EXPECT_EQ(v[1]->Parent(), nullptr);
  // A child killed together with its parent but listed before it goes first.
  auto* p = new Named("p");
  auto* q = new Named("q");
  q->SetParent(p, 1);
  MergeNewborn();
  v[1]->SetParent(p, 2);
  v[1]->Kill();
  p->Kill();
  q->Kill();
  g_log.clear();
  Sweep();
  EXPECT_EQ(g_log, (Log{"~b", "~p", "~q"}));
  EXPECT_EQ(CountActors(), 1);  // the newborn child, merged meanwhile
}

// An actor whose destructor deletes its child directly, and one whose destructor kills it.
struct Holder : Named {
  Actor* held = nullptr;
  bool kill = false;
  Holder(std::string n, Actor* h, bool k) : Named(std::move(n)), held(h), kill(k) {}
  ~Holder() override {
    if (kill) held->Kill();
    else delete held;
  }
};

TEST_F(ActorOrderTest, OwnersDeletingOrKillingTheirPartsInTheSweep) {
  auto* part1 = new Named("part1");
  auto* part2 = new Named("part2");
  auto* deleting = new Holder("deleting", part1, false);
  auto* killing = new Holder("killing", part2, true);
  part1->SetParent(deleting, 1);
  part2->SetParent(killing, 1);
  new Named("other");
  MergeNewborn();
  deleting->Kill();
  killing->Kill();
  g_log.clear();
  Sweep();
  // The killed part goes in a second round of the same sweep.
  EXPECT_EQ(g_log, (Log{"~part1", "~deleting", "~killing", "~part2"}));
  EXPECT_EQ(CountActors(), 1);
  EXPECT_EQ(Pass(), (Log{"other"}));
}

// An actor resting from birth, with an update that logs only once it has been woken.
struct Sleeper : Named {
  explicit Sleeper(std::string n) : Named(std::move(n)) { Rest(); }
  void WakeUp() { Wake(); }
  void RestNow() { Rest(); }
};

TEST_F(ActorOrderTest, ARestingActorIsPassedOverUntilWokenAndKeepsItsPlace) {
  auto* a = new Named("a");
  auto* early = new Sleeper("early");
  auto* b = new Named("b");
  auto* late = new Sleeper("late");
  auto* c = new Named("c");
  auto* newborn = new Sleeper("newborn");
  newborn->WakeUp();  // woken before its merge: an ordinary live actor
  MergeNewborn();
  EXPECT_TRUE(early->IsResting());
  EXPECT_EQ(CountActors(), 6);
  EXPECT_EQ(Pass(), (Log{"a", "b", "c", "newborn"}));
  // Woken by b: the later one is updated in this pass, the earlier one from the next.
  b->onUpdate = [&](Named*) {
    b->onUpdate = nullptr;
    late->WakeUp();
    early->WakeUp();
  };
  EXPECT_EQ(Pass(), (Log{"a", "b", "late", "c", "newborn"}));
  EXPECT_EQ(Pass(), (Log{"a", "early", "b", "late", "c", "newborn"}));
  late->RestNow();  // past its first tick: changes nothing
  EXPECT_EQ(Pass(), (Log{"a", "early", "b", "late", "c", "newborn"}));
  std::vector<Actor*> walked;
  ForEachActor([&](Actor* x) { walked.push_back(x); });
  EXPECT_EQ(walked, (std::vector<Actor*>{a, early, b, late, c, newborn}));
}

TEST_F(ActorOrderTest, KilledRestingActorsGoWithTheOthersInConstructionOrder) {
  auto* s1 = new Sleeper("s1");
  auto* a = new Named("a");
  auto* s2 = new Sleeper("s2");
  auto* b = new Named("b");
  auto* s3 = new Sleeper("s3");
  MergeNewborn();
  s3->Kill();
  b->Kill();
  s1->Kill();
  s2->Kill();
  s2->WakeUp();  // a killed one stays killed
  EXPECT_FALSE(IsLiveActor(s2));
  EXPECT_EQ(Pass(), (Log{"a"}));
  g_log.clear();
  Sweep();
  EXPECT_EQ(g_log, (Log{"~s1", "~s2", "~b", "~s3"}));
  EXPECT_EQ(CountActors(), 1);
  EXPECT_TRUE(IsLiveActor(a));
}

TEST_F(ActorOrderTest, TheSweepDeletesInConstructionOrderWhateverTheOrderOfTheKills) {
  auto v = Five();  // a b c d e
  auto* f = new Named("f");
  auto* g = new Named("g");
  MergeNewborn();
  // During the pass: b kills e and a; c kills itself. Outside it: g, then newborn ones.
  v[1]->onUpdate = [&](Named*) {
    v[4]->Kill();
    v[0]->Kill();
  };
  v[2]->onUpdate = [](Named* self) { self->Kill(); };
  EXPECT_EQ(Pass(), (Log{"a", "b", "c", "d", "f", "g"}));
  g->Kill();
  auto* h = new Named("h");
  auto* i = new Named("i");
  i->Kill();
  h->Kill();
  f->Kill();
  v[1]->onUpdate = nullptr;  // it would reach for a and e again
  // A killed one deleted outright before the sweep is not deleted again.
  delete v[4];
  g_log.clear();
  MergeNewborn();
  Sweep();
  EXPECT_EQ(g_log, (Log{"~a", "~c", "~f", "~g", "~h", "~i"}));
  EXPECT_EQ(CountActors(), 2);
  EXPECT_EQ(Pass(), (Log{"b", "d"}));
  g_log.clear();
  Sweep();
  EXPECT_TRUE(g_log.empty());
}

// Many resting and live actors killed in a shuffled order, made close together and far apart
// (with tens of thousands of others made in between): the sweep deletes them in construction
// order all the same.
TEST_F(ActorOrderTest, ShuffledKillsOfManyRestingActorsAreDeletedInConstructionOrder) {
  for (const int gap : {0, 70000}) {
    std::vector<Named*> made;
    for (int i = 0; i < 300; ++i) {
      if (i == 150) {
        for (int k = 0; k < gap; ++k) (new Actor)->Kill();
        MergeNewborn();
        Sweep();
      }
      const std::string name = std::to_string(i);
      made.push_back(i % 3 == 0 ? new Named(name) : new Sleeper(name));
    }
    MergeNewborn();
    std::vector<Named*> killed;
    uint32_t seed = 3;
    for (Named* a : made) {
      seed = seed * 1103515245u + 12345u;
      if ((seed >> 9) % 3 != 0) killed.push_back(a);
    }
    for (size_t i = killed.size(); i > 1; --i) {
      seed = seed * 1103515245u + 12345u;
      std::swap(killed[i - 1], killed[(seed >> 8) % i]);
    }
    Log expected;
    for (Named* a : made)
      if (std::find(killed.begin(), killed.end(), a) != killed.end()) expected.push_back("~" + a->name);
    for (Named* a : killed) a->Kill();
    g_log.clear();
    Sweep();
    EXPECT_EQ(g_log, expected) << "gap " << gap;
    EXPECT_EQ(CountActors(), static_cast<int>(made.size() - killed.size()));
    DestroyAllActors();
  }
}

}  // namespace

namespace {

// A live actor that leaves the passes in its own update (when told to) until woken.
struct Dozer : Named {
  explicit Dozer(std::string n) : Named(std::move(n)) {}
  const Actor* neighbour = nullptr;
  bool dozeNext = false;
  void Update() override {
    Named::Update();
    if (dozeNext) {
      dozeNext = false;
      Doze(neighbour);
    }
  }
};

TEST_F(ActorOrderTest, ADozingActorIsPassedOverInItsPlaceUntilWoken) {
  auto* a = new Named("a");
  auto* b = new Dozer("b");
  auto* c = new Named("c");
  auto* d = new Named("d");
  MergeNewborn();
  b->dozeNext = true;
  EXPECT_EQ(Pass(), (Log{"a", "b", "c", "d"}));  // dozes after its update: c follows
  EXPECT_TRUE(b->IsResting());
  EXPECT_EQ(Pass(), (Log{"a", "c", "d"}));
  EXPECT_EQ(CountActors(), 4);
  std::vector<Actor*> walked;
  ForEachActor([&](Actor* x) { walked.push_back(x); });
  EXPECT_EQ(walked, (std::vector<Actor*>{a, b, c, d}));
  // Woken by a later actor: from the next pass; by an earlier one: in this pass.
  c->onUpdate = [&](Named* self) {
    self->onUpdate = nullptr;
    b->Wake();
  };
  EXPECT_EQ(Pass(), (Log{"a", "c", "d"}));
  b->dozeNext = true;
  EXPECT_EQ(Pass(), (Log{"a", "b", "c", "d"}));
  a->onUpdate = [&](Named* self) {
    self->onUpdate = nullptr;
    b->Wake();
  };
  EXPECT_EQ(Pass(), (Log{"a", "b", "c", "d"}));
  b->dozeNext = true;
  EXPECT_EQ(Pass(), (Log{"a", "b", "c", "d"}));
  EXPECT_EQ(Pass(), (Log{"a", "c", "d"}));
  // Deleted outright while dozing, before the running actor: the one list closes up over
  // it and the actor after the running one is passed over.
  c->onUpdate = [&](Named* self) {
    self->onUpdate = nullptr;
    delete b;
  };
  EXPECT_EQ(Pass(), (Log{"a", "c", "~b"}));
  EXPECT_EQ(Pass(), (Log{"a", "c", "d"}));
  EXPECT_EQ(CountActors(), 3);
}

TEST_F(ActorOrderTest, ADozingActorTakesItsPlaceAmongRestingOnesWhateverTheNeighbourGiven) {
  for (int hintCase = 0; hintCase < 4; ++hintCase) {
    SCOPED_TRACE(hintCase);
    DestroyAllActors();
    auto* s1 = new Sleeper("s1");
    auto* x = new Dozer("x");
    auto* s2 = new Sleeper("s2");
    auto* s3 = new Sleeper("s3");
    auto* y = new Named("y");
    MergeNewborn();
    // The right neighbour, a later resting one, an earlier one, a live one.
    const Actor* hints[] = {s2, s3, s1, y};
    x->neighbour = hints[hintCase];
    x->dozeNext = true;
    EXPECT_EQ(Pass(), (Log{"x", "y"}));
    EXPECT_EQ(Pass(), (Log{"y"}));
    std::vector<Actor*> walked;
    ForEachActor([&](Actor* e) { walked.push_back(e); });
    EXPECT_EQ(walked, (std::vector<Actor*>{s1, x, s2, s3, y}));
    // Killed while dozing: deleted with the others in construction order.
    s3->Kill();
    x->Kill();
    s1->Kill();
    g_log.clear();
    Sweep();
    EXPECT_EQ(g_log, (Log{"~s1", "~x", "~s3"}));
    s2->WakeUp();
    EXPECT_EQ(Pass(), (Log{"s2", "y"}));
  }
}

}  // namespace
