// PlatformShoot: the bird with the gun at the field's right edge. It follows the mouse, holds
// the current and the next stone, fires them at the field (place and swap), exchanges them on
// a right click, and serves as the weapon of the bonus level.
#pragma once
#include <array>
#include <cstdint>

#include "framework/Actor.h"

class Bag;
class Game;
class PckSprite;
class SlideShow;

// Click classification on a field cell with the current stone's kind.
enum ClickKind : int32_t { kClickPlace = 0, kClickSwap = 1, kClickRefused = 2, kClickNothing = 3 };

// Codes the gun's parts send back when their animations end.
enum : int32_t { kGunStonesChanged = 123, kGunShotDone = 124, kGunShotRefill = 125 };

class PlatformShoot : public Actor {
 public:
  explicit PlatformShoot(Game& game);
  ~PlatformShoot() override;

  void Update() override;
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  // The gun's vertical position, clamped to the rows of the episode (427 in bonus mode).
  int32_t GunY();
  // Input from the gun's area (region 1000): move, left button down, right button up.
  void OnGunInput(int32_t event);
  void GiveStones(int32_t currentKind, int32_t nextKind);
  void SetCurrentBonus(int32_t bonus);
  void SetNextBonus(int32_t bonus);
  // A place: the current stone flies to (x, y); the next stone becomes newNextKind.
  void Fire(int32_t targetX, int32_t targetY, int32_t newNextKind);
  // A swap: the current stone flies to (x, y) and becomes the taken stone afterwards.
  void FireAndTake(int32_t targetX, int32_t targetY, int32_t takenKind, int32_t takenBonus);
  void EnterBonusMode();
  void LeaveBonusMode();
  void RereadWornItems();
  void Prepare();
  void UseStoredSuperBonus();

  // Mode 2 follows the mouse, 1 is frozen.
  void SetFollowMouse(bool follow);
  bool FollowsMouse() const { return mode_ == 2; }
  void SetSwapAllowed(bool allowed) { swapAllowed_ = allowed; }
  bool SwapAllowed() const { return swapAllowed_; }
  void SetStill(bool still) { still_ = still; }
  bool BonusMode() const { return bonusMode_; }

  // The stones as they stand (queued changes applied).
  int32_t CurrentKind() const;
  int32_t NextKind() const;
  int32_t CurrentBonus() const;
  int32_t NextBonus() const;
  Bag& CurrentStone() { return *current_; }
  Bag& NextStone() { return *next_; }
  int32_t PendingStones() const { return pending_; }
  int32_t BlinkCountdown() const { return blinkCountdown_; }
  int32_t WornItem(int slot) const { return wornIds_[slot]; }
  int32_t SavedCurrentKind() const { return savedCurrentKind_; }
  int32_t SavedNextKind() const { return savedNextKind_; }

 private:
  void PlaceParts();
  void ShootCommon(int32_t targetX, int32_t targetY);
  void FireBonusShot();
  void Blink();

  Game& game_;
  SlideShow* bird_ = nullptr;
  SlideShow* lock_ = nullptr;
  SlideShow* eye_ = nullptr;
  PckSprite* upperRope_ = nullptr;
  PckSprite* lowerRope_ = nullptr;
  SlideShow* tail_ = nullptr;
  PckSprite* gun_ = nullptr;
  std::array<PckSprite*, 3> worn_{};
  std::array<int32_t, 3> wornIds_{-1, -1, -1};
  Bag* current_ = nullptr;
  Bag* next_ = nullptr;
  int32_t pending_ = 0;
  int32_t mode_ = 2;
  int32_t blinkCountdown_ = -1;
  float swayPhase_ = 0.0f;
  bool still_ = false;
  bool swapAllowed_ = false;
  bool bonusMode_ = false;
  int32_t y_ = 100;
  int32_t savedCurrentKind_ = 11;
  int32_t savedNextKind_ = 11;
};

// Classifies a click on cell (linear index) for the gun's current stone kind.
ClickKind ClassifyClick(Game& game, int32_t cell, int32_t currentKind);
// The left button released over a cell during the player's turn: place, swap or refuse.
void HandleCellClick(Game& game, int32_t cell);
