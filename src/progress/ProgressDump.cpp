// The "progress" dump.
#include "progress/ProgressDump.h"

#include <array>
#include <sstream>

#include "config/GameConfig.h"
#include "framework/StateDumps.h"
#include "game/gun/PlatformShoot.h"
#include "game/states/Game.h"
#include "progress/CMap.h"
#include "progress/SorokaScreen.h"
#include "progress/StatsScreen.h"
#include "progress/StoreScreen.h"

namespace {
// Indexed by ProgressScreenKind; DumpProgress uses the plain numbers 0 to 3, so the enum's order
// must not change alone. The pointers are not owned.
std::array<Actor*, 4> g_open{};

template <typename T, size_t N>
std::string List(const std::array<T, N>& values) {
  std::ostringstream out;
  for (size_t i = 0; i < N; ++i) out << (i ? " " : "") << values[i];
  return out.str();
}
}  // namespace

void SetOpenProgressScreen(ProgressScreenKind kind, Actor* screen) {
  g_open[static_cast<size_t>(kind)] = screen;
}

// A new screen may register before the old one of its kind is destroyed; the comparison stops the
// old one's destructor from wiping the newer entry.
void ClearOpenProgressScreen(ProgressScreenKind kind, Actor* screen) {
  if (g_open[static_cast<size_t>(kind)] == screen) g_open[static_cast<size_t>(kind)] = nullptr;
}

std::string DumpProgress() {
  const PlayerRecord& p = Config().player;
  std::ostringstream out;
  // The int braces print the two fields as numbers; a char-sized integer would otherwise come out
  // as a character.
  out << "money " << p.money << "\nwear " << List(p.wornItems) << "\nbonusstatus "
      << List(p.bonusStatus) << "\nmedals " << List(p.medals) << "\npercents "
      << List(p.bottlePercents) << "\nepisode " << int{p.lastEpisode} << "\nlevel "
      << int{p.lastLevel} << "\n";
  // TheGame is asked for only when a game exists, so the bird line is absent otherwise.
  if (GameExists()) {
    // What the bird wears in play, head item 9 being its own crest.
    const PlatformShoot& gun = TheGame().Gun();
    out << "bird " << gun.WornItem(0) << " " << gun.WornItem(1) << " " << gun.WornItem(2) << "\n";
  }
  // An empty slot gives a null cast and prints nothing. A killed screen stays registered until its
  // destructor runs, so IsDead is checked too.
  if (auto* s = dynamic_cast<StatsScreen*>(g_open[0]); s && !s->IsDead()) {
    out << "stats state " << s->State() << " awarded";
    for (int32_t m : s->Awarded()) out << " " << m;
    out << "\n";
  }
  if (auto* s = dynamic_cast<StoreScreen*>(g_open[1]); s && !s->IsDead()) {
    const StoreVisit& v = s->Visit();
    out << "store coins " << v.Coins() << " worn";
    for (int32_t g = 0; g < kWearGroups; ++g) out << " " << v.WornInGroup(g);
    out << " bottles";
    for (int32_t b = 0; b < kStoreBottles; ++b) out << " " << v.BottleLevel(b);
    out << "\n";
  }
  if (auto* m = dynamic_cast<CMap*>(g_open[2]); m && !m->IsDead()) {
    out << "map animated " << (m->Animated() ? 1 : 0) << " zones " << m->FlagCount()
        << " castleglow " << (m->Castle().Glowing() ? 1 : 0) << " steps";
    // Null flags are skipped, so fewer steps than the zones count may follow.
    for (int32_t i = 0; i < m->FlagCount(); ++i) {
      if (m->Flag(i)) out << " " << m->Flag(i)->AnimationStep();
    }
    out << "\n";
  }
  if (auto* s = dynamic_cast<SorokaScreen*>(g_open[3]); s && !s->IsDead()) {
    out << "soroka state " << s->State() << " tips " << s->TipCount() << "\n";
  }
  return out.str();
}

void RegisterProgressDump() { RegisterStateDump("progress", DumpProgress); }
