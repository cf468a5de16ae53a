// Free lists by size class for actors. Up to kLargest bytes
// each class keeps the blocks given back to it (last in, first out: the next actor of that size
// lands where one was just swept) and carves new ones in order from a slab, so that actors
// made together lie together. Larger actors go to the plain heap. Nothing is handed back to
// the system: the classes stay as large as the most actors of their size that were alive at
// once. One thread only, as the actor registry itself.
//
// The free blocks are listed in an array of their addresses, not linked through the blocks
// themselves: a block given back by the sweep has usually left the cache by the time the next
// actor of its size is made, and a link inside it would have to be read (a wait for memory)
// before the allocation could return. From the array, the block is handed out unread; its new
// owner's constructor only writes to it, and the next block's line is asked for in advance.
#include "framework/ActorMemory.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "framework/AddressSanitizer.h"

namespace actor_memory {

#ifdef VM_ADDRESS_SANITIZER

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

struct SizeClass {
  // The free blocks, the one given back last at the end. Room is made whenever a block is
  // carved, so that giving one back never needs to allocate.
  void** free = nullptr;
  std::size_t freeCount = 0;
  std::size_t freeRoom = 0;
  std::size_t carved = 0;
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
  if (c.carved == c.freeRoom) {
    const std::size_t room = c.freeRoom ? c.freeRoom * 2 : 256;
    void* grown = std::realloc(c.free, room * sizeof(void*));
    if (!grown) throw std::bad_alloc();
    c.free = static_cast<void**>(grown);
    c.freeRoom = room;
  }
  if (static_cast<std::size_t>(c.carveEnd - c.carve) < blockBytes) {
    // The rest of the old slab (less than one block) is left unused.
    c.carve = static_cast<char*>(::operator new(kSlabBytes, std::align_val_t{kLine}));
    c.carveEnd = c.carve + kSlabBytes;
  }
  void* block = c.carve;
  c.carve += blockBytes;
  ++c.carved;
  return block;
}

}  // namespace

void* Allocate(std::size_t size) {
  if (size == 0) size = 1;
  if (size > kLargest) return ::operator new(size);
  SizeClass& c = classes[ClassOf(size)];
  if (c.freeCount > 0) {
    void* block = c.free[--c.freeCount];
    if (c.freeCount > 0) __builtin_prefetch(c.free[c.freeCount - 1], 1);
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
  c.free[c.freeCount++] = block;
}

bool Pooled() { return true; }

#endif

}  // namespace actor_memory
