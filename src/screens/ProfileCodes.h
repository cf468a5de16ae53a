// The codes the panels of the player-name screen report to it (as value 3 of their
// notification) and the look they share.
#pragma once
#include <cstdint>
#include <string>

#include "ui/WidgetColour.h"

enum ProfileCode : int32_t {
  kProfileNewPlayer = 1000,    // open the new-player box (or say that the list is full)
  kProfileFirstPlayer = 1001,  // open the box that must give a name: no player is left
  kProfileRename = 1002,       // open the rename box on the selected player
  kProfileDelete = 1003,       // ask whether the selected player is to be deleted
  kProfileCancel = 1004,       // leave, throwing the edits away
  kProfileApply = 1005,        // apply the edited list and leave
  kProfileBackToList = 1006,   // the list panel slides in again
  kProfileNewExists = 1007,    // a new name that the list holds already
  kProfileRenameExists = 1008, // a changed name that the list holds already
};

// Layers of the screen: the background, the list plate, everything above it.
constexpr int32_t kProfileBackgroundLayer = 99990;
constexpr int32_t kProfilePlateLayer = 99999;
constexpr int32_t kProfileLayer = 100000;

// The most players the list may hold, and the longest name the edit box takes.
constexpr int32_t kMaxPlayers = 9;
constexpr int32_t kMaxNameLength = 10;

// Cream for normal text, amber for the selected or highlighted one.
inline constexpr WidgetColour kProfileNormal{1.0f, 1.0f, 0.74902f, 1.0f};
inline constexpr WidgetColour kProfileHighlight{0.980392f, 0.686275f, 0.0745098f, 1.0f};

// The localised text of the key, or the English one when the text file lacks it.
std::string ProfileText(const std::string& key, const std::string& fallback);
