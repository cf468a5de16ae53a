// Remembers recent values of a pure function by their exact argument. The eases and swings of
// the slide shows ask for the same few hundred values over and over (a step over a duration),
// and a hit gives back the very value the function gave for that argument, so nothing they
// draw or place changes.
#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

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

// The values of a pure function of (step, duration) for every step 0..duration of one
// duration, computed once per duration and kept for the thread's life: a long command that
// looks its step up gets the very value the function gives.
template <typename T>
struct StepTable {
  int32_t duration = 0;
  std::vector<T> values;  // duration + 1 of them
  // The value for the step when this is the table of that duration, else null.
  const T* At(int32_t step, int32_t forDuration) const {
    if (forDuration != duration || step < 0 || step > duration) return nullptr;
    return values.data() + step;
  }
};

// One set of tables per Tag; compute(step, duration) must depend on those alone. Null for a
// duration below 1 or above kMaxTabledDuration (the caller computes those itself).
constexpr int32_t kMaxTabledDuration = 4096;
template <typename Tag, typename T, typename Compute>
const StepTable<T>* TableOfSteps(int32_t duration, Compute compute) {
  if (duration < 1 || duration > kMaxTabledDuration) return nullptr;
  thread_local std::vector<std::unique_ptr<StepTable<T>>> byDuration;
  if (byDuration.size() <= static_cast<size_t>(duration)) byDuration.resize(static_cast<size_t>(duration) + 1);
  std::unique_ptr<StepTable<T>>& table = byDuration[static_cast<size_t>(duration)];
  if (!table) {
    auto fresh = std::make_unique<StepTable<T>>();
    fresh->duration = duration;
    fresh->values.reserve(static_cast<size_t>(duration) + 1);
    for (int32_t s = 0; s <= duration; ++s) fresh->values.push_back(compute(s, duration));
    table = std::move(fresh);
  }
  return table.get();
}
