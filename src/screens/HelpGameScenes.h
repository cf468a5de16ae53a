// The three scenes of the moves demonstration. Each begins alike: field A is filled, the
// gun's copy gets its stones, waits 80 ticks and moves to the scene's row, the cursor glides
// to the target cell and the mouse clicks; then the scene plays its move.
//   AnimateAdd:    a green stone on the hook of row 1 bursts a group of three.
//   AnimateChange: the gun's red stone is exchanged for the yellow one at row 0, column 1,
//                  and five red stones burst.
//   AnimateMiss:   a yellow stone on the hook of row 2 bursts nothing; every row is pushed.
#pragma once
#include <cstdint>
#include <string>

#include "screens/HelpScene.h"

class HelpGame;

class HelpGameScene : public AnimateAbstract {
 public:
  struct Script {
    const char* text;
    int32_t current;
    int32_t next;
    int32_t row;
    int32_t column;
  };
  HelpGameScene(HelpGame& owner, const Script& script) : owner_(owner), script_(script) {}

  void Start() override;
  // The common opening, then OnMove and the scene's own steps.
  int32_t OnNotify(int32_t childId, int32_t code, int32_t v2, int32_t v3) override;

 protected:
  // The click has come: the move starts (phase 1 onwards is the scene's).
  virtual void OnMove() = 0;
  virtual void OnStep(int32_t code) = 0;
  // Where the gun's flight ends for the target cell (the stone picture's corner).
  int32_t TargetX() const;
  int32_t TargetY() const;
  void Burst(std::initializer_list<std::pair<int32_t, int32_t>> cells);
  // The scene is over after the current stone's wait; the text goes.
  void Finish(int32_t ticks);

  HelpGame& owner_;
  Script script_;
};

class AnimateAdd : public HelpGameScene {
 public:
  explicit AnimateAdd(HelpGame& owner);

 protected:
  void OnMove() override;
  void OnStep(int32_t code) override;
};

class AnimateChange : public HelpGameScene {
 public:
  explicit AnimateChange(HelpGame& owner);

 protected:
  void OnMove() override;
  void OnStep(int32_t code) override;
};

class AnimateMiss : public HelpGameScene {
 public:
  explicit AnimateMiss(HelpGame& owner);

 protected:
  void OnMove() override;
  void OnStep(int32_t code) override;
};
