// The slide show's queue against a double-ended queue as the model: any mix of appends,
// commands put back in front, starts and removals keeps the same commands in the same order,
// inside the object and past it.
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <vector>

#include "anim/CommandQueue.h"

namespace {
// Stand-ins: the queue only stores and compares the pointers.
SlideShowCommand* Fake(size_t n) { return reinterpret_cast<SlideShowCommand*>(0x1000 + 16 * n); }
}  // namespace

TEST(CommandQueueTest, KeepsTheOrderOfADoubleEndedQueueThroughAnyMixOfSteps) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    CommandQueue queue;
    std::deque<SlideShowCommand*> model;
    std::mt19937 random(seed);
    // Phases that fill past the inline room and drain again, so that the ring wraps.
    for (int step = 0; step < 6000; ++step) {
      const bool filling = (step / 300) % 2 == 0;
      const unsigned pick = random() % 10;
      SlideShowCommand* c = Fake(random() % 40);
      if (pick < (filling ? 5u : 2u)) {
        queue.push_back(c);
        model.push_back(c);
      } else if (pick < 6) {
        queue.push_front(c);
        model.push_front(c);
      } else if (pick < 9) {
        if (!model.empty()) {
          ASSERT_EQ(queue.front(), model.front());
          queue.pop_front();
          model.pop_front();
        }
      } else {
        queue.remove(c);
        std::erase(model, c);
      }
      ASSERT_EQ(queue.size(), model.size()) << "seed " << seed << " step " << step;
      ASSERT_EQ(queue.empty(), model.empty());
      if (!model.empty()) {
        ASSERT_EQ(queue.front(), model.front());
      }
    }
    std::vector<SlideShowCommand*> rest;
    while (!queue.empty()) {
      rest.push_back(queue.front());
      queue.pop_front();
    }
    EXPECT_EQ(rest, std::vector<SlideShowCommand*>(model.begin(), model.end())) << "seed " << seed;
  }
}
