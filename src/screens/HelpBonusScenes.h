// The two scenes of the bonuses demonstration.
//   HelpBonusBOMBHOR: a bluelight stone lands beside the horizontal bomb of row 1; the whole
//                     row bursts with the stone below the bomb, and row 0 drops.
//   HelpBonusRCLRHOR: an orange stone lands under the lightning of row 0; the lightning
//                     recolours its left neighbour and the orange group bursts.
#pragma once
#include <cstdint>

#include "screens/HelpScene.h"

class HelpBonus;

class HelpBonusScene : public AnimateAbstract {
 public:
  explicit HelpBonusScene(HelpBonus& owner) : owner_(owner) {}
  int32_t OnNotify(int32_t childId, int32_t code, int32_t v2, int32_t v3) override;

 protected:
  // 151: the stone has landed; returns the bursts started.
  virtual int32_t OnLanded() = 0;
  // The bursts are over; returns the notifications of the closing moves.
  virtual int32_t OnBurst() = 0;
  virtual void OnFlight() = 0;
  // The last step: the flying stone waits 50 ticks, then 153.
  void End();

  HelpBonus& owner_;
};

class HelpBonusBOMBHOR : public HelpBonusScene {
 public:
  using HelpBonusScene::HelpBonusScene;
  void Start() override;

 protected:
  void OnFlight() override;
  int32_t OnLanded() override;
  int32_t OnBurst() override;
};

class HelpBonusRCLRHOR : public HelpBonusScene {
 public:
  using HelpBonusScene::HelpBonusScene;
  void Start() override;

 protected:
  void OnFlight() override;
  int32_t OnLanded() override;
  int32_t OnBurst() override;
};
