// The base of every slide-show command: instant commands act once in Start, long commands
// apply one step per tick from 1 to their duration and then report "finished".
#pragma once
#include <cstdint>

#include "framework/Actor.h"

class Sprite;
class SlideShowCommand;

// Whoever holds commands (a slide show, a dual command) hears when one is deleted before
// it, so that it never touches a command the sweep has already removed.
class CommandHolder {
 public:
  virtual ~CommandHolder() = default;
  virtual void Forget(SlideShowCommand* command) = 0;
};

// A command does nothing in Update until it is started, so it rests from its construction:
// the update passes leave it out until a long command's Start wakes it. A command that acts
// in Update is a long command.
class SlideShowCommand : public Actor {
 public:
  SlideShowCommand() { Rest(); }
  ~SlideShowCommand() override;

  // Slots 7 and 8. Start returns true when the command finished at once.
  virtual bool Start() = 0;
  virtual void Stop();

  Sprite* Target() const { return target_; }
  void SetTarget(Sprite* target) { target_ = target; }
  // The holder is told when this command is deleted; null detaches it.
  void SetHolder(CommandHolder* holder) { holder_ = holder; }

 protected:
  Sprite* target_ = nullptr;

 private:
  CommandHolder* holder_ = nullptr;
};

class SlideShowLongCommand : public SlideShowCommand {
 public:
  SlideShowLongCommand() = default;

  // Applies the next step while running; notifies (0, 0, 0) on the tick of the last step.
  void Update() final;
  // Wakes the command, step := 1, Prepare; never finishes at once.
  bool Start() final;
  void Stop() override;
  // Slots 9 and 10.
  virtual void Apply(int32_t step, int32_t duration) = 0;
  virtual void Prepare();

  void SetDuration(int32_t ticks) { duration_ = ticks; }
  int32_t Duration() const { return duration_; }
  int32_t Step() const { return step_; }
  // from on the first step, to on the last, linear in between (integer, truncating).
  int32_t Interpolate(int32_t from, int32_t to) const;

 protected:
  int32_t step_ = 0;
  int32_t duration_ = 0;
};

// Sets the duration of a long command before it is handed to a slide show.
inline void SetDuration(SlideShowLongCommand* command, int32_t ticks) {
  command->SetDuration(ticks);
}
