// A ring of command pointers: inside the object up to eight, then on the heap, doubling.
#include "anim/CommandQueue.h"

// The live entries run from head_ for count_ slots, wrapping at the end, so either end can change
// without shifting the rest. Both pushes call Grow before writing into a full ring, and doubling
// from 8 keeps the mask in Wrap valid.
void CommandQueue::push_back(SlideShowCommand* command) {
  if (count_ == capacity_) Grow();
  slots_[Wrap(head_ + count_)] = command;
  ++count_;
}

void CommandQueue::push_front(SlideShowCommand* command) {
  if (count_ == capacity_) Grow();
  // Steps back one slot without going below zero: head 0 of 8 becomes 7.
  head_ = Wrap(head_ + capacity_ - 1);
  slots_[head_] = command;
  ++count_;
}

void CommandQueue::pop_front() {
  if (count_ == 0) return;
  slots_[head_] = nullptr;
  head_ = Wrap(head_ + 1);
  --count_;
}

void CommandQueue::remove(const SlideShowCommand* command) {
  size_t kept = 0;
  for (size_t i = 0; i < count_; ++i) {
    SlideShowCommand* c = slots_[Wrap(head_ + i)];
    if (c != command) slots_[Wrap(head_ + kept++)] = c;
  }
  for (size_t i = kept; i < count_; ++i) slots_[Wrap(head_ + i)] = nullptr;
  count_ = kept;
}

void CommandQueue::Grow() {
  const size_t capacity = capacity_ * 2;
  auto grown = std::make_unique<SlideShowCommand*[]>(capacity);
  for (size_t i = 0; i < count_; ++i) grown[i] = slots_[Wrap(head_ + i)];
  // Frees the previous heap array, so the entries must be copied out before this.
  heap_ = std::move(grown);
  slots_ = heap_.get();
  capacity_ = capacity;
  head_ = 0;
}
