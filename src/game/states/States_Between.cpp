// The states between levels: the won level's splash and rewards, the statistics and stage
// screens with their answers, the store, the map and the tips screen between episodes.
#include "game/states/States_Between.h"

#include "config/GameConfig.h"
#include "game/field/Bag.h"
#include "game/obstacles/BlockerBar.h"
#include "game/hud/Counters.h"
#include "game/hud/Decorations.h"
#include "game/states/Game.h"
#include "game/field/PlatformGrid.h"
#include "game/gun/PlatformShoot.h"
#include "game/hud/Scoring.h"
#include "game/hooks/States_Screens.h"
#include "sound/Sound.h"

namespace {
// Leads from a won level to the next start. GS_SplashLevel pays rewards and goes on to the
// shooting game, the statistics or the final win; GS_StatsScreen leads to the next level, the
// store and back, or the map, after which GS_Soroka starts the next episode. Each state sets its
// pending count before opening a screen, and notifies itself when the screen can't be shown, so
// the flow doesn't stall. The levelSession values written on the way tell GS_Load where to
// continue.
bool MoreLevels() { return Config().player.lastLevel < Config().episode.levelmax; }
bool MoreEpisodes(Game& game) { return Config().player.lastEpisode < game.EpisodeCount(); }

bool HoldsSuperBonus() {
  const auto& status = Config().player.bonusStatus;
  return status[kBonusCol] > 0 || status[kBonusRow] > 0 || status[kBonusCluster] > 0;
}

// The store may have changed what the player holds, so the gun and the menu are brought up to
// date.
void AfterStore(Game& game) {
  game.Gun().RereadWornItems();
  if (GameMenuLink* menu = game.MenuLink()) menu->EnableSuperBonus(HoldsSuperBonus());
}
}  // namespace

void GS_SplashLevel::Enter() {
  GameConfig& config = Config();
  // Kept before levelSession is overwritten with 2 below; the rewards, the splash and the way out
  // all depend on the value at entry.
  entrySession_ = config.player.levelSession;
  lastLevel_ = false;
  PlatformShoot& gun = game_.Gun();
  // Only an entry with session 1 pays, so coming here again with another value doesn't pay twice.
  if (entrySession_ == 1) {
    game_.Gold().Add(config.level.coinswin);
    config.player.money = game_.Gold().Value();
    RewardWornItems();
  }
  config.player.levelSession = 2;
  RemoveAllBlockers(game_.Grid());
  game_.Background().LevelEnd();
  std::string splash = "leveldone";
  if (!MoreLevels()) {
    if (MoreEpisodes(game_)) {
      // The episode counts as done only when no shooting game follows: the level has none, or the
      // state was entered with session 5.
      if (config.level.bonuslvlenabled == 0 || entrySession_ == 5) {
        config.SetEpisodeFlag(config.player.lastEpisode, true);
        splash = "stagedone";
      }
    } else {
      lastLevel_ = true;
    }
  }
  // The gun's notification may come at once, so the count is set before.
  Wait(lastLevel_ ? 1 : 2);
  gun.SetCurrentBonus(kBonusNone);
  gun.SetNextBonus(kBonusNone);
  gun.GiveStones(kEmpty, kEmpty);
  // The last level shows no splash, so the gun's notification is the only one awaited.
  if (lastLevel_) return;
  if (!ShowSplash(game_, splash, kChildLevelSplash)) OnNotify(kChildLevelSplash, 1, 0, 0);
}

// Each worn-item slot whose item the level asks for is worth 1000 points.
void GS_SplashLevel::RewardWornItems() {
  const GameConfig& config = Config();
  bool any = false;
  for (size_t slot = 0; slot < 3; ++slot) {
    const int32_t wanted = config.level.wearmatch[slot];
    // -1 means the level asks for nothing in this slot, so it earns nothing whatever is worn
    // there.
    if (wanted != -1 && wanted == config.player.wornItems[slot]) {
      game_.Score().BonusPoints(10);
      any = true;
    }
  }
  if (any) ShowWearBonusText(game_);
}

// The gun and the splash may report in either order; whichever comes last moves the Game on.
void GS_SplashLevel::OnNotify(int32_t, int32_t, int32_t, int32_t) {
  if (!CountDown()) return;
  if (lastLevel_) {
    game_.Background().SetPlayMode(false);
    game_.SetState(game_.Gamewin());
  } else if (Config().level.bonuslvlenabled != 0 && entrySession_ != 5) {
    game_.SetState(game_.ShootStart());
  } else {
    game_.Background().SetPlayMode(false);
    game_.Gun().SetFollowMouse(false);
    game_.SetState(game_.StatsScreen());
  }
}

void GS_StatsScreen::Enter() {
  Wait(0);
  if (GameMenuLink* menu = game_.MenuLink()) menu->LockMenu(true);
  Config().player.levelSession = 3;
  game_.Score().LevelEnd();
  // With statistics turned off the screen is skipped only between levels; an episode's last level
  // still shows one.
  if (!Config().player.statsEnabled && MoreLevels()) {
    Answer(1);
    return;
  }
  ShowScreen();
}

void GS_StatsScreen::ShowScreen() {
  Wait(1);
  bool shown = false;
  // The stage screen is for the end of an episode that has a successor; the very last level gets
  // the statistics.
  if (MoreLevels() || !MoreEpisodes(game_)) {
    shown = ShowStatistics(game_, kChildStatsScreen);
  } else {
    MusicTo("winepisode");
    shown = ShowStage(game_, kChildStatsScreen);
  }
  if (!shown) OnNotify(kChildStatsScreen, 1, 0, 0);
}

void GS_StatsScreen::OnNotify(int32_t childId, int32_t answer, int32_t, int32_t) {
  if (childId != kChildStatsScreen) return;
  if (CountDown()) Answer(answer);
}

// Answer 1 goes on, 2 opens the store and 3 opens the statistics from the current screen. The menu
// is unlocked only on 1, so it stays locked during a store visit.
void GS_StatsScreen::Answer(int32_t answer) {
  if (answer == 1) {
    if (GameMenuLink* menu = game_.MenuLink()) menu->LockMenu(false);
    if (MoreLevels()) {
      game_.UnlockInput();
      // The level advances before GS_Start is entered, because that state saves progress and reads
      // the level's settings at once.
      game_.NextLevel();
      game_.SetState(game_.Start());
    } else if (MoreEpisodes(game_)) {
      RemoveStageScreen(game_);
      game_.SetState(game_.ShowMap());
    } else {
      // GS_SplashLevel sends the final level straight to GS_Gamewin, but a continued game can
      // reach this point through GS_Load.
      game_.SetState(game_.Gamewin());
    }
  } else if (answer == 2) {
    RemoveStageScreen(game_);
    game_.SetState(game_.StoreScreen());
  } else if (answer == 3) {
    // The count is back at zero after this answer; one more lets the statistics screen's answer
    // through.
    WaitMore(1);
    if (!ShowStatistics(game_, kChildStatsScreen)) OnNotify(kChildStatsScreen, 1, 0, 0);
  }
}

void GS_StoreScreen::Enter() {
  Wait(1);
  MusicTo("shop");
  if (!ShowStore(game_, 500, 0)) OnNotify(0, 1, 0, 0);
}

void GS_StoreScreen::OnNotify(int32_t, int32_t, int32_t, int32_t) {
  if (!CountDown()) return;
  SetMusicPosition(Config().episode.music);
  AfterStore(game_);
  // Entering GS_StatsScreen again offers the player its choices once more.
  game_.SetState(game_.StatsScreen());
}

void GS_ShowMap::Enter() {
  Wait(1);
  // With 4 saved, GS_Load reopens the map.
  Config().player.levelSession = 4;
  if (!ShowMapScreen(game_, 0)) OnNotify(0, 1, 0, 0);
}

void GS_ShowMap::OnNotify(int32_t, int32_t, int32_t, int32_t) {
  if (CountDown()) game_.SetState(game_.Soroka());
}

void GS_Soroka::NextEpisode() {
  game_.UnlockInput();
  game_.NextEpisode();
  game_.SetState(game_.Start());
}

void GS_Soroka::Enter() {
  // A nonzero sorokade skips the tips screen.
  if (Config().episode.sorokade != 0) {
    NextEpisode();
    return;
  }
  MusicTo("soroka");
  Wait(1);
  // With 6 saved, GS_Load goes directly to the next episode instead of showing the tips again.
  Config().player.levelSession = 6;
  if (!ShowSorokaScreen(game_, kChildSorokaScreen)) OnNotify(kChildSorokaScreen, 1, 0, 0);
}

void GS_Soroka::OnNotify(int32_t childId, int32_t v1, int32_t, int32_t) {
  // The value 51 asks for the store, which opens while the tips screen stays open, so this
  // notification must not end the state.
  if (childId == kChildSorokaScreen && v1 == 51) {
    MusicTo("shop");
    Wait(1);
    // If the store can't open, the notification sent here takes the branch below, which restores
    // the music and waits for the tips screen again.
    if (!ShowStore(game_, 620, kChildSorokaStore)) OnNotify(kChildSorokaStore, 1, 0, 0);
    return;
  }
  if (childId == kChildSorokaStore) {
    MusicTo("soroka");
    AfterStore(game_);
    Wait(1);  // the tips screen is still open
    return;
  }
  if (CountDown()) NextEpisode();
}
