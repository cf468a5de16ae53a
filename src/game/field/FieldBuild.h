// The level's field build: black rows, random colours up to "startcolmax", empty places
// after, one platform per cell (reused when one is registered there already).
#pragma once
#include <cstdint>
#include <functional>

#include "game/field/FieldTypes.h"
#include "game/field/RandomColour.h"

class Actor;
class PlatformGrid;
struct LevelParams;

// The bonus a new stone gets; null means none.
using BonusDrop = std::function<BonusKind()>;

// Child id of the platforms under the Game.
constexpr int32_t kPlatformChildId = 1900;

// Builds rows x 15 cells and returns how many notifications they will send (one per cell).
// New platforms become children of parent with id 1900.
int32_t BuildLevelField(PlatformGrid& grid, Actor& parent, const LevelParams& level,
                        int32_t rows, const ColourPresent& present, const BonusDrop& bonusDrop);
