// The game's hooks for the statistics screen, the store, the map and the magpie's screen.
#include "progress/ProgressScreens.h"

#include "game/states/Game.h"
#include "game/hooks/ScreenHooks.h"
#include "progress/CMap.h"
#include "progress/ProgressDump.h"
#include "progress/SorokaScreen.h"
#include "progress/StatsScreen.h"
#include "progress/StoreScreen.h"

namespace {
// Statistics sprites lie on layers 500 to 505, below the magpie's 520.
constexpr int32_t kStatsLayer = 500;
constexpr int32_t kSorokaLayer = 520;

template <typename Screen>
bool Open(Screen* screen, Game& game, int32_t childId) {
  // The parent is linked after construction, so a screen's constructor cannot send the game a
  // notification.
  screen->SetParent(&game, childId);
  return true;
}
}  // namespace

void InstallProgressScreens() {
  RegisterProgressDump();
  GameScreenHooks& hooks = ScreenHooks();
  hooks.statistics = [](Game& game, int32_t childId) {
    return Open(new StatsScreen(game, kStatsLayer), game, childId);
  };
  // The caller chooses this layer, unlike the fixed ones, since the store may have to cover the
  // magpie's screen, which stays open below it.
  hooks.store = [](Game& game, int32_t layer, int32_t childId) {
    return Open(new StoreScreen(layer), game, childId);
  };
  hooks.map = [](Game& game, int32_t childId) { return Open(new CMap(true), game, childId); };
  hooks.soroka = [](Game& game, int32_t childId) {
    return Open(new SorokaScreen(kSorokaLayer), game, childId);
  };
}
