// The screens and messages the game's states open as children of the Game. A screen that
// this build does not have yet is reported as not shown (false), and the calling state then
// goes on as if it had answered "continue".
#pragma once
#include <cstdint>
#include <string>

class Game;

// The music to the order named in section "Sound" of the main settings.
void MusicTo(const std::string& positionName);

// The level's tip bubble before the start (child 1902) or a numbered tip text.
bool ShowLevelTip(Game& game, int32_t childId);
bool ShowTextTip(Game& game, int32_t layer, int32_t textNumber, int32_t childId);
// The level splash: "level" and the number picture of episode * 10 + level (no message).
void ShowLevelSplash(Game& game);
// A splash "messages//msg_%s" of the given name on layer 400.
bool ShowSplash(Game& game, const std::string& name, int32_t childId);
// The text picture over the field for matched worn items.
void ShowWearBonusText(Game& game);
bool ShowStatistics(Game& game, int32_t childId);
bool ShowStage(Game& game, int32_t childId);
bool ShowStore(Game& game, int32_t layer, int32_t childId);
bool ShowMapScreen(Game& game, int32_t childId);
bool ShowSorokaScreen(Game& game, int32_t childId);
// The win and lose screens (picture, effect).
bool ShowWinLoseScreen(Game& game, const std::string& picture, const std::string& effect,
                       int32_t childId);
// Removes the stage screen if one is open.
void RemoveStageScreen(Game& game);
