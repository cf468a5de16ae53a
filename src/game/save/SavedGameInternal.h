// Shared by the saved level's writer and reader: the slots of the grid's text buffers and the
// gun's kinds at the last turn start.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/field/FieldTypes.h"

enum SaveTextSlot : int32_t { kSaveTextField = 0, kSaveTextBaskets = 1, kSaveTextIces = 2 };

struct SavedGunKinds {
  StoneKind current = kEmpty;
  StoneKind next = kEmpty;
};

// The kinds of the gun's current and next stone when the last snapshot was taken (or the
// values read back on continue, until the next snapshot).
SavedGunKinds& SavedGunSnapshot();

// The leading whole numbers of a snapshot text (reading stops at anything else).
std::vector<int32_t> SavedNumbers(const std::string& text);
