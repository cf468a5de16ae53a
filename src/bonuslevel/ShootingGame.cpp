// The rules of one bonus-level round: spawning, flight, escapes, hits and the end.
#include "bonuslevel/ShootingGame.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "bonuslevel/CTarget.h"
#include "config/GameConfig.h"
#include "framework/Files.h"
#include "framework/StateDumps.h"
#include "game/hud/Counters.h"
#include "game/hud/Scoring.h"
#include "game/states/Game.h"
#include "scene/Pictures.h"

namespace {
// Not an owner: the constructor sets it and the destructor clears it, so the dumps can find the
// round.
ShootingGame* g_current = nullptr;

// A value of -1 means the level does not count this kind: the counter exists, so no caller needs a
// null check, but its label is hidden.
Counter* MakeCounter(int32_t x, int32_t value) {
  auto* counter = new Counter(x, 15);
  counter->Label().SetFont(PicFont("font2"));
  counter->Set(value);
  counter->Label().SetVisible(value != -1);
  return counter;
}

// A counter above 0 goes down by one; -1 (hidden) and 0 stay as they are.
void CountOne(Counter& counter) {
  // Stopping at 0 matters: one step further would be -1, which SpawningStopped does not take for
  // an end, and spawning would start again.
  if (counter.Value() > 0) counter.Add(-1);
}
}  // namespace

// weights[0] belongs to the shot and is ignored. Weights 50, 30, 15, 5 give {50, 80, 95}; weights
// 1, 1, 1, 0 give {33, 66, 100}, each share rounded down.
std::array<int32_t, 3> KindThresholds(const std::array<int32_t, 5>& weights) {
  const int32_t w1 = weights[1], w2 = weights[2], w3 = weights[3], w4 = weights[4];
  const int64_t total = int64_t{w1} + w2 + w3 + w4;
  // No usable weights: every draw gives kind 1, as a lone weight for kind 1 would.
  if (total <= 0) return {100, 100, 100};
  auto percent = [total](int64_t sum) { return static_cast<int32_t>(sum * 100 / total); };
  return {percent(w1), percent(int64_t{w1} + w2), percent(int64_t{w1} + w2 + w3)};
}

// The bounds are inclusive. With {50, 80, 95}, draws 0 to 50 give a big bug, 51 to 80 a middle
// one, 81 to 95 a small one and 96 to 99 a godcow.
int32_t ChooseKind(const std::array<int32_t, 3>& t, int32_t r) {
  if (r <= t[0]) return kTargetBig;
  if (r <= t[1]) return kTargetMiddle;
  if (r <= t[2]) return kTargetSmall;
  return kTargetGodcow;
}

// Takes its values from Config().level once, so the level has to be read before the round is made.
// Only the spawn interval is looked up again later.
ShootingGame::ShootingGame(Scoring& score) : score_(score) {
  const LevelParams& level = Config().level;
  thresholds_ = KindThresholds(level.bonuslvlparts);
  godcows_ = MakeCounter(315, level.bonuslvlgodcow);
  insects_ = MakeCounter(420, level.bonuslvlmoster);
  countdown_ = level.bonuslvlspawn;
  g_current = this;
}

// Creatures and shots already hit or escaped are no longer in the lists; they finish their
// sequences and remove themselves.
ShootingGame::~ShootingGame() {
  for (CTarget* t : creatures_) t->Kill();
  for (CTarget* t : shots_) t->Kill();
  godcows_->Label().SetVisible(false);
  insects_->Label().SetVisible(false);
  godcows_->Kill();
  insects_->Kill();
  // Cleared only if it still points here, so a round created before this one was destroyed stays
  // registered.
  if (g_current == this) g_current = nullptr;
}

ShootingGame* ShootingGame::Current() { return g_current; }

// One counter at 0 is enough. A hidden counter stays at -1 and so can never end the round.
bool ShootingGame::SpawningStopped() const {
  return godcows_->Value() == 0 || insects_->Value() == 0;
}

// The order counts: a new creature moves in its first tick, escapes are taken out before shots are
// matched, and CheckEnd sees the lists as the tick leaves them.
void ShootingGame::Tick() {
  if (over_) return;
  Spawn();
  for (CTarget* t : creatures_) t->Move();
  for (CTarget* t : shots_) t->Move();
  Escapes();
  Hits();
  CheckEnd();
}

void ShootingGame::Spawn() {
  // With an interval of 20 the count reaches 0 on the 20th tick, and that tick spawns. An interval
  // of 0 or less spawns on every tick.
  countdown_ -= 1;
  if (countdown_ > 0 || SpawningStopped()) return;
  countdown_ = Config().level.bonuslvlspawn;
  const int32_t kind = ChooseKind(thresholds_, std::rand() % 100);
  const int32_t y = std::rand() % kSpawnSpan + kSpawnTop;
  SpawnCreature(kind, y);
}

// Clamped to 1 to 4, so a shot can never get into creatures_. The list keeps the pointer; the
// reference is for callers that want to adjust the new creature.
CTarget& ShootingGame::SpawnCreature(int32_t kind, int32_t y) {
  auto* creature =
      new CTarget(static_cast<TargetKind>(std::clamp(kind, 1, 4)), kSpawnLeft, y);
  creatures_.push_back(creature);
  return *creature;
}

void ShootingGame::Escapes() {
  // Measured at the left edge, while ShotHits looks at the centre. With half width 40 a creature
  // can't be hit from x 667 on, but escapes only at 708.
  auto passed = [](CTarget* t) {
    return static_cast<int32_t>(t->X()) - t->HalfWidth() > kBirdLine;
  };
  std::vector<CTarget*> flying;
  for (CTarget* t : creatures_) {
    if (!passed(t)) {
      flying.push_back(t);
      continue;
    }
    // Godcows count when they get past the bird, insects when they are hit (see Hits).
    if (t->Kind() == kTargetGodcow) CountOne(*godcows_);
    t->Escape(score_);
  }
  creatures_.swap(flying);
}

void ShootingGame::Hits() {
  std::vector<CTarget*> flying;
  for (CTarget* shot : shots_) {
    // Its right edge has left the screen on the left: a miss, removed at once without an
    // animation.
    if (shot->X() + static_cast<float>(shot->HalfWidth()) < 0.0f) {
      shot->Kill();
      continue;
    }
    // Takes the first match in list order, which is the oldest creature, not the nearest. A shot
    // strikes one creature at most.
    auto hit = std::find_if(creatures_.begin(), creatures_.end(),
                            [shot](CTarget* c) { return ShotHits(*c, *shot); });
    if (hit == creatures_.end()) {
      flying.push_back(shot);
      continue;
    }
    // The pointer is copied out first because erase invalidates the iterator. Erasing at once
    // keeps a second shot in the same tick from striking the same creature.
    CTarget* creature = *hit;
    creatures_.erase(hit);
    shot->Hit(score_);
    if (creature->Kind() != kTargetGodcow) CountOne(*insects_);
    creature->Hit(score_);
  }
  shots_.swap(flying);
}

void ShootingGame::CheckEnd() {
  if (!SpawningStopped()) return;
  if (creatures_.empty()) {
    over_ = true;
    return;
  }
  // The list is not empty here; all_of would be true for an empty one.
  const bool onlyGodcows = std::all_of(creatures_.begin(), creatures_.end(), [](CTarget* c) {
    return c->Kind() == kTargetGodcow;
  });
  if (onlyGodcows) {
    // Runs every tick, so the speed keeps growing: a godcow at 2 flies at 12 ten ticks later, and
    // the round doesn't wait long for the last ones.
    for (CTarget* c : creatures_) c->SetSpeed(c->Speed() + 1.0f);
  }
}

// x is the shot's left edge, as for every target; its flight line lies 21 pixels below y.
void ShootingGame::Fire(int32_t x, int32_t y) {
  if (over_) return;
  shots_.push_back(new CTarget(kTargetShot, x, y + 21));
}

std::string ShootingGame::Describe() const {
  static const char* const kKinds[5] = {"shot", "big", "middle", "small", "godcow"};
  std::string text = FormatText("countdown %d godcows %d insects %d\n", countdown_,
                                godcows_->Value(), insects_->Value());
  // Positions are truncated to whole pixels as in ShotHits, so the dump shows the numbers the hit
  // rule works with.
  auto line = [&text](const char* list, const CTarget* t) {
    text += FormatText("%s %s x %d y %d speed %.2f\n", list,
                       kKinds[std::clamp<int32_t>(t->Kind(), 0, 4)], static_cast<int32_t>(t->X()),
                       static_cast<int32_t>(t->Y()), static_cast<double>(t->Speed()));
  };
  for (const CTarget* t : creatures_) line("creature", t);
  for (const CTarget* t : shots_) line("shot", t);
  return text;
}

std::string TargetsJson() {
  static const char* const kKinds[5] = {"shot", "big", "middle", "small", "godcow"};
  ShootingGame* round = ShootingGame::Current();
  if (!round) return "{\"dump\":\"targets\",\"round\":false}";
  ShootingGame& r = *round;
  std::string text = FormatText(
      "{\"dump\":\"targets\",\"round\":true,\"godcows\":%d,\"insects\":%d,\"countdown\":%d,"
      "\"creatures\":[",
      r.GodcowCounter().Value(), r.InsectCounter().Value(), r.SpawnCountdown());
  bool first = true;
  for (const CTarget* t : r.Creatures()) {
    const int32_t y = static_cast<int32_t>(t->Y());
    text += FormatText("%s{\"kind\":\"%s\",\"x\":%d,\"y\":%d,\"speed\":%.2f,\"aim\":[%d,%d]}",
                       first ? "" : ",", kKinds[std::clamp<int32_t>(t->Kind(), 0, 4)],
                       static_cast<int32_t>(t->X()), y, static_cast<double>(t->Speed()),
                       kAimX, y - kShotBelowMouse);
    first = false;
  }
  text += "],\"shots\":[";
  first = true;
  for (const CTarget* t : r.Shots()) {
    text += FormatText("%s{\"x\":%d,\"y\":%d}", first ? "" : ",", static_cast<int32_t>(t->X()),
                       static_cast<int32_t>(t->Y()));
    first = false;
  }
  return text + "]}";
}

// The hook makes a new round for each call, bound by reference to that game's Scoring, which must
// therefore outlive the round.
void InstallBonusLevel() {
  BonusLevelHook() = [](Game& game) -> std::unique_ptr<ShootingRound> {
    return std::make_unique<ShootingGame>(game.Score());
  };
  // Looks the round up when the dump is asked for, so it can be registered before any round
  // exists.
  RegisterStateDump("targets", [] {
    ShootingGame* round = ShootingGame::Current();
    return round ? round->Describe() : std::string("no bonus level in play\n");
  });
}
