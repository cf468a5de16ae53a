// Small helpers the screens share: timed slide-show commands and buttons with the menu's
// sounds.
#pragma once
#include <cstdint>

#include "anim/SSC_Dual.h"
#include "anim/SlideShowCommand.h"
#include "ui/Button.h"

class Actor;
class PckResource;

template <typename C>
C* Timed(C* command, int32_t ticks) {
  command->SetDuration(ticks);
  return command;
}

inline SSC_Dual* Together(SlideShowLongCommand* a, SlideShowLongCommand* b, int32_t ticks) {
  return new SSC_Dual(Timed(a, ticks), Timed(b, ticks));
}

// A button at (x, y) on the layer with the point and click sounds, child id of the parent.
Button* MenuButton(PckResource* picture, int32_t x, int32_t y, int32_t layer, Actor* parent,
                   int32_t childId);
// Kills a widget (or any actor) held by pointer and clears the pointer.
template <typename A>
void KillAndForget(A*& actor) {
  if (actor) actor->Kill();
  actor = nullptr;
}
