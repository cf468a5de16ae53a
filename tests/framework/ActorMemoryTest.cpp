// The memory actors live in: whatever allocator serves them, every actor alive has storage of
// its own, aligned for its type, that keeps what was written into it while others of every
// size come and go; deleting through any base gives back the whole object.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "FrameworkFixture.h"

namespace {

// An actor with a payload of its own that remembers the byte it was filled with.
class Filled : public Actor {
 public:
  virtual bool Intact() const = 0;
  virtual size_t Size() const = 0;
};

template <size_t N>
class FilledOf : public Filled {
 public:
  explicit FilledOf(uint8_t fill) : fill_(fill) { std::memset(bytes_, fill, N); }
  bool Intact() const override {
    for (size_t i = 0; i < N; ++i)
      if (bytes_[i] != fill_) return false;
    return true;
  }
  size_t Size() const override { return sizeof(*this); }

 private:
  uint8_t fill_;
  uint8_t bytes_[N];
};

// Sizes around the small ones the game makes most, in between, and past any size class.
Filled* MakeFilled(size_t which, uint8_t fill) {
  switch (which % 9) {
    case 0: return new FilledOf<1>(fill);
    case 1: return new FilledOf<15>(fill);
    case 2: return new FilledOf<16>(fill);
    case 3: return new FilledOf<40>(fill);
    case 4: return new FilledOf<57>(fill);
    case 5: return new FilledOf<200>(fill);
    case 6: return new FilledOf<333>(fill);
    case 7: return new FilledOf<1000>(fill);
    default: return new FilledOf<5000>(fill);
  }
}

struct alignas(64) Wide : Actor {
  uint8_t line[64] = {};
};

// A second base with its own virtual destructor: deleting through it must give back the
// whole object, not the part it points at.
struct OtherBase {
  virtual ~OtherBase() = default;
  uint64_t tag = 0x5A5A5A5A5A5A5A5Aull;
};
struct TwoBases : Actor, OtherBase {
  uint8_t rest[24] = {};
};

bool Aligned(const void* p, size_t alignment) {
  return reinterpret_cast<uintptr_t>(p) % alignment == 0;
}

}  // namespace

using ActorMemoryTest = FrameworkTest;

TEST_F(ActorMemoryTest, LiveActorsOfEverySizeKeepTheirOwnBytesWhileOthersComeAndGo) {
  std::vector<std::pair<Filled*, uint8_t>> alive;
  uint8_t fill = 1;
  for (size_t i = 0; i < 900; ++i, ++fill) alive.emplace_back(MakeFilled(i, fill), fill);
  MergeNewborn();
  // Every other one goes with the sweep; new ones of the same sizes take the freed room.
  for (size_t round = 0; round < 3; ++round) {
    std::vector<std::pair<Filled*, uint8_t>> kept;
    for (size_t i = 0; i < alive.size(); ++i) {
      if ((i + round) % 2 == 0) {
        alive[i].first->Kill();
      } else {
        kept.push_back(alive[i]);
      }
    }
    Sweep();
    for (size_t i = 0; i < 450; ++i, ++fill) kept.emplace_back(MakeFilled(i * 7 + round, fill), fill);
    MergeNewborn();
    alive.swap(kept);
    for (const auto& [actor, expected] : alive) {
      ASSERT_TRUE(actor->Intact()) << "round " << round;
      ASSERT_TRUE(Aligned(actor, alignof(std::max_align_t)));
    }
  }
  // No two live actors share a byte.
  std::vector<std::pair<uintptr_t, uintptr_t>> spans;
  for (const auto& entry : alive) {
    const auto start = reinterpret_cast<uintptr_t>(entry.first);
    spans.emplace_back(start, start + entry.first->Size());
  }
  std::sort(spans.begin(), spans.end());
  for (size_t i = 1; i < spans.size(); ++i) ASSERT_LE(spans[i - 1].second, spans[i].first);
  EXPECT_EQ(CountActors(), static_cast<int>(alive.size()));
}

TEST_F(ActorMemoryTest, OverAlignedActorsGetTheirAlignment) {
  std::vector<Wide*> wides;
  for (int i = 0; i < 40; ++i) {
    wides.push_back(new Wide);
    new FilledOf<24>(3);  // something in between, so that the next one is not placed by luck
  }
  for (Wide* w : wides) EXPECT_TRUE(Aligned(w, 64));
  MergeNewborn();
  for (Wide* w : wides) w->Kill();
  Sweep();
  Wide* again = new Wide;
  EXPECT_TRUE(Aligned(again, 64));
}

TEST_F(ActorMemoryTest, DeletingThroughAnotherBaseGivesBackTheWholeObject) {
  std::vector<std::pair<Filled*, uint8_t>> neighbours;
  for (int i = 0; i < 200; ++i) {
    auto* both = new TwoBases;
    OtherBase* other = both;
    delete other;  // takes itself out of the registry, as any actor deleted outside the sweep
    neighbours.emplace_back(new FilledOf<40>(static_cast<uint8_t>(i)), static_cast<uint8_t>(i));
  }
  for (const auto& entry : neighbours) EXPECT_TRUE(entry.first->Intact());
  EXPECT_EQ(CountActors(), 0);  // all still newborn
  MergeNewborn();
  EXPECT_EQ(CountActors(), 200);
}
