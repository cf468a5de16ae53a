// The actor registry: newborn actors, live actors, the kill flag and the sweep.
#include "framework/Actor.h"

#include <algorithm>

namespace {

struct Registry {
  std::vector<Actor*> newborn;
  std::vector<Actor*> actors;
  std::vector<Actor*> dying;  // taken out by the sweep now running, deleted one by one
  bool anyKilled = false;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

Actor::Actor() { TheRegistry().newborn.push_back(this); }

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
  if (!listed_) return;
  Registry& r = TheRegistry();
  for (auto* list : {&r.newborn, &r.actors}) {
    auto it = std::find(list->begin(), list->end(), this);
    if (it != list->end()) {
      list->erase(it);
      return;
    }
  }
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

void Actor::Kill() {
  dead_ = 1;
  TheRegistry().anyKilled = true;
}

void MergeNewborn() {
  Registry& r = TheRegistry();
  if (r.newborn.empty()) return;
  r.actors.insert(r.actors.end(), r.newborn.begin(), r.newborn.end());
  r.newborn.clear();
}

void UpdatePass() {
  // Indexing, not iterators: actors born during the pass go to newborn, never here, but an
  // update may still kill others, which only sets their flag.
  // The actors lie all over the heap: asking for one a few places ahead hides most of the
  // wait for memory (a prefetch of an address that has gone meanwhile is harmless).
  Registry& r = TheRegistry();
  constexpr size_t kAhead = 6;
  for (size_t i = 0; i < r.actors.size(); ++i) {
    if (i + kAhead < r.actors.size()) __builtin_prefetch(r.actors[i + kAhead]);
    Actor* a = r.actors[i];
    if (!a->IsDead()) a->Update();
  }
}

void Sweep() {
  Registry& r = TheRegistry();
  if (!r.anyKilled) return;
  // Deleting may kill further actors (an owner killing its children in its destructor), so
  // sweep again while a pass deleted something and new kills happened.
  for (bool again = true; again;) {
    r.anyKilled = false;
    // The live ones close up in order, the dead ones go to dying in order (in place: no
    // buffer is allocated for it).
    r.dying.clear();
    size_t kept = 0;
    for (Actor* a : r.actors) {
      if (a->IsDead()) {
        r.dying.push_back(a);
      } else {
        r.actors[kept++] = a;
      }
    }
    r.actors.resize(kept);
    const bool deleted = !r.dying.empty();
    for (Actor*& a : r.dying) {
      Actor* victim = a;
      a = nullptr;  // gone from the list before its destructor looks at the lists
      victim->listed_ = false;
      delete victim;
    }
    r.dying.clear();
    again = deleted && r.anyKilled;
  }
  // Killed actors that are still newborn are merged and deleted in the next frame.
  r.anyKilled = std::any_of(r.newborn.begin(), r.newborn.end(), [](Actor* a) { return a->IsDead(); });
}

void ForEachActor(const std::function<void(Actor*)>& f) {
  Registry& r = TheRegistry();
  std::vector<Actor*> all = r.actors;
  all.insert(all.end(), r.newborn.begin(), r.newborn.end());
  for (Actor* a : all) f(a);
}

bool IsLiveActor(const Actor* a) {
  if (!a) return false;
  const Registry& r = TheRegistry();
  for (const auto* list : {&r.actors, &r.newborn})
    for (const Actor* x : *list)
      if (x == a) return !x->IsDead();
  return false;
}

int CountActors() { return static_cast<int>(TheRegistry().actors.size()); }

void DestroyAllActors() {
  Registry& r = TheRegistry();
  MergeNewborn();
  for (Actor* a : r.actors) a->Kill();
  Sweep();
  // Actors made by destructors during the final sweep are deleted too.
  while (!r.newborn.empty()) {
    MergeNewborn();
    for (Actor* a : r.actors) a->Kill();
    Sweep();
  }
}
