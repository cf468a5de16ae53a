// Actor: the base of everything that lives over time. Actors are registered when built,
// updated once per tick in construction order, report to their parent by notification, and
// are deleted only by the sweep after Kill. An actor whose Update does nothing may rest: the
// update pass then passes it over without touching it, until it wakes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <vector>

#include "framework/ActorMemory.h"

class ActorVisitor {
 public:
  virtual ~ActorVisitor() = default;
  virtual void Visit(const char* className, class Actor* actor, int32_t tag, int32_t extra) = 0;
};

class Actor {
 public:
  Actor();
  Actor(const Actor&) = delete;
  Actor& operator=(const Actor&) = delete;

  // Actors come and go by the dozen every tick: they are made in memory kept by size
  // (framework/ActorMemory.h). Deleting through the virtual destructor passes the size of the
  // whole object, whichever base it is deleted through.
  static void* operator new(std::size_t size) { return actor_memory::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept {
    actor_memory::Release(block, size);
  }
  // Over-aligned actors keep to the plain heap, which knows their alignment.
  static void* operator new(std::size_t size, std::align_val_t alignment) {
    return ::operator new(size, alignment);
  }
  static void operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept {
    ::operator delete(block, size, alignment);
  }

  // Slot order: destructor, OnMouse, OnKey, Update, OnNotify, Inspect, EmptyHook.
  virtual ~Actor();
  virtual int32_t OnMouse(int32_t event, int32_t regionId);
  virtual int32_t OnKey(int32_t key);
  virtual void Update();
  // By default a notification is passed up to this actor's own parent under its own id.
  virtual int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3);
  virtual void Inspect(ActorVisitor& visitor, int32_t tag);
  virtual void EmptyHook();

  void SetParent(Actor* parent, int32_t id);
  void Notify(int32_t v1, int32_t v2, int32_t v3);
  void Kill();

  bool IsDead() const { return dead_ != 0; }
  Actor* Parent() const { return parent_; }
  int32_t Id() const { return id_; }
  bool IsResting() const { return resting_; }
  // Back into the update passes (see Rest and Doze). Always safe: an actor woken for nothing
  // only runs an update that does nothing.
  void Wake();

 protected:
  // From the constructor on, this actor is left out of the update passes until Wake. Only for
  // an actor whose Update does nothing until then: it keeps its place of construction among
  // the others, so waking it changes no order (woken during a pass, it is updated in that
  // pass only when it stands after the running actor, as if it had been there all along).
  // Called later than the constructor's tick, it changes nothing.
  void Rest();
  // As Rest, for an actor already in the update passes: from now on it is passed over until
  // Wake, in its place of construction. Only while its Update would do nothing; the one who
  // changes that wakes it. neighbour, a resting actor made soon after this one, is where the
  // search for that place starts (any other value only makes the search longer).
  void Doze(const Actor* neighbour = nullptr);

 private:
  friend struct ActorRegistryAccess;
  enum class ListedIn : uint8_t { Newborn, Live, Resting, Gone };
  // Construction number: every list of the registry is kept in this order.
  uint64_t order_ = 0;
  int32_t dead_ = 0;
  // Where the registry lists it; Gone once the sweep has taken it out, just before deleting.
  ListedIn place_ = ListedIn::Newborn;
  bool resting_ = false;
  Actor* parent_ = nullptr;
  int32_t id_ = 0;
  // The resting actors, linked in construction order.
  Actor* nextResting_ = nullptr;
  Actor* previousResting_ = nullptr;
  // The actors that have this one as their parent, linked through their sibling pointers, so
  // that deleting a parent reaches its children without walking the registry.
  Actor* firstChild_ = nullptr;
  Actor* nextSibling_ = nullptr;
  Actor* previousSibling_ = nullptr;
  void LinkToParent();
  void UnlinkFromParent();
};

// The process-wide registry.
void MergeNewborn();
void UpdatePass();
void Sweep();
// Every registered actor but the newborn ones, resting ones included.
int CountActors();
// Calls f for every registered actor, newborn ones included (on a copy of the lists, so that
// f may kill or create actors).
void ForEachActor(const std::function<void(Actor*)>& f);
// Whether a is registered and not killed (for holders that cannot be told of its end).
bool IsLiveActor(const Actor* a);
// Kills and deletes every actor, newborn ones included (shutdown and tests).
void DestroyAllActors();
