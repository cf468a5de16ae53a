// The queue of a slide show: commands in the order they are to start. Most queues hold a few
// commands at a time, so the first eight are kept inside the slide show itself (a field of
// stones builds hundreds of slide shows at once); a longer queue moves to the heap.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

class SlideShowCommand;

class CommandQueue {
 public:
  CommandQueue() = default;
  CommandQueue(const CommandQueue&) = delete;
  CommandQueue& operator=(const CommandQueue&) = delete;

  bool empty() const { return count_ == 0; }
  size_t size() const { return count_; }
  SlideShowCommand* front() const { return slots_[head_]; }
  void push_back(SlideShowCommand* command);
  void push_front(SlideShowCommand* command);
  void pop_front();
  // Takes every entry of command out; the others keep their order.
  void remove(const SlideShowCommand* command);

 private:
  static constexpr size_t kInline = 8;
  size_t Wrap(size_t index) const { return index & (capacity_ - 1); }
  void Grow();

  SlideShowCommand* inline_[kInline] = {};
  std::unique_ptr<SlideShowCommand*[]> heap_;
  SlideShowCommand** slots_ = inline_;
  size_t capacity_ = kInline;  // a power of two
  size_t head_ = 0;
  size_t count_ = 0;
};
