// The screens and messages the game's states open. The screens of the layers above the game
// come through its hooks; one whose hook is not installed reports false, and the caller goes
// on as if it had answered "continue".
#include "game/hooks/States_Screens.h"

#include "config/GameConfig.h"
#include "framework/Settings.h"
#include "game/states/Game.h"
#include "game/hooks/ScreenHooks.h"
#include "overlays/ToolTip.h"
#include "scene/Pictures.h"
#include "overlays/Spoilers.h"
#include "sound/Sound.h"

namespace {
// Opens the messages and screens that the game's states ask for, by two routes. Tips and splashes
// are created here and attached to the Game as children, and no pointer to them is kept. The
// screens between levels are reached through the shared ScreenHooks() object, which is looked up
// at the moment of each call, so a hook installed late still takes effect.
PckResource* Message(const std::string& name) { return Pic("messages//msg_" + name); }
}  // namespace

void MusicTo(const std::string& positionName) {
  SetMusicPosition(ReadInt("Sound", positionName, 0));
}

bool ShowLevelTip(Game& game, int32_t childId) {
  auto* tip = new ToolTip(520);
  tip->SetParent(&game, childId);
  return true;
}

bool ShowTextTip(Game& game, int32_t layer, int32_t textNumber, int32_t childId) {
  auto* tip = new ToolTip(layer, textNumber);
  tip->SetParent(&game, childId);
  return true;
}

void ShowLevelSplash(Game& game) {
  const PlayerRecord& p = Config().player;
  // The number picture joins both values in decimal: episode 2, level 3 gives 23. This is
  // unambiguous only while the level stays below 10, since episode 1, level 10 and episode 2,
  // level 0 would both give 20.
  auto* splash = new BonusLevelSpoiler(Message("level"), 400,
                                       CachedPicture("level_no", true, 10, 15),
                                       p.lastEpisode * 10 + p.lastLevel);
  splash->SetParent(&game, 0);
  splash->Start();
}

bool ShowSplash(Game& game, const std::string& name, int32_t childId) {
  auto* splash = new SplashSpoiler(Message(name), 400);
  splash->SetParent(&game, childId);
  splash->Start();
  return true;
}

void ShowWearBonusText(Game& game) {
  auto* text = new BonusPlusTextSpoiler(Message("bonus_wear"), 400, 400, 300);
  text->SetParent(&game, 0);
  text->Start();
}

GameScreenHooks& ScreenHooks() {
  // Built on the first call, so a layer may install its hooks during static initialisation without
  // depending on the order of source files. Callers share this one object.
  static GameScreenHooks hooks;
  return hooks;
}

bool ShowStatistics(Game& game, int32_t childId) {
  // The first operand tests whether the hook is installed; calling an empty std::function would
  // throw std::bad_function_call. The wrappers below follow the same pattern.
  return ScreenHooks().statistics && ScreenHooks().statistics(game, childId);
}
bool ShowStage(Game& game, int32_t childId) {
  return ScreenHooks().stage && ScreenHooks().stage(game, childId);
}
bool ShowStore(Game& game, int32_t layer, int32_t childId) {
  return ScreenHooks().store && ScreenHooks().store(game, layer, childId);
}
bool ShowMapScreen(Game& game, int32_t childId) {
  return ScreenHooks().map && ScreenHooks().map(game, childId);
}
bool ShowSorokaScreen(Game& game, int32_t childId) {
  return ScreenHooks().soroka && ScreenHooks().soroka(game, childId);
}
bool ShowWinLoseScreen(Game& game, const std::string& picture, const std::string& effect,
                       int32_t childId) {
  return ScreenHooks().winLose && ScreenHooks().winLose(game, picture, effect, childId);
}
void RemoveStageScreen(Game& game) {
  // Returns nothing, so the caller cannot tell a missing hook from a removed screen.
  if (ScreenHooks().removeStage) ScreenHooks().removeStage(game);
}
