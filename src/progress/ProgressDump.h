// The "progress" state dump: the player's coins, worn items, bottles, medals and episode,
// and which screen between the levels is open with what it shows. For the headless
// driver's scripts.
#pragma once
#include <string>

class Actor;

enum class ProgressScreenKind { kStats, kStore, kMap, kSoroka };
// Screens announce themselves while they live (one of each kind at a time).
void SetOpenProgressScreen(ProgressScreenKind kind, Actor* screen);
void ClearOpenProgressScreen(ProgressScreenKind kind, Actor* screen);
std::string DumpProgress();
void RegisterProgressDump();
