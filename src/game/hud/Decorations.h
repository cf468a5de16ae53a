// The level's background and the head-up display's panels around the field: back, water
// and border pictures, the info panels with their glows, the row ropes, the falling leaves
// of the summer background and the level effect.
#pragma once
#include <array>
#include <cstdint>

#include "anim/SlideShow.h"
#include "framework/Actor.h"
#include "scene/Sprite.h"

class CFlare;
class CLeaf;
class GoldCounter;
class LevelTimer;
class LifeCounter;
class Scoring;
class ShiftTimer;
class TextLabel;

constexpr int32_t kRopeCount = 11;
// The border's region id and mask: the gun hears the mouse through it.
constexpr int32_t kGunRegionId = 1000;

// One row's rope: its picture, its burn effect (an owned actor) and whether the row was in
// use at level start and so still has a rope to burn.
struct DecorationRope {
  PckSprite sprite;
  SlideShowFX* burn = nullptr;
  bool flagged = false;
};

class Decorations : public Actor {
 public:
  // The border's region reports to listener (the Game) under kGunRegionId.
  explicit Decorations(Actor* listener);
  ~Decorations() override;

  // The water's alpha swings between 0 and 255 by 3 per tick.
  void Update() override;

  // Pictures of background set b, the leaves (set 2 only), the level sound and the ropes.
  void SetUp(int32_t backgroundSet);
  // Music to the episode's position, the level effect, the level's ambient loop.
  void StartLevelSound();
  // Ropes of the episode's rows shown and flagged, the others hidden.
  void ShowRopes();
  void SetPlayMode(bool on);
  void LevelEnd();
  // The info panel, its glows and the life and coin panels for the normal or bonus layout.
  void SetBonusLayout(bool bonus);
  // "panel_info_notimer" covers the bar while the player's timer is off.
  void UpdateNoTimerPanel();

  DecorationRope& Rope(int32_t row);
  PckSprite& Back() { return back_; }
  PckSprite& Water() { return water_; }
  PckSprite& Border() { return border_; }
  PckSprite& InfoPanel() { return info_; }
  PckSprite& NoTimerPanel() { return noTimer_; }
  PckSprite& LifePanel() { return lifePanel_; }
  PckSprite& CoinPanel() { return coinPanel_; }
  CFlare* Glow(int32_t i) { return glows_[static_cast<size_t>(i & 1)]; }
  SlideShowFX* LevelEffect() { return levelEffect_; }
  CLeaf* Leaf(int32_t i) { return leaves_[static_cast<size_t>(i)]; }
  bool InPlayMode() const { return playMode_; }

 private:
  PckSprite back_;
  PckSprite water_;
  PckSprite border_;
  PckSprite info_;
  PckSprite infoBack_;
  PckSprite lifePanel_;
  PckSprite coinPanel_;
  PckSprite noTimer_;
  std::array<CFlare*, 2> glows_{};
  std::array<DecorationRope, kRopeCount> ropes_{};
  std::array<CLeaf*, 3> leaves_{};
  SlideShowFX* levelEffect_ = nullptr;
  int32_t heldSet_ = -1;  // the background set these sprites show, held while they do
  int32_t waterAlpha_ = 0;
  int32_t waterStep_ = 3;
  bool playMode_ = false;
  bool bonusLayout_ = false;
};

// The pieces the two layouts switch; any may be null.
struct HudParts {
  Decorations* decorations = nullptr;
  Scoring* score = nullptr;
  LifeCounter* lives = nullptr;
  GoldCounter* coins = nullptr;
  ShiftTimer* shiftTimer = nullptr;
  LevelTimer* levelTimer = nullptr;
  TextLabel* caption = nullptr;
};
// Normal: life and coin counters and caption shown, score at (156, 13) in "font1", the time
// bar when it has a period, info panel with glows, life and coin panels.
void ApplyNormalLayout(const HudParts& parts);
// Bonus level: counters and caption hidden, score at (200, 15) in "font2", no shift clock,
// "panel_info_shoot", glows stopped, panels and "panel_info_notimer" hidden.
void ApplyBonusLayout(const HudParts& parts);
