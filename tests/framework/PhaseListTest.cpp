/*
 * Checks the lists of callbacks that run by priority and the similar chain of window message
 * hooks. Callbacks append their names to a log, so one comparison shows who ran and in which
 * order. In both, a result of 1 lets the walk go on and 0 ends it; for a hook, 0 also means the
 * message was handled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/PhaseList.h"

namespace {
struct PhaseListTest : ::testing::Test {
  void SetUp() override { ClearPhaseLists(); }
  // Stored callbacks refer to the fixture and to locals of the test, so they must not be left for
  // the next one.
  void TearDown() override { ClearPhaseLists(); }
  std::vector<std::string> ran;
  // The name and the result are copied into the callback, the log is shared through the fixture.
  PhaseCallback Record(const std::string& name, int result = 1) {
    return [this, name, result] {
      ran.push_back(name);
      return result;
    };
  }
};
}  // namespace

TEST_F(PhaseListTest, AscendingListsRunLowPrioritiesFirstAndEqualOnesInInsertionOrder) {
  // Added out of order on purpose, so that insertion order alone cannot give the expected result.
  // The negative priority must sort as a signed number.
  AddPhaseCallback(PhaseListId::Frame, 0x10000000, Record("game"));
  AddPhaseCallback(PhaseListId::Frame, 0x8000, Record("keyboard"));
  AddPhaseCallback(PhaseListId::Frame, 0x8000, Record("keyboard2"));
  AddPhaseCallback(PhaseListId::Frame, -5, Record("negative"));
  EXPECT_TRUE(RunPhaseList(PhaseListId::Frame));
  EXPECT_EQ(ran, (std::vector<std::string>{"negative", "keyboard", "keyboard2", "game"}));
}

TEST_F(PhaseListTest, ShutdownRunsHighPrioritiesFirst) {
  AddPhaseCallback(PhaseListId::Shutdown, 0x8000, Record("keyboard"));
  AddPhaseCallback(PhaseListId::Shutdown, 0x10000000, Record("game"));
  // Only the priorities are reversed at shutdown: equal ones still run in insertion order.
  AddPhaseCallback(PhaseListId::Shutdown, 0x10000000, Record("game2"));
  RunPhaseListIgnoringResults(PhaseListId::Shutdown);
  EXPECT_EQ(ran, (std::vector<std::string>{"game", "game2", "keyboard"}));
}

TEST_F(PhaseListTest, ZeroStopsTheWalkAndNullAddsNothing) {
  AddPhaseCallback(PhaseListId::PreWindow, 1, Record("a"));
  AddPhaseCallback(PhaseListId::PreWindow, 2, Record("stop", 0));
  AddPhaseCallback(PhaseListId::PreWindow, 3, Record("never"));
  EXPECT_EQ(AddPhaseCallback(PhaseListId::PreWindow, 0, nullptr), nullptr);
  EXPECT_FALSE(RunPhaseList(PhaseListId::PreWindow));
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "stop"}));
}

TEST_F(PhaseListTest, CallbacksMayRemoveThemselvesOrTheirSuccessorDuringTheWalk) {
  PhaseEntry* self = nullptr;
  PhaseEntry* victim = nullptr;
  // Captures by reference, because the entry is known only once AddPhaseCallback has returned.
  self = AddPhaseCallback(PhaseListId::Frame, 1, [&] {
    ran.push_back("self");
    RemovePhaseCallback(self);
    return 1;
  });
  AddPhaseCallback(PhaseListId::Frame, 2, [&] {
    ran.push_back("remover");
    // Removes the very next entry, so the walk may not rely on a successor it looked up before the
    // call.
    RemovePhaseCallback(victim);
    return 1;
  });
  victim = AddPhaseCallback(PhaseListId::Frame, 3, Record("victim"));
  AddPhaseCallback(PhaseListId::Frame, 4, Record("last"));
  RunPhaseList(PhaseListId::Frame);
  EXPECT_EQ(ran, (std::vector<std::string>{"self", "remover", "last"}));
  ran.clear();
  RunPhaseList(PhaseListId::Frame);
  EXPECT_EQ(ran, (std::vector<std::string>{"remover", "last"}));
}

namespace {
// Hooks are plain functions without captures, so they reach the log of the running test through
// this pointer. It must be set before a hook runs.
std::vector<int>* g_hookLog = nullptr;
int HookA(const platform::WindowMessage&, intptr_t&) {
  g_hookLog->push_back(1);
  return 1;
}
int HookHandles(const platform::WindowMessage&, intptr_t& result) {
  g_hookLog->push_back(2);
  result = 42;
  return 0;
}
int HookNever(const platform::WindowMessage&, intptr_t&) {
  g_hookLog->push_back(3);
  return 1;
}
}  // namespace

TEST_F(PhaseListTest, WindowHooksStopAtTheFirstThatHandlesTheMessage) {
  std::vector<int> log;
  g_hookLog = &log;
  AddWindowHook(0x8800, HookNever);
  AddWindowHook(0x8100, HookA);
  AddWindowHook(0x8200, HookHandles);
  intptr_t result = 0;
  EXPECT_TRUE(RunWindowHooks({}, result));
  EXPECT_EQ(result, 42);
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
  RemoveWindowHook(HookHandles);
  log.clear();
  // With the handling hook gone, the walk reaches the last one, and nobody handles the message.
  EXPECT_FALSE(RunWindowHooks({}, result));
  EXPECT_EQ(log, (std::vector<int>{1, 3}));
  EXPECT_FALSE(HasWindowHook(HookHandles));
}
