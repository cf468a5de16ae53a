// Two or three long commands run side by side on one sprite for the first one's duration.
#pragma once
#include <cstdint>

#include "anim/SlideShowCommand.h"

class SSC_Dual : public SlideShowCommand, public CommandHolder {
 public:
  // Takes ownership of the members; third may be null.
  SSC_Dual(SlideShowLongCommand* first, SlideShowLongCommand* second,
           SlideShowLongCommand* third = nullptr);
  ~SSC_Dual() override;

  // Any member's notification counts one member done; the last one reports "finished".
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  bool Start() override;
  void Stop() override;

  void Forget(SlideShowCommand* command) override;

 private:
  SlideShowLongCommand* members_[3] = {nullptr, nullptr, nullptr};
  int32_t pending_ = 0;
};
