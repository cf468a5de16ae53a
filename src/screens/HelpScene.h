// AnimateAbstract: the base of the help demonstrations' scenes. A scene is a script of
// steps: each step sets pieces moving and says how many of their notifications it awaits;
// the owner hands every notification on as (0, code, 0, 0), code being a demo code or a
// platform's own message.
#pragma once
#include <cstdint>

#include "framework/Actor.h"

class AnimateAbstract : public Actor {
 public:
  AnimateAbstract() = default;
  // Slot 7: fills the field and begins the script.
  virtual void Start() = 0;

  int32_t Expected() const { return expected_; }
  int32_t Phase() const { return phase_; }

 protected:
  // The step now awaits n notifications; a step that set nothing moving goes on at once.
  void Await(int32_t phase, int32_t n) {
    phase_ = phase;
    expected_ = n;
  }
  // Counts one awaited notification; true with the last of them.
  bool Arrived() { return expected_ > 0 && --expected_ == 0; }

  int32_t expected_ = 0;
  int32_t phase_ = 0;
};
