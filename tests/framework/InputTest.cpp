/*
 * Exercises the mouse regions, the event ring, the window message hook and keyboard routing. A
 * message given to InputHook updates the stored mouse state and posts events into the ring;
 * DeliverInputEvents later empties the ring and hands each event to the listener bound to its
 * handle, or to the keyboard focus and handler. Some tests call the passes directly and read the
 * ring through Drain, others bind a Recorder and look at what it heard. Two tests replay long
 * pseudo-random sequences against a simple model.
 */
#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrameworkFixture.h"

namespace {
struct Recorder : Actor {
  std::vector<std::pair<int, int>> mouse;  // (event, region id)
  std::vector<int> keys;
  // Returned from OnKey: 0 lets the key go on to the keyboard handler, 1 keeps it from there.
  int consume = 0;
  int32_t OnMouse(int32_t event, int32_t id) override {
    mouse.emplace_back(event, id);
    return 0;
  }
  int32_t OnKey(int32_t key) override {
    keys.push_back(key);
    return consume;
  }
};

// Takes events until the ring reports empty, so a second call returns only what was posted in
// between. Listeners hear nothing of events taken this way.
std::vector<InputEvent> Drain() {
  std::vector<InputEvent> events;
  InputEvent e;
  while (TakeInputEvent(e)) events.push_back(e);
  return events;
}

struct InputTest : FrameworkTest {
  // Moves the handle to the end so that it can be left out; 0 asks for an automatic handle.
  int32_t Region(int l, int t, int w, int h, uint32_t mask, int prio, int32_t handle = 0) {
    return RegisterRegion(l, t, w, h, mask, handle, prio);
  }
};
}  // namespace

TEST_F(InputTest, RegionsSortByDescendingPriorityEqualOnesFirstComeFirst) {
  const int32_t a = Region(0, 0, 10, 10, kEventLeftDown, 5);
  const int32_t b = Region(0, 0, 10, 10, kEventLeftDown, 5);
  const int32_t c = Region(0, 0, 10, 10, kEventLeftDown, 9);
  // The point lies in all three regions and none is opaque, so each one posts an event and the
  // order of events shows the order of regions.
  RunButtonPass(1, 1, kEventLeftDown);
  auto events = Drain();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].code, c);
  EXPECT_EQ(events[1].code, a);
  EXPECT_EQ(events[2].code, b);
  // Same priority again: a moves behind b, its equal.
  SetRegionPriority(FindRegion(a), 5);
  EXPECT_EQ(RegionsInOrder()[1]->handle, b);
  EXPECT_EQ(RegionsInOrder()[2]->handle, a);
}

TEST_F(InputTest, HandlesAreChosenUpwardFromTheFirstAutomaticOneAndTakenOver) {
  const int32_t first = Region(0, 0, 1, 1, 0, 0);
  EXPECT_EQ(first, 0x4FFFFFFF);
  EXPECT_EQ(Region(0, 0, 1, 1, 0, 0), 0x50000000);
  // Passing a handle that is in use replaces its region: the count stays at two and the new
  // rectangle is found under the old handle.
  EXPECT_EQ(Region(5, 5, 2, 2, kEventMove, 1, first), first);  // takes the handle over
  EXPECT_EQ(RegionsInOrder().size(), 2u);
  EXPECT_EQ(FindRegion(first)->left, 5);
  EXPECT_TRUE(FindRegion(first)->flags & kRegionOwned);
  EXPECT_TRUE(UnregisterRegion(first));
  EXPECT_FALSE(UnregisterRegion(first));
}

// Against a plain model: whatever was registered, taken over or dropped, an automatic
// handle is the smallest one from 0x4FFFFFFF upward that no region holds.
TEST_F(InputTest, AnAutomaticHandleIsAlwaysTheSmallestFreeOne) {
  constexpr int32_t kFirst = 0x4FFFFFFF;
  std::set<int32_t> used;
  uint32_t seed = 7;
  // A small linear congruential generator with a fixed seed, so a failing step number can be
  // reproduced. The shift drops the lowest bits, which repeat after very short periods. n must not
  // be 0.
  auto next = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % n;
  };
  for (int step = 0; step < 4000; ++step) {
    const uint32_t op = next(10);
    if (op < 5) {
      // The model searches from the bottom each time, so a hole left by a dropped handle is
      // expected to be filled before the range grows.
      int32_t expected = kFirst;
      while (used.count(expected)) ++expected;
      ASSERT_EQ(RegisterRegion(0, 0, 1, 1, 0, 0, 0), expected) << "step " << step;
      used.insert(expected);
    } else if (op < 6) {
      // Picks from the first 80 automatic handles, so a caller's choice often lands just where the
      // automatic ones would go next.
      const int32_t h = kFirst + static_cast<int32_t>(next(80));  // taken over or new
      ASSERT_EQ(RegisterRegion(0, 0, 1, 1, 0, h, 0), h);
      used.insert(h);
    } else if (!used.empty()) {
      // A set has no random access, so the iterator is walked to the chosen place.
      auto it = used.begin();
      std::advance(it, next(static_cast<uint32_t>(used.size())));
      ASSERT_TRUE(UnregisterRegion(*it));
      used.erase(it);
    }
  }
  ClearRegions();
  // Clearing frees the handles too: numbering starts at the bottom again.
  EXPECT_EQ(RegisterRegion(0, 0, 1, 1, 0, 0, 0), kFirst);
}

TEST_F(InputTest, OpaqueRegionBlocksButtonsAndMakesRegionsBelowSeeTheMouseLeave) {
  // The small opaque region lies inside the large one. It has no move bit, so no move event is
  // expected from it.
  const int32_t low = Region(0, 0, 100, 100, kEventEnter | kEventLeave | kEventMove | kEventLeftDown, 1);
  const int32_t top = Region(50, 50, 10, 10, kEventEnter | kEventLeftDown | kRegionOpaque, 2);
  // (10, 10) is only inside the large region, which must post the enter before the move.
  RunMovePass(10, 10);
  auto e = Drain();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].code, low);
  EXPECT_EQ(e[0].value, static_cast<int32_t>(kEventEnter));
  EXPECT_EQ(e[1].value, static_cast<int32_t>(kEventMove));
  EXPECT_EQ(e[1].x, 10);

  // (55, 52) is inside both rectangles, but the opaque one hides the lower region, which therefore
  // posts a leave. Positions are relative to the region's corner: 55 - 50 = 5 and 52 - 50 = 2.
  RunMovePass(55, 52);
  e = Drain();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].code, top);
  EXPECT_EQ(e[0].value, static_cast<int32_t>(kEventEnter));
  EXPECT_EQ(e[0].x, 5);
  EXPECT_EQ(e[0].y, 2);
  EXPECT_EQ(e[1].code, low);
  EXPECT_EQ(e[1].value, static_cast<int32_t>(kEventLeave));

  RunButtonPass(55, 52, kEventLeftDown);
  e = Drain();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].code, top);

  FindRegion(top)->flags |= kRegionDisabled;  // disabled: no events and no blocking
  RunButtonPass(55, 52, kEventLeftDown);
  e = Drain();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].code, low);
}

TEST_F(InputTest, AFullRingOverwritesTheOldestAndLooksEmpty) {
  // 255 events are the most that can be read back from the 256 places of the ring.
  for (int i = 0; i < 255; ++i) PostInputEvent({1, i, 0, 0});
  EXPECT_EQ(Drain().size(), 255u);
  // The 256th event brings the write position round to the read position, which is the same state
  // as an empty ring.
  for (int i = 0; i < 256; ++i) PostInputEvent({1, i, 0, 0});
  EXPECT_TRUE(Drain().empty());
  // The ring goes on working from there: the next event is the only one seen.
  PostInputEvent({1, 7, 0, 0});
  auto e = Drain();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].value, 7);
}

TEST_F(InputTest, MouseMessagesReachTheBoundListenerAndUnboundRegionsAreDropped) {
  auto* listener = new Recorder;
  SetInputMode(kInputMouse | kInputKeyboard);
  const int32_t h = Region(100, 100, 50, 50, kEventLeftDown | kEventLeftUp, 3);
  // The listener is told the id given here, 77, and not the region's handle.
  BindRegion(h, listener, 77);
  intptr_t r = 0;
  using namespace platform;
  InputHook({WM_MOUSEMOVE, 0, MakePointParam(120, 130)}, r);
  InputHook({WM_LBUTTONDOWN, MK_LBUTTON, MakePointParam(0, 0)}, r);  // uses the stored point
  EXPECT_TRUE(Mouse().leftDown);
  // The point in the message is (0, 0), outside the region; the release is still placed at (120,
  // 130) from the last move.
  InputHook({WM_LBUTTONUP, 0, 0}, r);
  EXPECT_FALSE(Mouse().leftDown);
  DeliverInputEvents();
  EXPECT_EQ(listener->mouse,
            (std::vector<std::pair<int, int>>{{kEventLeftDown, 77}, {kEventLeftUp, 77}}));
  // The press is posted while the region is bound, but bindings are looked up at delivery, so
  // unbinding in between drops it and the count stays at two.
  InputHook({WM_LBUTTONDOWN, MK_LBUTTON, 0}, r);
  UnbindRegion(h);
  DeliverInputEvents();
  EXPECT_EQ(listener->mouse.size(), 2u);
}

// A region that came under a mouse resting at (20, 20) knows it is inside by the next press
// or the next frame, whichever comes first.
TEST_F(InputTest, RegionsUnderARestingMouseLearnItByThePressOrTheNextFrame) {
  using namespace platform;
  enum class Arrival { Registered, Moved, Enabled, Uncovered };
  const struct {
    const char* how;
    Arrival arrival;
  } cases[] = {
      {"registered after the mouse stopped", Arrival::Registered},
      {"moved under it", Arrival::Moved},
      {"enabled under it", Arrival::Enabled},
      {"uncovered by the opaque region above going", Arrival::Uncovered},
  };
  // Without the move bit, so the lists expected below hold only enters and buttons.
  constexpr uint32_t kMask = kEventEnter | kEventLeave | kEventLeftDown | kEventLeftUp;
  using Heard = std::vector<std::pair<int, int>>;
  for (const bool byPress : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.how) + (byPress ? ", then pressed" : ", then a frame"));
      // The fixture resets only around the whole test, so each case has to clear the regions and
      // the hook itself.
      ClearRegions();
      ResetInputHook();
      SetInputMode(kInputMouse);
      auto* listener = new Recorder;
      intptr_t r = 0;
      // The cover has the higher priority, 9 against 3, so it hides the region below from the
      // first move. The other cases have no cover and keep 0.
      const int32_t cover =
          c.arrival == Arrival::Uncovered ? Region(0, 0, 100, 100, kEventEnter | kRegionOpaque, 9) : 0;
      int32_t h = 0;
      if (c.arrival != Arrival::Registered) {
        // The case that moves starts at x = 200, away from the mouse; the others already stand
        // where (20, 20) is inside 10 to 40.
        h = Region(c.arrival == Arrival::Moved ? 200 : 10, 10, 30, 30,
                   kMask | (c.arrival == Arrival::Enabled ? kRegionDisabled : 0u), 3);
      }
      InputHook({WM_MOUSEMOVE, 0, MakePointParam(20, 20)}, r);  // and there it rests
      switch (c.arrival) {
        case Arrival::Registered: h = Region(10, 10, 30, 30, kMask, 3); break;
        case Arrival::Moved: SetRegionRect(FindRegion(h), 10, 10, 30, 30); break;
        // Writing the flag directly runs no pass, so the region still has to find out that the
        // mouse is inside it.
        case Arrival::Enabled: FindRegion(h)->flags &= ~kRegionDisabled; break;
        case Arrival::Uncovered: UnregisterRegion(cover); break;
      }
      BindRegion(h, listener, 5);
      // Throws away what the first move posted, such as the cover's own enter.
      Drain();
      if (byPress) {
        // The message carries no position, so the press is placed at the stored (20, 20).
        InputHook({WM_LBUTTONDOWN, MK_LBUTTON, 0}, r);
        InputHook({WM_LBUTTONUP, 0, 0}, r);
      } else {
        RefreshMouseInside();
        RefreshMouseInside();  // once is enough
      }
      DeliverInputEvents();
      // The enter must come before the press, so a listener never hears a button from a region it
      // has not been told the mouse is in.
      const Heard pressed{{kEventEnter, 5}, {kEventLeftDown, 5}, {kEventLeftUp, 5}};
      const Heard framed{{kEventEnter, 5}};
      EXPECT_EQ(listener->mouse, byPress ? pressed : framed);
      EXPECT_TRUE(FindRegion(h)->flags & kRegionInside);
      listener->Kill();
    }
  }
}

// Before the mouse was ever seen, and after it went off the window, it is inside nothing.
TEST_F(InputTest, AMouseNeverSeenOrOffTheWindowIsInsideNothing) {
  using namespace platform;
  SetInputMode(kInputMouse);
  auto* listener = new Recorder;
  // The rectangle contains (0, 0), so an enter would show up if the initial stored point were
  // taken for a real position.
  const int32_t h = Region(0, 0, 50, 50, kEventEnter | kEventLeave | kEventLeftUp, 3);
  BindRegion(h, listener, 1);
  intptr_t r = 0;
  RefreshMouseInside();  // the stored (0, 0) is no position the mouse was seen at
  // The release is delivered all the same, but without an enter before it.
  InputHook({WM_LBUTTONUP, 0, 0}, r);
  DeliverInputEvents();
  EXPECT_EQ(listener->mouse, (std::vector<std::pair<int, int>>{{kEventLeftUp, 1}}));
  EXPECT_FALSE(FindRegion(h)->flags & kRegionInside);

  listener->mouse.clear();
  // No press message is sent here: the button state comes from the flags of the move.
  InputHook({WM_MOUSEMOVE, MK_LBUTTON, MakePointParam(10, 10)}, r);
  InputHook({WM_NCMOUSEMOVE, 0, MakePointParam(10, 10)}, r);  // off the window, button held
  EXPECT_TRUE(Mouse().leftDown);
  RefreshMouseInside();
  // The expected list ends with this release: it still reaches the region after the leave, without
  // a second enter.
  InputHook({WM_LBUTTONUP, 0, 0}, r);  // released outside: no inside state comes back
  DeliverInputEvents();
  EXPECT_EQ(listener->mouse, (std::vector<std::pair<int, int>>{
                                 {kEventEnter, 1}, {kEventLeave, 1}, {kEventLeftUp, 1}}));
  EXPECT_FALSE(FindRegion(h)->flags & kRegionInside);
}

TEST_F(InputTest, KeysGoToTheFocusFirstAndToTheHandlerWhenNotConsumed) {
  auto* handler = new Recorder;
  auto* box = new Recorder;
  SetKeyboardHandler(handler);
  // A second handler is refused while one is installed.
  EXPECT_THROW(SetKeyboardHandler(box), std::out_of_range);
  SetInputMode(kInputKeyboard);
  intptr_t r = 0;
  using namespace platform;
  InputHook({WM_KEYDOWN, 27, 0}, r);
  DeliverInputEvents();  // events are routed when delivered, not when posted
  TakeKeyboardFocus(box);
  InputHook({WM_KEYDOWN, 27, 0}, r);  // Escape: the box returns 0, so the handler hears it too
  DeliverInputEvents();
  // From here on the box consumes its keys, so the handler hears neither the character nor the key
  // release.
  box->consume = 1;
  InputHook({WM_CHAR, 'a', 0}, r);
  InputHook({WM_SYSKEYUP, 13, 0}, r);
  // Dead characters post no key: neither list below has an entry for this one.
  InputHook({WM_DEADCHAR, 'x', 0}, r);
  DeliverInputEvents();
  // Key codes tell the kind of message apart: a key press adds 256 (27 + 256 = 283), a release
  // adds 512 (13 + 512 = 525) and a character stays as it is (97). The handler heard Escape twice,
  // once without a focus and once after the box let it through.
  EXPECT_EQ(handler->keys, (std::vector<int>{283, 283}));
  EXPECT_EQ(box->keys, (std::vector<int>{283, 97, 525}));
  // Only the actor that holds the focus may release it.
  EXPECT_THROW(ReleaseKeyboardFocus(handler), std::out_of_range);
  ReleaseKeyboardFocus(box);
  EXPECT_EQ(KeyboardFocus(), nullptr);
}

TEST_F(InputTest, KeyboardDeviceThatCannotBeReadReportsNoKeys) {
  platform::headless::Keyboard().SetKey(0x1C, true);
  ASSERT_EQ(KeyboardDeviceStart(), 1);
  KeyboardDevicePoll();
  EXPECT_TRUE(IsKeyDown(0x1C));
  platform::headless::Keyboard().SetReadFails(true);
  // The poll still returns 1, but the key counts as up although the device was last told it is
  // down. A key must not stay pressed because reading failed.
  EXPECT_EQ(KeyboardDevicePoll(), 1);
  EXPECT_FALSE(IsKeyDown(0x1C));
  platform::headless::Keyboard().SetReadFails(false);
  platform::headless::Keyboard().SetKey(0x1C, false);
  platform::headless::Keyboard().SetOpenFails(true);
  EXPECT_EQ(KeyboardDeviceStart(), 0);
}

// Against a plain model: after any mix of registrations (automatic handles, handles of the
// caller's choice near and far from the automatic ones, take-overs), drops and priority
// changes, the regions stand by descending priority, equal ones in the order they came to
// it; each handle finds its own region, and a posted event reaches the listener bound to its
// handle, whether or not the region is still there.
TEST_F(InputTest, RegionOrderHandlesAndBindingsFollowAPlainModel) {
  struct Entry {
    int32_t handle;
    int32_t priority;
    int32_t left;
  };
  std::vector<Entry> model;  // in the order the regions must stand
  // Kept apart from the model list because a binding outlives its region: dropping a region leaves
  // its entry here.
  std::map<int32_t, int32_t> boundTo;  // handle -> region id
  auto* listener = new Recorder;
  uint32_t seed = 11;
  auto next = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % n;
  };
  // Inserts before the first entry of lower priority, which is behind the equal ones. With 80, 30,
  // 30 in the list, another 30 goes last and an 80 goes second.
  auto placeInModel = [&model](const Entry& e) {
    auto at = std::find_if(model.begin(), model.end(),
                           [&e](const Entry& o) { return o.priority < e.priority; });
    model.insert(at, e);
  };
  auto dropFromModel = [&model](int32_t handle) {
    auto at = std::find_if(model.begin(), model.end(),
                           [handle](const Entry& o) { return o.handle == handle; });
    if (at == model.end()) return false;
    model.erase(at);
    return true;
  };
  // Some of these lie where automatic handles will arrive, others far away, near the upper end of
  // the type or below zero. 0 is left out because it asks for an automatic handle.
  const int32_t chosen[] = {1, 77, 0x4FFFFFFF + 3, 0x4FFFFFFF + 40, 0x4FFFFFFF + 90000,
                            0x7FFFFFF0, -5};
  for (int step = 0; step < 6000; ++step) {
    const uint32_t op = next(20);
    // Gives one of -20, 30, 80, 130 and 180; with so few values, equal priorities are common.
    const int32_t priority = static_cast<int32_t>(next(5)) * 50 - 20;
    // Differs at every step, so the check can tell a region from an earlier one that had the same
    // handle.
    const int32_t left = step;
    if (op < 7) {
      const int32_t h = RegisterRegion(left, 0, 1, 1, 0, 0, priority);
      placeInModel({h, priority, left});
    } else if (op < 9) {
      const int32_t h = chosen[next(std::size(chosen))];
      // A region that takes over a handle counts as a new arrival and goes behind its equals, even
      // when the priority is unchanged.
      dropFromModel(h);
      ASSERT_EQ(RegisterRegion(left, 0, 1, 1, 0, h, priority), h);
      placeInModel({h, priority, left});
    } else if (op < 14) {
      // With nothing to choose from, next(0) would divide by zero. The step is skipped together
      // with its check.
      if (model.empty()) continue;
      const int32_t h = model[next(static_cast<uint32_t>(model.size()))].handle;
      ASSERT_TRUE(UnregisterRegion(h));
      dropFromModel(h);
    } else if (op < 16) {
      if (model.empty()) continue;
      // A copy, because dropFromModel erases the entry before it is placed again.
      const Entry e = model[next(static_cast<uint32_t>(model.size()))];
      SetRegionPriority(FindRegion(e.handle), priority);
      dropFromModel(e.handle);
      placeInModel({e.handle, priority, e.left});
    } else if (op < 18) {
      // A chosen handle may have no region at the moment; binding it is allowed and takes effect
      // for events posted under it.
      const int32_t h = model.empty() || next(3) == 0
                            ? chosen[next(std::size(chosen))]
                            : model[next(static_cast<uint32_t>(model.size()))].handle;
      BindRegion(h, listener, step);
      boundTo[h] = step;
    } else {
      if (boundTo.empty()) continue;
      auto it = boundTo.begin();
      std::advance(it, next(static_cast<uint32_t>(boundTo.size())));
      UnbindRegion(it->first);
      boundTo.erase(it);
    }
    // The full comparison is costly, so it runs only at every 50th step.
    if (step % 50 != 0) continue;
    const auto& order = RegionsInOrder();
    ASSERT_EQ(order.size(), model.size()) << "step " << step;
    for (size_t i = 0; i < model.size(); ++i) {
      ASSERT_EQ(order[i]->handle, model[i].handle) << "step " << step << " place " << i;
      ASSERT_EQ(order[i]->priority, model[i].priority);
      ASSERT_EQ(FindRegion(model[i].handle), order[i]);
      ASSERT_EQ(order[i]->left, model[i].left);
    }
    for (int32_t h : chosen) {
      const bool held = std::any_of(model.begin(), model.end(), [h](const Entry& e) { return e.handle == h; });
      ASSERT_EQ(FindRegion(h) != nullptr, held) << "step " << step << " handle " << h;
    }
    // One event for a few handles, bound or not: only the bound ones arrive, with their ids.
    listener->mouse.clear();
    std::vector<std::pair<int, int>> expected;
    for (int32_t h : chosen) {
      PostInputEvent({h, static_cast<int32_t>(kEventLeftDown), 0, 0});
      // Depends on the binding alone, not on whether the region exists.
      if (boundTo.count(h)) expected.emplace_back(kEventLeftDown, boundTo[h]);
    }
    // (The ring holds 256 events.)
    for (size_t i = 0; i < model.size() && i < 200; ++i) {
      const int32_t h = model[i].handle;
      PostInputEvent({h, static_cast<int32_t>(kEventLeftUp), 0, 0});
      if (boundTo.count(h)) expected.emplace_back(kEventLeftUp, boundTo[h]);
    }
    // Delivery keeps the order of posting, so the two lists can be compared as they are. At most 7
    // + 200 events are waiting, which fits the ring.
    DeliverInputEvents();
    ASSERT_EQ(listener->mouse, expected) << "step " << step;
  }
}
