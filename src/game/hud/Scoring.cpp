// Scoring: points of bursts and bonuses with their sounds, the move statistics of a level and
// the combo texts.
#include "game/hud/Scoring.h"

#include <algorithm>
#include <string>

#include "config/GameConfig.h"
#include "scene/PckResource.h"
#include "scene/Pictures.h"
#include "overlays/Spoilers.h"
#include "sound/Sound.h"

namespace {
// Turns bursts and bonuses into points and sounds, and counts the groups of a move and the run of
// bursting moves. Points go through Add, which copies the counter's new value into the player
// record. TurnStart opens a move as if it will burst, Group counts its groups, and
// MoveWithoutBurst takes the assumption back. ShowComboTexts reads these counts, so it must run
// before the next TurnStart.
constexpr int32_t kComboLayer = 400;
constexpr int32_t kComboY = 300;
constexpr int32_t kGreatMessage = 8;

// The gather sound of the n-th group of a move (0 first).
std::string GatherSound(int32_t n) {
  if (n < 5) return "kamen_gather" + std::to_string(n + 1);
  return "kamen_gather_mnogo";
}

int32_t CentredX(PckResource* picture) { return 400 - picture->FrameWidth(0) / 2; }
}  // namespace

Scoring::Scoring() : Counter(156, 13) {}

void Scoring::Add(int32_t n) {
  Counter::Add(n);
  StoreScore();
}

void Scoring::StoreScore() { Config().player.score = Value(); }

// The product of two neighbouring numbers is even, so the halving is exact. A group of 3 gives 90
// + 0 + 10 = 100, one of 6 gives 180 + 30 + 10 = 220.
int32_t Scoring::GroupPoints(int32_t a) { return 30 * a + 10 * ((a - 3) * (a - 4) / 2) + 10; }

void Scoring::Group(int32_t a) {
  // Read before the increment below, so the first group of a move passes 0.
  PlaySound(GatherSound(stats_.max_times));
  PlaySound("score_add");
  stats_.max_times += 1;
  stats_.max_watermarks += a;
  stats_.max_hit = std::max(stats_.max_hit, a);
  Add(GroupPoints(a));
}

void Scoring::BonusPoints(int32_t n) {
  PlaySound("score_bonus");
  Add(100 * n);
}

void Scoring::PlainPoints(int32_t n) {
  if (n == 0) return;
  PlaySound("score_add");
  Add(n);
}

void Scoring::TurnStart() {
  stats_.max_combo = std::max(stats_.max_combo, stats_.max_times);
  stats_.max_shoots += 1;
  stats_.max_goodshots += 1;
  stats_.max_noshifttimes += 1;
  stats_.max_times = 0;
}

void Scoring::MoveWithoutBurst() {
  stats_.max_goodshots -= 1;
  // TurnStart has already counted this move: three bursting moves and then a miss stand at 4 and
  // record 3.
  stats_.max_noshift = std::max(stats_.max_noshift, stats_.max_noshifttimes - 1);
  stats_.max_noshifttimes = 0;
}

void Scoring::LevelEnd() {
  stats_.max_noshift = std::max(stats_.max_noshift, stats_.max_noshifttimes);
}

void Scoring::ResetStatistics() { stats_ = ScoringStats{}; }

void Scoring::NewGame() {
  ResetStatistics();
  Set(0);
  // Needed here because StoreScore is otherwise called only from Add.
  StoreScore();
}

int32_t Scoring::ComboMessage(int32_t groups) {
  // Two groups give 5; from twelve on it stays at 15.
  if (groups <= 1) return -1;
  return std::min(groups + 3, 15);
}

// The spoilers never report, so the parent only owns them for the record.
void Scoring::ShowComboTexts(Actor* parent) {
  const int32_t message = ComboMessage(stats_.max_times);
  if (message >= 0) {
    PckResource* picture = MessagePicture(message);
    auto* text = new BonusTextSpoiler(picture, kComboLayer, CentredX(picture), kComboY);
    if (parent) text->SetParent(parent, 0);
    text->Start();
  }
  if (stats_.max_noshifttimes > 2) {
    PckResource* picture = MessagePicture(kGreatMessage);
    auto* text = new BonusPlusTextSpoiler(picture, kComboLayer, CentredX(picture), kComboY);
    if (parent) text->SetParent(parent, 0);
    text->Start();
  }
}
