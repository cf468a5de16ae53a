// The five priority-ordered callback lists of the process: before the window, after the
// window, every frame, shutdown, and the window hooks. Every walk goes through one shared
// cursor, so a callback may remove entries (itself included) while its list is walked.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/WindowMessage.h"

enum class PhaseListId { PreWindow, PostWindow, Frame, Shutdown, WindowHooks };

// 0 = stop, anything else = go on.
using PhaseCallback = std::function<int()>;
// 0 = handled (the window procedure returns result), non-zero = pass it on.
using WindowHook = int (*)(const platform::WindowMessage& message, intptr_t& result);

struct PhaseEntry {
  PhaseCallback callback;
  WindowHook hook = nullptr;
  int32_t priority = 0;
  PhaseEntry* next = nullptr;
};

// Inserts by the list's order rule and returns the entry (owned by the framework until
// removed); a null callback adds nothing and returns null.
PhaseEntry* AddPhaseCallback(PhaseListId list, int32_t priority, PhaseCallback callback);
// Unlinks and frees the entry from the first list holding it; unknown entries are ignored.
void RemovePhaseCallback(PhaseEntry* entry);
PhaseEntry* AddWindowHook(int32_t priority, WindowHook hook);
void RemoveWindowHook(WindowHook hook);
bool HasWindowHook(WindowHook hook);

// Runs the list in order; returns false as soon as a callback returns 0.
bool RunPhaseList(PhaseListId list);
// Runs every callback, ignoring results (the shutdown list).
void RunPhaseListIgnoringResults(PhaseListId list);
// Walks the window hooks; true when a hook handled the message (result is then set).
bool RunWindowHooks(const platform::WindowMessage& message, intptr_t& result);

// Empties all five lists (tests).
void ClearPhaseLists();
