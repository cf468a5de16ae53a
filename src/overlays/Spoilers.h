// Spoilers: short animated messages over the game (the level number, praise for a combo,
// splashes). Each plays its phases on one slide show, counting the messages it queued, and
// ends with one notification at most before it removes itself.
#pragma once
#include <cstdint>

#include "anim/SlideShow.h"
#include "framework/Actor.h"

class PckResource;

class AbstractSpoiler : public Actor {
 public:
  AbstractSpoiler();
  ~AbstractSpoiler() override;

  // A message back from a slide show lowers the count; at 0 the next phase runs.
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  // Slots 7 to 11: each phase by default just waits one message; on-end does nothing.
  virtual void Phase1();
  virtual void Phase2();
  virtual void Phase3();
  virtual void Phase4();
  virtual void OnEnd();

  // Queues the first message on the slide show; phase 1 follows when it comes back.
  void Start();
  int32_t Phase() const { return phase_; }
  int32_t Expected() const { return expected_; }
  SlideShow& Show() { return *show_; }

 protected:
  // Queues an SSC_Msg (1, 0) on the slide show and counts it.
  void QueueMessage(SlideShow& show);
  void WaitOneMessage() { QueueMessage(*show_); }

  SlideShow* show_ = nullptr;  // owned
  int32_t expected_ = 0;
  int32_t phase_ = 0;
};

// A praise text: rises 100 pixels, waits, rises 50 more while fading out.
class BonusTextSpoiler : public AbstractSpoiler {
 public:
  BonusTextSpoiler(PckResource* picture, int32_t layer, int32_t x, int32_t y);
  void Phase1() override;
  void Phase4() override;

 private:
  int32_t x_ = 0;
  int32_t y_ = 0;
};

// A second praise text; successive ones are placed 200 pixels below, then 100 above.
class BonusPlusTextSpoiler : public AbstractSpoiler {
 public:
  BonusPlusTextSpoiler(PckResource* picture, int32_t layer, int32_t x, int32_t y);
  void Phase1() override;
  void Phase4() override;

  // The offset shared by every such spoiler (tests start from 0).
  static int32_t SharedOffset();
  static void ResetSharedOffset();

 private:
  int32_t x_ = 0;
  int32_t y_ = 0;
};

// A message centred on the screen that swells in and out; a click ends it at once.
class SplashSpoiler : public AbstractSpoiler {
 public:
  SplashSpoiler(PckResource* picture, int32_t layer);
  int32_t OnMouse(int32_t event, int32_t regionId) override;
  void Phase1() override;
  void Phase3() override;
  void Phase4() override;
  void OnEnd() override;

 private:
  bool reported_ = false;
};

// The level number splash: a title from the left and the digits "E-L" from the right meet
// on the centre line, wait and fade out.
class BonusLevelSpoiler : public AbstractSpoiler {
 public:
  BonusLevelSpoiler(PckResource* title, int32_t layer, PckResource* digits, int32_t number);
  ~BonusLevelSpoiler() override;
  void Phase1() override;
  void Phase3() override;
  void Phase4() override;

  // Tens, dash, ones and (when not 0) hundreds, in that order; null when unused.
  SlideShow* Part(int32_t i) { return parts_[i]; }
  bool HasHundreds() const { return hundreds_ != 0; }

 private:
  PckResource* dash_ = nullptr;
  int32_t hundreds_ = 0;
  int32_t tens_ = 0;
  int32_t ones_ = 0;
  SlideShow* parts_[4] = {nullptr, nullptr, nullptr, nullptr};
};

// The message picture "messages//msg_%s" by index, clamped to 0..15.
PckResource* MessagePicture(int32_t index);
