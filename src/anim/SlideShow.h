// Slide shows: actors that own one sprite and play a queue of commands on it, one after the
// other. SSC_Complex holds the queue; SlideShow plays on a PckSprite, SlideShowFX on an
// FXSprite.
#pragma once
#include <cstdint>

#include "anim/CommandQueue.h"
#include "anim/SlideShowCommand.h"
#include "particles/FXSprite.h"
#include "scene/Sprite.h"

class SSC_Complex : public SlideShowCommand, public CommandHolder {
 public:
  SSC_Complex() = default;
  // Stops and kills whatever is still held, without telling the owner.
  ~SSC_Complex() override;

  // Messages (value 2 not 0) go on to the owner; "finished" starts the next command.
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  // OnBegin, then runs commands up to the first long one; true when nothing is left running.
  bool Start() override;
  // Cancels the running command and discards the queue.
  void Stop() override;
  // Slots 9 to 11.
  virtual void OnBegin();
  virtual void OnCommandStart(SlideShowCommand* command);
  virtual void OnQueueEmpty();

  // Takes ownership; an idle slide show starts at once, so instant commands at the head of
  // the queue take effect before this returns.
  void AddCommand(SlideShowCommand* command);
  bool IsIdle() const { return current_ == nullptr; }
  SlideShowCommand* Current() const { return current_; }
  int QueuedCount() const { return static_cast<int>(queue_.size()); }

  void Forget(SlideShowCommand* command) override;

 private:
  // Starts queued commands until one keeps running; false when the queue ran dry.
  bool RunNext();
  void Discard(SlideShowCommand* command);

  CommandQueue queue_;
  SlideShowCommand* current_ = nullptr;
};

class SlideShow : public SSC_Complex {
 public:
  SlideShow();
  ~SlideShow() override;
  void OnBegin() override;
  void OnCommandStart(SlideShowCommand* command) override;
  void OnQueueEmpty() override;

  PckSprite sprite;
};

class SlideShowFX : public SSC_Complex {
 public:
  SlideShowFX();
  ~SlideShowFX() override;
  void OnBegin() override;
  void OnCommandStart(SlideShowCommand* command) override;
  void OnQueueEmpty() override;

  FXSprite sprite;
};
