// Phase lists: ordered insertion, removal with the shared cursor, walks.
#include "framework/PhaseList.h"

#include <array>

namespace {

constexpr size_t kListCount = 5;
std::array<PhaseEntry*, kListCount> g_heads{};
// The entry now running in the current walk.
PhaseEntry* g_cursor = nullptr;

PhaseEntry*& Head(PhaseListId list) { return g_heads[static_cast<size_t>(list)]; }

// The shutdown list runs high priorities first; all others run low priorities first.
// Either way a new entry goes after its equals.
bool GoesAfter(PhaseListId list, const PhaseEntry& existing, int32_t priority) {
  return list == PhaseListId::Shutdown ? existing.priority >= priority : existing.priority <= priority;
}

void Insert(PhaseListId list, PhaseEntry* entry) {
  PhaseEntry** link = &Head(list);
  while (*link && GoesAfter(list, **link, entry->priority)) link = &(*link)->next;
  entry->next = *link;
  *link = entry;
}

bool Unlink(PhaseListId list, PhaseEntry* entry) {
  for (PhaseEntry** link = &Head(list); *link; link = &(*link)->next) {
    if (*link == entry) {
      *link = entry->next;
      if (g_cursor == entry) g_cursor = entry->next;
      return true;
    }
  }
  return false;
}

// Walks with the shared cursor, which holds the running entry. Removing that entry moves the
// cursor to its successor already, so the walk advances only if the cursor did not move.
template <typename Visit>
bool Walk(PhaseListId list, Visit visit) {
  PhaseEntry* saved = g_cursor;  // a walk may start inside another one (window messages)
  g_cursor = Head(list);
  bool completed = true;
  while (g_cursor) {
    PhaseEntry* running = g_cursor;
    const bool goOn = visit(*running);
    if (g_cursor == running) g_cursor = running->next;
    if (!goOn) {
      completed = false;
      break;
    }
  }
  g_cursor = saved;
  return completed;
}

}  // namespace

PhaseEntry* AddPhaseCallback(PhaseListId list, int32_t priority, PhaseCallback callback) {
  if (!callback) return nullptr;
  auto* entry = new PhaseEntry{std::move(callback), nullptr, priority, nullptr};
  Insert(list, entry);
  return entry;
}

void RemovePhaseCallback(PhaseEntry* entry) {
  if (!entry) return;
  for (size_t i = 0; i < kListCount; ++i) {
    if (Unlink(static_cast<PhaseListId>(i), entry)) {
      delete entry;
      return;
    }
  }
}

PhaseEntry* AddWindowHook(int32_t priority, WindowHook hook) {
  if (!hook) return nullptr;
  auto* entry = new PhaseEntry{nullptr, hook, priority, nullptr};
  Insert(PhaseListId::WindowHooks, entry);
  return entry;
}

void RemoveWindowHook(WindowHook hook) {
  for (PhaseEntry* e = Head(PhaseListId::WindowHooks); e; e = e->next) {
    if (e->hook == hook) {
      RemovePhaseCallback(e);
      return;
    }
  }
}

bool HasWindowHook(WindowHook hook) {
  for (PhaseEntry* e = Head(PhaseListId::WindowHooks); e; e = e->next)
    if (e->hook == hook) return true;
  return false;
}

bool RunPhaseList(PhaseListId list) {
  return Walk(list, [](PhaseEntry& e) { return e.callback() != 0; });
}

void RunPhaseListIgnoringResults(PhaseListId list) {
  Walk(list, [](PhaseEntry& e) {
    e.callback();
    return true;
  });
}

bool RunWindowHooks(const platform::WindowMessage& message, intptr_t& result) {
  bool handled = false;
  Walk(PhaseListId::WindowHooks, [&](PhaseEntry& e) {
    if (e.hook(message, result) == 0) handled = true;
    return !handled;
  });
  return handled;
}

void ClearPhaseLists() {
  for (PhaseEntry*& head : g_heads) {
    while (head) {
      PhaseEntry* next = head->next;
      delete head;
      head = next;
    }
  }
  g_cursor = nullptr;
}
