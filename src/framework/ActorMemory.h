// The memory actors are made in. The game makes and sweeps dozens of small actors a tick (the
// slide-show commands above all), in bursts of hundreds of the same few sizes: they are
// served from free lists by size, kept for the next actor of that size, and carved next to
// each other from larger blocks. Under AddressSanitizer every actor goes to the plain heap
// instead, so that the sanitizer still sees each use after free and each leak.
#pragma once
#include <cstddef>

namespace actor_memory {

// Room for an object of size bytes aligned for any standard type; never null (throws
// std::bad_alloc as operator new does).
void* Allocate(std::size_t size);
// Gives back what Allocate gave for the same size.
void Release(void* block, std::size_t size) noexcept;
// Whether actors come from the free lists in this build (false under AddressSanitizer).
bool Pooled();

}  // namespace actor_memory
