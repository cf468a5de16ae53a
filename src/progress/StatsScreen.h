// The statistics screen after a won level: the score, the score of this level, the best
// combo as a row of red stones, the shots, this level's and all coins, the level time that
// is left turned into points, and the medals, of which it awards the new ones.
//
// Construct it with the Game and the base layer (500) and make it the Game's child; it fades
// in, waits for one of its two buttons and fades out, then tells its parent the button (1
// next level, 2 store) as the value of one notification and removes itself.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/Actor.h"
#include "progress/StatsRules.h"
#include "scene/Sprite.h"
#include "scene/TextLabel.h"
#include "scene/Pictures.h"

class Button;
class Game;
class ObjMedal;
class RepeateSprite;
class TimeCounter;

class StatsScreen : public Actor {
 public:
  enum : int32_t { kFadingIn = 0, kWaiting = 1, kFadingOut = 2 };
  enum : int32_t { kNextLevel = 1, kStore = 2 };

  StatsScreen(Game& game, int32_t layer);
  ~StatsScreen() override;

  void Update() override;
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  int32_t State() const { return state_; }
  int32_t AlphaValue() const { return alpha_; }
  Button& NextButton() { return *next_; }
  Button& StoreButton() { return *store_; }
  ObjMedal& Medal(int32_t i) { return *medals_[static_cast<size_t>(i)]; }
  const std::vector<int32_t>& Awarded() const { return awarded_; }
  TextLabel& TotalLabel() { return total_; }
  TextLabel& LevelLabel() { return levelScore_; }
  TextLabel& ShotsLabel() { return shots_; }
  TimeCounter& Time() { return *time_; }
  int32_t ComboStones() const { return static_cast<int32_t>(comboStones_.size()); }
  int32_t LevelCoins() const { return static_cast<int32_t>(levelCoins_.size()); }
  const std::vector<std::unique_ptr<PckSprite>>& AllCoins() const { return allCoins_; }

 private:
  // Held first, let go last: the sprites below show these pictures.
  HeldPicture plateHold_{"stats_plate"};
  void SetAlpha(int32_t alpha);
  void BeginWaiting();
  void RefreshScore();

  Game& game_;
  PckSprite plate_;
  Button* next_ = nullptr;
  Button* store_ = nullptr;
  RepeateSprite* banner_ = nullptr;
  PckSprite bird_;
  std::vector<std::unique_ptr<PckSprite>> comboStones_;
  std::vector<std::unique_ptr<PckSprite>> levelCoins_;
  std::vector<std::unique_ptr<PckSprite>> allCoins_;
  TextLabel total_;
  TextLabel levelScore_;
  TextLabel shots_;
  TimeCounter* time_ = nullptr;
  std::array<ObjMedal*, kMedalCount> medals_{};
  std::vector<int32_t> awarded_;
  int32_t state_ = kFadingIn;
  int32_t alpha_ = 0;
  int32_t counter_ = 0;
  int32_t answer_ = 0;
};
