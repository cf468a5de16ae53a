// Remembers recent values of a pure function by their exact argument. The eases and swings of
// the slide shows ask for the same few hundred values over and over (a step over a duration),
// and a hit gives back the very value the function gave for that argument, so nothing they
// draw or place changes.
#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

// One table per Tag; compute(x) must depend on x alone.
template <typename Tag, typename T, typename Compute>
T Remembered(T x, Compute compute) {
  static_assert(std::is_floating_point_v<T> && (sizeof(T) == 4 || sizeof(T) == 8));
  using Bits = std::conditional_t<sizeof(T) == 8, uint64_t, uint32_t>;
  struct Entry {
    Bits key = 0;
    T value = 0;
    bool used = false;
  };
  constexpr int kSlotBits = 10;
  thread_local std::array<Entry, size_t{1} << kSlotBits> entries{};
  Bits bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  const size_t slot = static_cast<size_t>((static_cast<uint64_t>(bits) * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
  Entry& e = entries[slot];
  if (!e.used || e.key != bits) e = Entry{bits, compute(x), true};
  return e.value;
}

template <typename T>
T RememberedSin(T x) {
  struct SinTag {};
  return Remembered<SinTag>(x, [](T v) { return std::sin(v); });
}
