// The screens the game's states open. Those this build does not have yet (statistics, stage,
// store, map, tips between episodes, win and lose screens) report false, and the caller
// goes on as if they had answered "continue".
#include "game/states/States_Screens.h"

#include "config/GameConfig.h"
#include "framework/Settings.h"
#include "game/states/Game.h"
#include "overlays/ToolTip.h"
#include "scene/Pictures.h"
#include "overlays/Spoilers.h"
#include "sound/Sound.h"

namespace {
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

bool ShowStatistics(Game&, int32_t) { return false; }
bool ShowStage(Game&, int32_t) { return false; }
bool ShowStore(Game&, int32_t, int32_t) { return false; }
bool ShowMapScreen(Game&, int32_t) { return false; }
bool ShowSorokaScreen(Game&, int32_t) { return false; }
bool ShowWinLoseScreen(Game&, const std::string&, const std::string&, int32_t) { return false; }
void RemoveStageScreen(Game&) {}
