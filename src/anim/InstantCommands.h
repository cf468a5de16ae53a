// The instant slide-show commands: each acts once in Start and is killed at once.
#pragma once
#include <cstdint>
#include <string>

#include "anim/SlideShowCommand.h"

class PckResource;

// Sets picture and frame of a PckSprite target; a null picture leaves it without one.
class SSC_SetPck : public SlideShowCommand {
 public:
  SSC_SetPck(PckResource* picture, int32_t frame) : picture_(picture), frame_(frame) {}
  bool Start() override;

 private:
  PckResource* picture_ = nullptr;
  int32_t frame_ = 0;
};

class SSC_Move : public SlideShowCommand {
 public:
  SSC_Move(int32_t x, int32_t y) : x_(x), y_(y) {}
  bool Start() override;

 private:
  int32_t x_ = 0;
  int32_t y_ = 0;
};

class SSC_SetAlpha : public SlideShowCommand {
 public:
  explicit SSC_SetAlpha(int32_t alpha) : alpha_(alpha) {}
  bool Start() override;

 private:
  int32_t alpha_ = 255;
};

class SSC_SetLayer : public SlideShowCommand {
 public:
  explicit SSC_SetLayer(int32_t layer) : layer_(layer) {}
  bool Start() override;

 private:
  int32_t layer_ = 0;
};

// Posts (0, code, value) to its parent; the slide show hands it on to its owner.
class SSC_Msg : public SlideShowCommand {
 public:
  SSC_Msg(int32_t code, int32_t value) : code_(code), value_(value) {}
  bool Start() override;

 private:
  int32_t code_ = 0;
  int32_t value_ = 0;
};

// Plays a sound effect; the sample is looked up and loaded when the command is built.
class SSC_Sound : public SlideShowCommand {
 public:
  explicit SSC_Sound(const std::string& sampleName);
  bool Start() override;

 private:
  int sample_ = 0;
};

// Deletes every emitter of an FXSprite target, so that its effect vanishes.
class SSC_FXDone : public SlideShowCommand {
 public:
  SSC_FXDone() = default;
  bool Start() override;
};
