// HelpShoot: the help screen's copy of the bird's gun (lock, gun, current and next stone)
// standing with its bird point at (x, y). Its operations play the gun's own animations; each
// counts the parts it set moving, and when the last has reported it tells its parent
// (0, 1, v), v being the value the last part reported.
#pragma once
#include <cstdint>

#include "framework/Actor.h"

class Bag;
class SlideShow;

class HelpShoot : public Actor {
 public:
  HelpShoot(int32_t x, int32_t y);
  ~HelpShoot() override;

  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  // Every part at its home place, the stones given (no bonus), the next one at half size.
  void SetStones(int32_t currentKind, int32_t nextKind);
  // Every part slides in 20 ticks to its home place moved by (dx, dy), then code (152 for -1).
  void Move(int32_t dx, int32_t dy, int32_t code);
  // The current stone waits the ticks, then code.
  void WaitOnCurrent(int32_t ticks, int32_t code);
  // The gun's place shot from row offset d: the current stone flies to the target and then
  // shows the next one's kind, the next stone steps back and returns as newNextKind; 151.
  void PlaceShot(int32_t targetX, int32_t targetY, int32_t newNextKind, int32_t d);
  // The swap shot: the current stone flies to the target and comes back as takenKind; 151.
  void SwapShot(int32_t targetX, int32_t targetY, int32_t takenKind);
  // The current stone back at the gun with row offset y', full size and opaque.
  void ShowCurrentStone(int32_t yOffset);
  // Right click: current and next exchange kinds (queued, as the gun does).
  void ExchangeStones();

  Bag& Current() { return *current_; }
  Bag& Next() { return *next_; }
  SlideShow& Lock() { return *lock_; }
  SlideShow& Gun() { return *gun_; }
  int32_t Pending() const { return pending_; }
  int32_t X() const { return x_; }
  int32_t Y() const { return y_; }

 private:
  void Shot(int32_t targetX, int32_t targetY, int32_t d);

  SlideShow* lock_ = nullptr;
  SlideShow* gun_ = nullptr;
  Bag* current_ = nullptr;
  Bag* next_ = nullptr;
  int32_t pending_ = 0;
  int32_t x_ = 0;
  int32_t y_ = 0;
};

// The codes the help demonstrations pass through their notifications; the platforms' own
// messages are below 150.
enum HelpCode : int32_t {
  kHelpDoMove = 150,
  kHelpShotDone = 151,
  kHelpGunToRow = 152,
  kHelpSceneOver = 153,
  kHelpClick = 154,
  kHelpGlide = 155,
};
