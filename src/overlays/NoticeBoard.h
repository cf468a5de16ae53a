// Messages to the player from below the screens: the queued player notices, each in a tip
// bubble above everything until it is closed, one after another; and a short line that shows
// for two seconds at the top of the screen and goes by itself ("Screenshot saved").
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/Actor.h"
#include "scene/TextLabel.h"

class ToolTip;
class TiledFrame;

class NoticeBoard : public Actor {
 public:
  NoticeBoard() = default;
  ~NoticeBoard() override;
  void Update() override;
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  bool Showing() const { return tip_ != nullptr; }
  ToolTip* Current() { return tip_; }

 private:
  std::deque<std::vector<std::string>> waiting_;
  ToolTip* tip_ = nullptr;
};

class ShortNotice : public Actor {
 public:
  static constexpr int32_t kShownTicks = 160;
  explicit ShortNotice(const std::string& text);
  ~ShortNotice() override;
  void Update() override;
  int32_t TicksLeft() const { return ticksLeft_; }
  const TextLabel& Label() const { return label_; }

 private:
  std::unique_ptr<TiledFrame> frame_;
  TextLabel label_;
  int32_t ticksLeft_ = kShownTicks;
};
