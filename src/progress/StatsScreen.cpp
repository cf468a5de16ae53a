// The statistics screen: its layout, the fade in, the time bonus and medals, the answer.
#include "progress/StatsScreen.h"

#include "progress/ProgressDump.h"

#include <cstdio>

#include "anim/AnimatedSprites.h"
#include "anim/SlideShow.h"
#include "config/GameConfig.h"
#include "game/hud/Counters.h"
#include "game/hud/Scoring.h"
#include "game/hud/Timers.h"
#include "game/states/Game.h"
#include "progress/ObjMedal.h"
#include "scene/Pictures.h"
#include "ui/Button.h"

namespace {
// Menu button pictures: "NEXT LEVEL", "BONUS STORE", and "CONTINUE" after the very last level.
enum : int32_t { kButtonNext = 22, kButtonStore = 23, kButtonContinue = 10 };
constexpr int32_t kRedStone = 1;

std::string Number(int32_t v) {
  char text[16] = {};
  std::snprintf(text, sizeof text, "%d", v);
  return text;
}

void PlaceLabel(TextLabel& label, int32_t x, int32_t y, int32_t layer) {
  label.SetFont(PicFont("font2g"));
  label.SetAlignment(kAlignTopLeft);
  label.SetLayer(layer);
  label.SetPosition(x, y);
}

std::unique_ptr<PckSprite> Picture(PckResource* picture, int32_t x, int32_t y, int32_t layer) {
  auto s = std::make_unique<PckSprite>();
  s->SetPicture(picture, 0);
  s->SetLayer(layer);
  s->SetPosition(x, y);
  return s;
}

Button* MakeButton(Actor* parent, int32_t picture, int32_t x, int32_t y, int32_t layer,
                   int32_t childId) {
  auto* b = new Button(PicMenuButton(picture), x, y, layer);
  b->SetParent(parent, childId);
  b->SetPointSound("button_point");
  b->SetClickSound("button_click");
  // Clicks count only once BeginWaiting enables the button after the fade in.
  b->SetEnabled(false);
  return b;
}
}  // namespace

StatsScreen::StatsScreen(Game& game, int32_t layer) : game_(game) {
  SetOpenProgressScreen(ProgressScreenKind::kStats, this);
  const int32_t L = layer;
  plate_.SetPicture(Pic("stats_plate"), 0);
  plate_.SetLayer(L);
  plate_.SetPosition(91, 66);
  // After the last level of the last episode no level follows: the button goes on to the end.
  const PlayerRecord& p = Config().player;
  // Both tests must hold: the last level of an earlier episode still offers the next level. Either
  // picture gets the same child id, so the answer is 1 in both cases.
  const bool lastOfAll = p.lastLevel >= Config().episode.levelmax && p.lastEpisode >= game.EpisodeCount();
  next_ = lastOfAll ? MakeButton(this, kButtonContinue, 466, 479, L + 2, kNextLevel)
                    : MakeButton(this, kButtonNext, 464, 481, L + 2, kNextLevel);
  store_ = MakeButton(this, kButtonStore, 144, 464, L + 2, kStore);
  banner_ = new RepeateSprite(Pic("stats_enter_to_lab"), 187, 464, 80);
  // The banner, the clock and the medals share id 0, which OnNotify ignores, since it accepts only
  // ids 1 and 2.
  banner_->SetParent(this, 0);
  banner_->Show()->sprite.SetLayer(L + 4);
  bird_.SetPicture(Pic("stats_bird"), 0);
  bird_.SetLayer(L + 5);
  bird_.SetPosition(135, 490);

  const int32_t combo = std::clamp(game.Score().Stats().max_combo, 0, 10);
  for (int32_t k = 0; k < combo; ++k) {
    comboStones_.push_back(Picture(PicStoneFlying(kRedStone), 349 + 25 * k, 257, L + 2));
    comboStones_.back()->SetScale(0.6f, 0.6f);
  }
  const int32_t levelCoins = LevelCoinPictures(game.Gold().CoinsThisLevel());
  for (int32_t k = 0; k < levelCoins; ++k) {
    levelCoins_.push_back(Picture(Pic("optionscoin"), 348 + 25 * k, 394, L + 2));
  }
  // With 20 coins the step is 250 / 20 = 12 and the last picture is at 348 + 12 * 19 = 576; with
  // 35 there are 30 pictures and the last is at 580.
  const CoinRow row = AllCoinsRow(game.Gold().Value());
  for (int32_t k = 0; k < row.count; ++k) {
    allCoins_.push_back(Picture(Pic("optionscoin"), 348 + row.step * k, 431, L + 2));
  }

  PlaceLabel(total_, 403, 175, L + 2);
  PlaceLabel(levelScore_, 403, 211, L + 2);
  PlaceLabel(shots_, 243, 287, L + 2);
  shots_.SetText(Number(game.Score().Stats().max_shoots));
  RefreshScore();
  time_ = new TimeCounter(526, 287);
  time_->SetParent(this, 0);
  time_->Label().SetFont(PicFont("font2g"));
  time_->Label().SetLayer(L + 2);
  time_->Set(game.LevelClock().Remaining());

  // Read before BeginWaiting awards anything, so medals won on this level start hidden and appear
  // through their award.
  const auto& owned = Config().player.medals;
  for (int32_t i = 0; i < kMedalCount; ++i) {
    // The two big medals sit in their seats one layer above the row.
    auto* medal = new ObjMedal(i, i >= 7 ? L + 3 : L + 2, owned[static_cast<size_t>(i)] != 0);
    medal->SetParent(this, 0);
    medals_[static_cast<size_t>(i)] = medal;
  }
  // Hides the whole layout until the first Update, which sets it to 131.
  SetAlpha(0);
}

StatsScreen::~StatsScreen() {
  ClearOpenProgressScreen(ProgressScreenKind::kStats, this);
  next_->Kill();
  store_->Kill();
  banner_->Kill();
  time_->Kill();
  for (ObjMedal* m : medals_) m->Kill();
}

void StatsScreen::RefreshScore() {
  const int32_t shown = game_.Score().Shown();
  total_.SetText(Number(shown));
  // A shown total of 5200 with lastResetScore 4000 gives a level score of 1200.
  levelScore_.SetText(Number(shown - Config().player.lastResetScore));
}

void StatsScreen::SetAlpha(int32_t alpha) {
  const int32_t a = std::clamp(alpha, 0, 255);
  plate_.SetAlpha(a);
  next_->GetSprite()->SetAlpha(a);
  store_->GetSprite()->SetAlpha(a);
  banner_->Show()->sprite.SetAlpha(a);
  bird_.SetAlpha(a);
  for (auto& s : comboStones_) s->SetAlpha(a);
  for (auto& s : levelCoins_) s->SetAlpha(a);
  for (auto& s : allCoins_) s->SetAlpha(a);
  total_.SetAlpha(a);
  levelScore_.SetAlpha(a);
  shots_.SetAlpha(a);
  time_->Label().SetAlpha(a);
  for (ObjMedal* m : medals_) m->SetAlpha(a);
}

// Runs once, on the tick the fade in is full. The time left is read before anything else, because
// later updates overwrite the level clock with the counter's falling value.
void StatsScreen::BeginWaiting() {
  state_ = kWaiting;
  const int32_t remaining = game_.LevelClock().Remaining();
  game_.Score().Add(TimeBonusPoints(remaining));
  // With 4000 ticks left, 4000 points are added and the counter is lowered by 3921, leaving 79.
  // With 50 left it is not lowered.
  time_->Add(-TimeCounterRunDown(remaining));
  // The record is marked at once and the animation follows, so a player who leaves early keeps the
  // medals.
  awarded_ = AwardMedals(Config().player, Config().level.medals);
  for (int32_t i : awarded_) medals_[static_cast<size_t>(i)]->Award();
  next_->SetEnabled(true);
  store_->SetEnabled(true);
}

void StatsScreen::Update() {
  if (IsDead()) return;
  if (state_ == kFadingIn) {
    counter_ += 1;
    // Tick 1 gives 131, tick 20 gives 192, and tick 40 gives 256, cut to 255.
    alpha_ = StatsFadeInAlpha(counter_);
    SetAlpha(alpha_);
    if (alpha_ >= 255) BeginWaiting();
  } else if (state_ == kWaiting) {
    // The level's clock bar runs down with the counter.
    game_.LevelClock().Restore(time_->Shown());
    RefreshScore();
  } else {
    // From 255, tick 25 leaves 5 and tick 26 goes below zero.
    alpha_ -= 10;
    RefreshScore();
    if (alpha_ < 0) {
      // The answer is sent after Kill, from this same object, so Kill must leave it alive for the
      // rest of this call.
      Kill();
      Notify(answer_, 0, 0);
      return;
    }
    SetAlpha(alpha_);
  }
}

int32_t StatsScreen::OnNotify(int32_t childId, int32_t, int32_t v2, int32_t) {
  // The first accepted click changes state_, so a second one is ignored and answer_ stays as it
  // was.
  if (v2 != kButtonClicked || state_ != kWaiting) return 1;
  if (childId != kNextLevel && childId != kStore) return 1;
  answer_ = childId;
  // Awards still running are brought to their final look first, because a medal being awarded
  // ignores SetAlpha and would not fade with the screen.
  for (ObjMedal* m : medals_) m->StopAward();
  next_->SetEnabled(false);
  store_->SetEnabled(false);
  state_ = kFadingOut;
  return 1;
}
