// Free lists by size class for actors. Up to kLargest bytes
// each class keeps the blocks given back to it (last in, first out: the next actor of that size
// lands where one was just swept, still in the cache) and carves new ones in order from a slab,
// so that actors made together lie together. Larger actors go to the plain heap. Nothing is
// handed back to the system: the classes stay as large as the most actors of their size that
// were alive at once. One thread only, as the actor registry itself.
#include "framework/ActorMemory.h"

#include <array>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define VM_ACTOR_MEMORY_PLAIN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VM_ACTOR_MEMORY_PLAIN 1
#endif
#endif

namespace actor_memory {

#ifdef VM_ACTOR_MEMORY_PLAIN

void* Allocate(std::size_t size) { return ::operator new(size); }
void Release(void* block, std::size_t size) noexcept { ::operator delete(block, size); }
bool Pooled() { return false; }

#else

namespace {

// Up to a cache line, sizes go in steps of 16 bytes; above, in whole lines, and slabs start
// on a line, so that an actor spans no more lines than its size needs (the update pass reads
// the first line of every live actor and usually one more).
constexpr std::size_t kGrain = 16;
constexpr std::size_t kLine = 64;
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kClasses = kLine / kGrain + (kLargest - kLine) / kLine;
constexpr std::size_t kSlabBytes = 32 * 1024;
static_assert(kGrain >= alignof(std::max_align_t) && kGrain % alignof(std::max_align_t) == 0);

struct FreeBlock {
  FreeBlock* next;
};

struct SizeClass {
  FreeBlock* free = nullptr;
  // The part of the newest slab not handed out yet.
  char* carve = nullptr;
  char* carveEnd = nullptr;
};

// Plain pointers only, so that nothing here is destroyed at exit while actors may still be
// deleted by other exit-time destructors.
std::array<SizeClass, kClasses> classes{};

std::size_t ClassOf(std::size_t size) {
  if (size <= kLine) return (size + kGrain - 1) / kGrain - 1;
  return kLine / kGrain + (size - kLine - 1) / kLine;
}

std::size_t BlockBytes(std::size_t size) {
  if (size <= kLine) return (size + kGrain - 1) / kGrain * kGrain;
  return (size + kLine - 1) / kLine * kLine;
}

void* Carve(SizeClass& c, std::size_t blockBytes) {
  if (static_cast<std::size_t>(c.carveEnd - c.carve) < blockBytes) {
    // The rest of the old slab (less than one block) is left unused.
    c.carve = static_cast<char*>(::operator new(kSlabBytes, std::align_val_t{kLine}));
    c.carveEnd = c.carve + kSlabBytes;
  }
  void* block = c.carve;
  c.carve += blockBytes;
  return block;
}

}  // namespace

void* Allocate(std::size_t size) {
  if (size == 0) size = 1;
  if (size > kLargest) return ::operator new(size);
  SizeClass& c = classes[ClassOf(size)];
  if (FreeBlock* block = c.free) {
    c.free = block->next;
    return block;
  }
  return Carve(c, BlockBytes(size));
}

void Release(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size == 0) size = 1;
  if (size > kLargest) {
    ::operator delete(block, size);
    return;
  }
  SizeClass& c = classes[ClassOf(size)];
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = c.free;
  c.free = freed;
}

bool Pooled() { return true; }

#endif

}  // namespace actor_memory
