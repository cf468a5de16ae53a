// Bag: the display of one stone outside the field (the gun's current and next stones and
// the stone flying back to the gun after a swap): stone, glow and icon slide shows whose
// kind and bonus changes take effect at the end of whatever they are playing.
#pragma once
#include <cstdint>

#include "game/field/FieldTypes.h"
#include "framework/Actor.h"

class SlideShow;

// Messages a Bag queues on its slide shows.
enum BagMessage : int32_t {
  kBagNotify = 10,
  kBagKind = 11,
  kBagBonus = 12,
};

class Bag : public Actor {
 public:
  Bag();
  ~Bag() override;

  void Update() override;
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  // Stone, glow and icon on base, base + 1, base + 2.
  void SetLayers(int32_t base);
  // Queued changes: applied when the slide shows have played what they hold.
  void ChangeKind(StoneKind kind);
  void ChangeBonus(BonusKind bonus);
  // Sends (1, value, 0) to the parent when all three slide shows reach this point.
  void NotifyWhenDone(int32_t value);
  // Stone and icon fade out, the kind changes, and they fade in again.
  void FadeSwap(StoneKind kind);
  // Immediate change of kind and bonus (no animation, no message).
  void SetStone(StoneKind kind, BonusKind bonus);
  // Ends what the slide shows play: queued changes take effect now, and no report is owed
  // any more (a message asked for before would otherwise count for one asked for later).
  void Settle();
  // Moves all three sprites at once.
  void SetPosition(int32_t x, int32_t y);
  void SetScale(float scale);

  StoneKind Kind() const { return kind_; }
  BonusKind Bonus() const { return bonus_; }
  SlideShow& StoneShow() { return *stone_; }
  SlideShow& GlowShow() { return *glow_; }
  SlideShow& IconShow() { return *icon_; }

 private:
  void ApplyKind(StoneKind kind);
  void ApplyBonus(BonusKind bonus);

  StoneKind kind_ = kEmpty;
  BonusKind bonus_ = kBonusNone;
  SlideShow* stone_ = nullptr;
  SlideShow* glow_ = nullptr;
  SlideShow* icon_ = nullptr;
  float iconTint_[3] = {255.0f, 255.0f, 255.0f};
  float glowAlpha_ = 128.0f;
  int32_t tintDirection_ = 1;
  int32_t glowDirection_ = 1;
  int32_t tintStep_ = 0;
  int32_t pendingNotify_ = 0;
  int32_t pendingKind_ = 0;
  int32_t pendingBonus_ = 0;
  StoneKind queuedKind_ = kEmpty;
  BonusKind queuedBonus_ = kBonusNone;
  int32_t notifyValue_ = 0;
};
