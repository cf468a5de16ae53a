// The actor registry: newborn actors, live actors, resting actors, the kill flag and the
// sweep. Every list is in construction order. The order rules are those of one list of all
// actors walked by index: resting actors are kept apart only because their updates do
// nothing, and whatever the one list would have done to the pass (a deletion before the
// running actor passes over the actor after it) is done here too.
#include "framework/Actor.h"

#include <algorithm>
#include <limits>

struct ActorRegistryAccess {
  using ListedIn = Actor::ListedIn;

  struct Registry {
    std::vector<Actor*> newborn;
    std::vector<Actor*> actors;  // live: updated by each pass
    Actor* firstResting = nullptr;
    Actor* lastResting = nullptr;
    size_t restingCount = 0;
    // Killed while resting, with their construction numbers (sorted without reading the
    // actors again): the sweep takes them out.
    struct Killed {
      uint64_t order;
      Actor* actor;
    };
    std::vector<Killed> restingKilled;
    std::vector<Killed> killedScratch;  // the sort's second buffer
    std::vector<Actor*> dying;  // taken out by the sweep now running, deleted one by one
    std::vector<Actor*> merged;  // the sweep's scratch list
    uint64_t nextOrder = 0;
    bool anyKilled = false;
    // The pass: the index of the live actor it stands at, and the construction number of
    // the place it stands at in the order of all actors (a deletion there or before moves
    // that place on to the next actor, live or resting).
    bool inPass = false;
    size_t cursor = 0;
    uint64_t cursorOrder = 0;
  };

  // Made before anything runs (no guard to test on every call) and never destroyed, so
  // that actors deleted by other exit-time destructors still find it.
  union Holder {
    constexpr Holder() : registry() {}
    ~Holder() {}
    Registry registry;
  };
  static constinit Holder holder;

  static Registry& Get() { return holder.registry; }

  // A closure rather than a function pointer, so that sorts and searches inline it.
  static constexpr auto Before = [](const Actor* a, const Actor* b) { return a->order_ < b->order_; };

  static void AppendResting(Registry& r, Actor* a) {
    a->place_ = ListedIn::Resting;
    a->previousResting_ = r.lastResting;
    a->nextResting_ = nullptr;
    if (r.lastResting) {
      r.lastResting->nextResting_ = a;
    } else {
      r.firstResting = a;
    }
    r.lastResting = a;
    ++r.restingCount;
  }

  static void UnlinkResting(Registry& r, Actor* a) {
    (a->previousResting_ ? a->previousResting_->nextResting_ : r.firstResting) = a->nextResting_;
    (a->nextResting_ ? a->nextResting_->previousResting_ : r.lastResting) = a->previousResting_;
    a->nextResting_ = a->previousResting_ = nullptr;
    --r.restingCount;
  }

  // The index of the last live actor at or before the pass's place.
  static void PlaceCursor(Registry& r) {
    const auto after = std::upper_bound(r.actors.begin(), r.actors.end(), r.cursorOrder,
                                        [](uint64_t order, const Actor* a) { return order < a->order_; });
    r.cursor = static_cast<size_t>(after - r.actors.begin()) - 1;  // wraps to "before the first"
  }

  // The one list would close up over a deleted actor at or before the pass's place: the
  // place moves on to the next actor, live or resting, other than the deleted one.
  static void DeletedDuringPass(Registry& r, const Actor* gone) {
    if (!r.inPass || gone->order_ > r.cursorOrder) return;
    uint64_t next = std::numeric_limits<uint64_t>::max();
    const auto live = std::upper_bound(r.actors.begin(), r.actors.end(), r.cursorOrder,
                                       [](uint64_t order, const Actor* a) { return order < a->order_; });
    for (auto it = live; it != r.actors.end(); ++it) {
      if (*it != gone) {
        next = (*it)->order_;
        break;
      }
    }
    for (const Actor* a = r.firstResting; a && a->order_ < next; a = a->nextResting_) {
      if (a != gone && a->order_ > r.cursorOrder) {
        next = a->order_;
        break;
      }
    }
    r.cursorOrder = next;
  }

  static void Forget(Actor* a) {
    Registry& r = Get();
    switch (a->place_) {
      case ListedIn::Gone:
        return;
      case ListedIn::Newborn: {
        auto it = std::find(r.newborn.begin(), r.newborn.end(), a);
        if (it != r.newborn.end()) r.newborn.erase(it);
        return;
      }
      case ListedIn::Live: {
        DeletedDuringPass(r, a);
        auto it = std::lower_bound(r.actors.begin(), r.actors.end(), a, Before);
        if (it != r.actors.end() && *it == a) r.actors.erase(it);
        if (r.inPass) PlaceCursor(r);
        return;
      }
      case ListedIn::Resting: {
        DeletedDuringPass(r, a);
        UnlinkResting(r, a);
        auto it = std::find_if(r.restingKilled.begin(), r.restingKilled.end(),
                               [a](const Registry::Killed& k) { return k.actor == a; });
        if (it != r.restingKilled.end()) r.restingKilled.erase(it);
        if (r.inPass) PlaceCursor(r);
        return;
      }
    }
  }

  static void Wake(Actor* a) {
    Registry& r = Get();
    a->resting_ = false;
    if (a->place_ != ListedIn::Resting || a->IsDead()) return;
    UnlinkResting(r, a);
    a->place_ = ListedIn::Live;
    r.actors.insert(std::upper_bound(r.actors.begin(), r.actors.end(), a, Before), a);
    if (r.inPass) PlaceCursor(r);
  }

  // Links a into the resting list before the first resting actor made after it; the search
  // goes back from the neighbour when it is such an actor, else forward from the first.
  static void InsertResting(Registry& r, Actor* a, const Actor* neighbour) {
    Actor* next = nullptr;
    if (neighbour && neighbour->place_ == ListedIn::Resting && a->order_ < neighbour->order_) {
      next = const_cast<Actor*>(neighbour);
      while (next->previousResting_ && a->order_ < next->previousResting_->order_) next = next->previousResting_;
    } else {
      next = r.firstResting;
      while (next && next->order_ < a->order_) next = next->nextResting_;
    }
    a->place_ = ListedIn::Resting;
    a->nextResting_ = next;
    a->previousResting_ = next ? next->previousResting_ : r.lastResting;
    (a->previousResting_ ? a->previousResting_->nextResting_ : r.firstResting) = a;
    (next ? next->previousResting_ : r.lastResting) = a;
    ++r.restingCount;
  }

  static void Doze(Actor* a, const Actor* neighbour) {
    Registry& r = Get();
    if (a->IsDead()) return;
    if (a->place_ == ListedIn::Newborn) {
      a->resting_ = true;  // merged into the resting list, as if made resting
      return;
    }
    if (a->place_ != ListedIn::Live) return;
    auto it = std::lower_bound(r.actors.begin(), r.actors.end(), a, Before);
    if (it == r.actors.end() || *it != a) return;
    r.actors.erase(it);
    a->resting_ = true;
    InsertResting(r, a, neighbour);
    // The pass's place is unchanged: the next live actor after it comes next.
    if (r.inPass) PlaceCursor(r);
  }

  static void Kill(Actor* a) {
    Registry& r = Get();
    if (a->place_ == ListedIn::Resting && !a->IsDead()) r.restingKilled.push_back({a->order_, a});
    a->dead_ = 1;
    r.anyKilled = true;
  }

  static void MergeNewborn() {
    Registry& r = Get();
    if (r.newborn.empty()) return;
    // Actors made in a burst (a field of platforms, a pushed row) have left the cache by
    // now: ask for each a few places ahead, as the update pass does.
    constexpr size_t kAhead = 8;
    const size_t count = r.newborn.size();
    for (size_t i = 0; i < count; ++i) {
      if (i + kAhead < count) __builtin_prefetch(r.newborn[i + kAhead], 1);
      Actor* a = r.newborn[i];
      if (a->resting_ && !a->IsDead()) {
        AppendResting(r, a);
      } else {
        a->place_ = ListedIn::Live;
        r.actors.push_back(a);
      }
    }
    r.newborn.clear();
  }

  static void UpdatePass() {
    // Indexing, not iterators: actors born during the pass go to newborn, never here, and
    // one woken or deleted moves the index with the actors it stands at.
    // The actors lie all over the heap: asking for one a few places ahead hides most of the
    // wait for memory (a prefetch of an address that has gone meanwhile is harmless).
    Registry& r = Get();
    constexpr size_t kAhead = 6;
    r.inPass = true;
    for (r.cursor = 0; r.cursor < r.actors.size(); ++r.cursor) {
      if (r.cursor + kAhead < r.actors.size()) __builtin_prefetch(r.actors[r.cursor + kAhead]);
      Actor* a = r.actors[r.cursor];
      r.cursorOrder = a->order_;
      if (!a->IsDead()) a->Update();
    }
    r.inPass = false;
  }

  // The resting kills in construction order. Often they come in order already. Otherwise
  // they are mostly the commands of the last few ticks, whose numbers lie close together:
  // two passes of a byte each (a counting sort, no comparisons to mispredict) order them;
  // numbers further apart are sorted by comparison.
  static void SortKilled(Registry& r) {
    std::vector<Registry::Killed>& v = r.restingKilled;
    constexpr auto KilledBefore = [](const Registry::Killed& a, const Registry::Killed& b) {
      return a.order < b.order;
    };
    if (std::is_sorted(v.begin(), v.end(), KilledBefore)) return;
    uint64_t low = v.front().order;
    uint64_t high = low;
    for (const Registry::Killed& k : v) {
      low = std::min(low, k.order);
      high = std::max(high, k.order);
    }
    if (high - low >= (uint64_t{1} << 16)) {
      std::sort(v.begin(), v.end(), KilledBefore);
      return;
    }
    std::vector<Registry::Killed>& other = r.killedScratch;
    other.resize(v.size());
    for (const int shift : {0, 8}) {
      size_t start[257] = {};
      for (const Registry::Killed& k : v) ++start[((k.order - low) >> shift & 0xFF) + 1];
      for (size_t b = 1; b < 257; ++b) start[b] += start[b - 1];
      for (const Registry::Killed& k : v) other[start[(k.order - low) >> shift & 0xFF]++] = k;
      v.swap(other);
    }
  }

  static void Sweep() {
    Registry& r = Get();
    if (!r.anyKilled) return;
    // Deleting may kill further actors (an owner killing its children in its destructor), so
    // sweep again while a pass deleted something and new kills happened.
    for (bool again = true; again;) {
      r.anyKilled = false;
      // The live ones close up in order, the dead ones go to dying in order (in place: no
      // buffer is allocated for it); killed resting ones join them in construction order.
      r.dying.clear();
      size_t kept = 0;
      constexpr size_t kAhead = 8;
      const size_t liveCount = r.actors.size();
      for (size_t i = 0; i < liveCount; ++i) {
        if (i + kAhead < liveCount) __builtin_prefetch(r.actors[i + kAhead]);
        Actor* a = r.actors[i];
        if (a->IsDead()) {
          r.dying.push_back(a);
        } else {
          r.actors[kept++] = a;
        }
      }
      r.actors.resize(kept);
      if (!r.restingKilled.empty()) {
        SortKilled(r);
        r.merged.clear();
        auto live = r.dying.begin();
        for (const Registry::Killed& k : r.restingKilled) {
          UnlinkResting(r, k.actor);
          while (live != r.dying.end() && (*live)->order_ < k.order) r.merged.push_back(*live++);
          r.merged.push_back(k.actor);
        }
        r.merged.insert(r.merged.end(), live, r.dying.end());
        r.restingKilled.clear();
        r.dying.swap(r.merged);
      }
      const bool deleted = !r.dying.empty();
      const size_t dead = r.dying.size();
      for (size_t i = 0; i < dead; ++i) {
        if (i + 2 < dead) __builtin_prefetch(r.dying[i + 2], 1);
        Actor* victim = r.dying[i];
        r.dying[i] = nullptr;  // gone from the lists before its destructor looks at them
        victim->place_ = ListedIn::Gone;
        delete victim;
      }
      r.dying.clear();
      again = deleted && r.anyKilled;
    }
    // Killed actors that are still newborn are merged and deleted in the next frame.
    r.anyKilled = std::any_of(r.newborn.begin(), r.newborn.end(), [](Actor* a) { return a->IsDead(); });
  }

  // Live and resting actors in construction order, then the newborn ones.
  static std::vector<Actor*> All() {
    Registry& r = Get();
    std::vector<Actor*> all;
    all.reserve(r.actors.size() + r.restingCount + r.newborn.size());
    auto live = r.actors.begin();
    for (Actor* rest = r.firstResting; rest; rest = rest->nextResting_) {
      while (live != r.actors.end() && Before(*live, rest)) all.push_back(*live++);
      all.push_back(rest);
    }
    all.insert(all.end(), live, r.actors.end());
    all.insert(all.end(), r.newborn.begin(), r.newborn.end());
    return all;
  }
};

constinit ActorRegistryAccess::Holder ActorRegistryAccess::holder;

namespace {
using Access = ActorRegistryAccess;
}  // namespace

Actor::Actor() {
  auto& r = Access::Get();
  order_ = r.nextOrder++;
  r.newborn.push_back(this);
}

// The sweep takes an actor out of the registry before deleting it. An actor that goes any
// other way (a derived constructor that throws, say) takes itself out, so that no dangling
// pointer stays behind; and no actor keeps this one as its parent.
Actor::~Actor() {
  UnlinkFromParent();
  // Children that outlive their parent report to nobody rather than to a deleted object.
  while (firstChild_) {
    Actor* child = firstChild_;
    firstChild_ = child->nextSibling_;
    child->parent_ = nullptr;
    child->nextSibling_ = child->previousSibling_ = nullptr;
  }
  Access::Forget(this);
}

void Actor::LinkToParent() {
  previousSibling_ = nullptr;
  nextSibling_ = parent_->firstChild_;
  if (nextSibling_) nextSibling_->previousSibling_ = this;
  parent_->firstChild_ = this;
}

void Actor::UnlinkFromParent() {
  if (!parent_) return;
  if (previousSibling_) {
    previousSibling_->nextSibling_ = nextSibling_;
  } else {
    parent_->firstChild_ = nextSibling_;
  }
  if (nextSibling_) nextSibling_->previousSibling_ = previousSibling_;
  nextSibling_ = previousSibling_ = nullptr;
}

int32_t Actor::OnMouse(int32_t, int32_t) { return 0; }
int32_t Actor::OnKey(int32_t) { return 0; }
void Actor::Update() {}

int32_t Actor::OnNotify(int32_t, int32_t v1, int32_t v2, int32_t v3) {
  if (parent_) parent_->OnNotify(id_, v1, v2, v3);
  return 1;
}

void Actor::Inspect(ActorVisitor& visitor, int32_t tag) { visitor.Visit("Actor", this, tag, 0); }
void Actor::EmptyHook() {}

void Actor::SetParent(Actor* parent, int32_t id) {
  if (parent != parent_) {
    UnlinkFromParent();
    parent_ = parent;
    if (parent_) LinkToParent();
  }
  id_ = id;
}

void Actor::Notify(int32_t v1, int32_t v2, int32_t v3) {
  if (parent_) parent_->OnNotify(id_, v1, v2, v3);
}

void Actor::Kill() { Access::Kill(this); }

void Actor::Rest() {
  if (place_ == ListedIn::Newborn) resting_ = true;
}

void Actor::Doze(const Actor* neighbour) { Access::Doze(this, neighbour); }

void Actor::Wake() {
  if (resting_ || place_ == ListedIn::Resting) Access::Wake(this);
}

void MergeNewborn() { Access::MergeNewborn(); }
void UpdatePass() { Access::UpdatePass(); }
void Sweep() { Access::Sweep(); }

void ForEachActor(const std::function<void(Actor*)>& f) {
  for (Actor* a : Access::All()) f(a);
}

bool IsLiveActor(const Actor* a) {
  if (!a) return false;
  for (const Actor* x : Access::All())
    if (x == a) return !x->IsDead();
  return false;
}

int CountActors() {
  const auto& r = Access::Get();
  return static_cast<int>(r.actors.size() + r.restingCount);
}

void DestroyAllActors() {
  MergeNewborn();
  for (Actor* a : Access::All()) a->Kill();
  Sweep();
  // Actors made by destructors during the final sweep are deleted too.
  while (!Access::Get().newborn.empty()) {
    MergeNewborn();
    for (Actor* a : Access::All()) a->Kill();
    Sweep();
  }
}
