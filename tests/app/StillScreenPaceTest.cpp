// A still screen is drawn on every other ambient beat; anything else at once.
#include <gtest/gtest.h>

#include "app/StillScreenPace.h"
#include "framework/InputEvents.h"

namespace {

using app::StillScreenPace;

TEST(StillScreenPace, AStillScreenIsDrawnOnEveryOtherBeatAndInputAtOnce) {
  StillScreenPace pace;
  struct Step {
    bool still, beat, input;
    bool due;
    const char* why;
  };
  const Step steps[] = {
      {false, false, false, true, "play: every tick"},
      {false, true, false, true, "play: every tick"},
      {true, false, false, true, "the first frame of a still screen"},
      {true, false, false, false, "between beats"},
      {true, true, false, false, "the first beat"},
      {true, false, false, false, "between beats"},
      {true, true, false, true, "the second beat"},
      {true, true, false, false, "the next first beat"},
      {true, false, true, true, "the mouse moved"},
      {true, true, false, false, "counting starts again after input"},
      {true, true, false, true, "two beats after the input"},
      {false, false, false, true, "the tip is closed"},
      {true, false, false, true, "still again: drawn at once"},
  };
  for (const Step& s : steps) {
    pace.Ticked(s.still, s.beat, s.input);
    EXPECT_EQ(pace.Due(), s.due) << s.why;
    if (pace.Due()) pace.Drawn();
  }
}

TEST(StillScreenPace, AFrameNotYetDrawnStaysDue) {
  // The frame pacer may hold a due frame back a pass: it stays due over the next ticks.
  StillScreenPace pace;
  pace.Ticked(true, false, false);
  pace.Drawn();
  pace.Ticked(true, true, false);
  pace.Ticked(true, true, false);
  EXPECT_TRUE(pace.Due());
  pace.Ticked(true, false, false);
  EXPECT_TRUE(pace.Due()) << "not drawn yet";
  pace.Drawn();
  EXPECT_FALSE(pace.Due());
}

TEST(PlayerActivity, PostedEventsCountAsInput) {
  app::PlayerActivity activity;
  activity.Changed();  // the first call has nothing to compare with
  EXPECT_FALSE(activity.Changed());
  PostInputEvent({kKeyboardEventCode, kKeyPressed + 13, 0, 0});
  EXPECT_TRUE(activity.Changed());
  EXPECT_FALSE(activity.Changed());
  ClearInputEvents();
}

}  // namespace
