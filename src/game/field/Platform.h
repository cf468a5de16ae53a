// Platform: one hanging place of the field. It owns the pictures of what hangs there (stone,
// bonus icon and glow, burst effect), knows its cell and carries the stone's kind, bonus and
// move mark. Every animated operation ends with exactly one notification to its parent.
#pragma once
#include <cstdint>

#include "game/field/FieldTypes.h"
#include "game/field/Geometry.h"
#include "framework/Actor.h"

class FieldAttachment;
class PlatformGrid;
class SlideShow;
class SlideShowFX;
class Sprite;

// The closing messages of the operations; each says what is done when all three slide
// shows have arrived.
enum PlatformMessage : int32_t {
  kPlatformRegister = 1,  // register at the cell, start the glow pulse
  kPlatformDestroy = 2,   // stop the pulse, remove the platform
  kPlatformReplace = 3,   // re-place the sprites at the cell
  kPlatformResetFx = 4,   // reset the burst effect
  kPlatformReload = 5,    // reload the pictures, empty the flying stone
};

// Sprite layers of a platform's pictures.
constexpr int32_t kPlatformStoneLayer = 101;
constexpr int32_t kPlatformGlowLayer = 102;
constexpr int32_t kPlatformIconLayer = 103;
// Stones flying off the field pass over the bird, its gun and its rope (layers up to 310).
constexpr int32_t kFlyingStoneLayer = 320;

class Platform : public Actor {
 public:
  explicit Platform(PlatformGrid& grid);
  // The grid is gone: the destructor must not reach for it.
  void ForgetGrid() { gridAlive_ = false; }
  ~Platform() override;

  void Update() override;
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  // The operations; the message each closes with is in brackets.
  void SetStone(CellIndex cell, StoneKind kind, BonusKind bonus);  // (1)
  void SetKind(StoneKind kind);                                    // no message
  void ClearLinks();                                               // no message
  void ShiftRight();                                               // (1)
  void MoveLeft(int32_t n);                                        // (1)
  void DropDown(int32_t n);                                        // (3)
  void LiftEmpty(int32_t n);                                       // no message
  void EnterFromLeft(CellIndex cell, StoneKind kind, BonusKind bonus);  // (1)
  void ReceiveBag(StoneKind kind, BonusKind bonus);                     // (1)
  void SwapWithGun(int32_t sourceX, int32_t sourceY, StoneKind kind, BonusKind bonus);  // (5)
  void Explode();   // (4)
  void FlyAway();   // (2)

  CellIndex Cell() const { return cell_; }
  StoneKind Kind() const { return kind_; }
  BonusKind Bonus() const { return bonus_; }
  void SetBonus(BonusKind bonus);
  int32_t MoveMark() const { return moveMark_; }
  void SetMoveMark(int32_t mark) { moveMark_ = mark; }
  int32_t Pending() const { return pending_; }
  bool Pulsing() const { return pulsing_; }
  float GlowAlpha() const { return glowAlpha_; }

  // While set, this origin replaces the field origin during the platform's message handling.
  void SetOriginOverride(int32_t x, int32_t y) { overrideX_ = x; overrideY_ = y; }

  FieldAttachment* Ice() const { return ice_; }
  FieldAttachment* Basket() const { return basket_; }
  bool BasketTail() const { return basketTail_; }
  void SetIce(FieldAttachment* ice) { ice_ = ice; }
  void SetBasket(FieldAttachment* basket, bool tail) { basket_ = basket; basketTail_ = tail; }
  int32_t lightningMark = 0;

  Sprite& StoneSprite();
  SlideShow& StoneShow() { return *stone_; }
  SlideShow& IconShow() { return *icon_; }
  SlideShow& GlowShow() { return *glow_; }
  SlideShowFX& BurstShow() { return *burst_; }

 private:
  // The grid notes where it last filed this platform, to clear that cell without a search.
  friend class PlatformGrid;
  void TakeCell(CellIndex cell) { cell_ = cell; }
  // After a change of the kind (and so the tint), the bonus or the pulse: a platform that
  // holds a stone leaves its doze unless all three are as they were when it began dozing.
  void Reconsider() {
    if (kind_ != kEmpty && (kind_ != dozedKind_ || bonus_ != dozedBonus_ || pulsing_ != dozedPulsing_))
      Wake();
  }
  void DozeAsItIs();
  void ApplyKind(StoneKind kind);
  void ShowPictures(bool stone, bool bonus);
  void PlaceSprites();
  void QueueClosing(PlatformMessage message);
  void QueueSwing(int32_t direction, int32_t ticks);
  void MoveAttachments(int32_t rows, int32_t columns);
  void HandleMessage(int32_t message);

  CellIndex cell_;
  StoneKind kind_ = kEmpty;
  int32_t moveMark_ = 0;
  BonusKind bonus_ = kBonusNone;
  SlideShowFX* burst_ = nullptr;
  SlideShow* stone_ = nullptr;
  SlideShow* icon_ = nullptr;
  SlideShow* glow_ = nullptr;
  int32_t pending_ = 0;
  StoneTint tint_;
  float glowAlpha_ = 128.0f;
  int32_t glowStep_ = 1;
  bool pulsing_ = false;
  // The kind, bonus and pulse when the platform last began dozing.
  StoneKind dozedKind_ = kEmpty;
  BonusKind dozedBonus_ = kBonusNone;
  bool dozedPulsing_ = false;
  PlatformGrid& grid_;
  bool gridAlive_ = true;  // cleared when the grid is deleted before this platform
  int32_t filedAt_ = -1;   // the linear cell its grid holds it in, -1 for none
  int32_t overrideX_ = -1;
  int32_t overrideY_ = -1;
  FieldAttachment* ice_ = nullptr;
  FieldAttachment* basket_ = nullptr;
  bool basketTail_ = false;
};
