// The saved level's snapshot at each turn start and the writer of the "Game_" keys, with the
// "savedgame" state dump that shows what a write would put into the player's section.
#include <charconv>
#include <string>

#include "config/GameConfig.h"
#include "framework/Files.h"
#include "framework/Settings.h"
#include "framework/StateDumps.h"
#include "game/obstacles/Basket.h"
#include "game/hud/Counters.h"
#include "game/states/Game.h"
#include "game/obstacles/Ice.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGrid.h"
#include "game/gun/PlatformShoot.h"
#include "game/save/SavedGame.h"
#include "game/save/SavedGameInternal.h"
#include "game/hud/Timers.h"

namespace {
// A number and one space; taken at every turn start for every place, so without a string of
// its own each time.
void Put(std::string& text, int32_t n) {
  char digits[16];  // room for any int32
  const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  text.append(digits, static_cast<size_t>(end - digits));
  text += ' ';
}
}  // namespace

SavedGunKinds& SavedGunSnapshot() {
  static SavedGunKinds kinds;
  return kinds;
}

std::string FieldSnapshotText(const PlatformGrid& grid) {
  std::string text;
  text.reserve(static_cast<size_t>(grid.Rows()) * kFieldColumns * 10);
  for (int32_t r = 0; r < grid.Rows(); ++r) {
    for (int32_t c = 0; c < kFieldColumns; ++c) {
      // A place without a platform holds nothing: it is written as an empty place.
      const Platform* p = grid.At(r, c);
      Put(text, r * kFieldColumns + c);
      Put(text, p ? p->Kind() : kEmpty);
      Put(text, p ? p->Bonus() : kBonusNone);
    }
  }
  return text;
}

std::string BasketSnapshotText(const PlatformGrid& grid) {
  std::string body;
  int32_t count = 0;
  for (FieldAttachment* a : grid.baskets) {
    const auto* basket = dynamic_cast<const Basket*>(a);
    if (!basket) continue;
    Put(body, basket->Cell().Linear());
    Put(body, basket->Width());
    ++count;
  }
  std::string text;
  Put(text, count);
  return text + body;
}

std::string IceSnapshotText(const PlatformGrid& grid) {
  std::string body;
  int32_t count = 0;
  for (FieldAttachment* a : grid.ices) {
    const auto* ice = dynamic_cast<const Ice*>(a);
    if (!ice) continue;
    Put(body, ice->Cell().Linear());
    ++count;
  }
  std::string text;
  Put(text, count);
  return text + body;
}

std::string BlockedText(PlatformGrid& grid) {
  std::string text;
  for (const BlockerSlot& slot : grid.Blockers()) text += slot.standing ? "1 " : "0 ";
  return text;
}

void TakeSavedGameSnapshot(Game& game) {
  PlatformGrid& grid = game.Grid();
  grid.saveTexts[kSaveTextField] = FieldSnapshotText(grid);
  grid.saveTexts[kSaveTextBaskets] = BasketSnapshotText(grid);
  grid.saveTexts[kSaveTextIces] = IceSnapshotText(grid);
  SavedGunSnapshot() = SavedGunKinds{game.Gun().CurrentKind(), game.Gun().NextKind()};
  InstallSavedGameWriter();
}

std::vector<std::pair<std::string, std::string>> SavedGameEntries(Game& game) {
  std::vector<std::pair<std::string, std::string>> e;
  auto num = [&e](const char* key, int32_t v) { e.emplace_back(key, std::to_string(v)); };
  const ScoringStats& s = game.Score().Stats();
  num("Game_Scoring_max_hit", s.max_hit);
  num("Game_Scoring_max_combo", s.max_combo);
  num("Game_Scoring_max_noshift", s.max_noshift);
  num("Game_Scoring_max_times", s.max_times);
  num("Game_Scoring_max_watermarks", s.max_watermarks);
  num("Game_Scoring_max_noshifttimes", s.max_noshifttimes);
  num("Game_Scoring_max_shoots", s.max_shoots);
  num("Game_Scoring_max_goodshots", s.max_goodshots);
  num("Game_GoldCounter_coinsthislevel", game.Gold().CoinsThisLevel());
  num("Game_MoneyDropped", game.coinDrops);
  num("Game_LifesDropped", game.lifeDrops);
  num("Game_IceDropped", game.iceDrops);
  num("Game_TipToShow", game.tipToShow);
  num("Game_shTimer", game.Shift().Remaining());
  // On the statistics screen the level's time is over: a continued level shows no time left.
  num("Game_lvTimer", Config().player.levelSession == 3 ? 0 : game.LevelClock().Remaining());
  const SavedGunKinds& gun = SavedGunSnapshot();
  num("Game_balltoshoot_cm", gun.current);
  num("Game_balltoshoot_bm", game.Gun().CurrentBonus());
  num("Game_balltoshoot_cn", gun.next);
  num("Game_balltoshoot_bn", game.Gun().NextBonus());
  PlatformGrid& grid = game.Grid();
  e.emplace_back("Game_Field_blocked", BlockedText(grid));
  e.emplace_back("Game_Field", grid.saveTexts[kSaveTextField]);
  e.emplace_back("Game_Field_baskets", grid.saveTexts[kSaveTextBaskets]);
  e.emplace_back("Game_Field_ices", grid.saveTexts[kSaveTextIces]);
  num("Game_Field_alreadyblocked", grid.activeBlockers);
  num("Game_Field_blockercounter", grid.blockersSpawned);
  return e;
}

namespace {
// Called by GameConfig::SaveProgress with the users file selected.
void WriteSavedLevel(int32_t player) {
  // Without a Game nothing new is known: the keys written last stay as they are.
  if (!GameExists()) return;
  const std::string section = FormatText("User%d", player);
  for (const auto& [key, value] : SavedGameEntries(TheGame())) WriteText(section, key, value);
}

std::string DumpSavedGame() {
  if (!GameExists()) return "no game\n";
  std::string out;
  for (const auto& [key, value] : SavedGameEntries(TheGame())) out += key + "=" + value + "\n";
  return out;
}
}  // namespace

void InstallSavedGameWriter() {
  Config().SetSavedLevelWriter(WriteSavedLevel);
  RegisterStateDump("savedgame", DumpSavedGame);
}
