// HelpGame: the demonstration of the three moves on field A (origin (100, 138)) with the gun's
// copy at (450, 0), a hidden player's mouse and cursor, and one text line. Its scenes
// (AnimateAdd, AnimateChange, AnimateMiss) follow each other for ever: a scene's code 153
// starts the next one.
#pragma once
#include <array>
#include <cstdint>

#include "framework/Actor.h"
#include "screens/HelpField.h"

class AnimateAbstract;
class Bag;
class HelpShoot;
class SlideShow;
class TextLabel;

class HelpGame : public Actor {
 public:
  // Builds the pieces and starts the first scene.
  HelpGame();
  ~HelpGame() override;

  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  // What the scenes use.
  HelpField& Field() { return field_; }
  HelpShoot& Shoot() { return *shoot_; }
  TextLabel& Label() { return *label_; }
  // The cursor glides to (x + 20, y + 20) and then clicks (code 154).
  void GlideTo(int32_t x, int32_t y);
  // The cursor glides back to its place; nothing is reported.
  void GlideBack();
  // The mouse shows its left button pressed for 30 ticks, then code 150.
  void Click();
  // Fills field A (the platforms' notifications are not awaited).
  void FillField();

  int32_t SceneIndex() const { return index_; }
  AnimateAbstract& Scene() { return *scenes_[static_cast<size_t>(index_)]; }
  SlideShow& Mouse() { return *mouse_; }
  SlideShow& Cursor() { return *cursor_; }
  Bag& FlyingBag() { return *flying_; }

 private:
  HelpField field_;
  HelpShoot* shoot_ = nullptr;
  std::array<AnimateAbstract*, 3> scenes_{};
  int32_t index_ = 0;
  TextLabel* label_ = nullptr;
  SlideShow* mouse_ = nullptr;
  SlideShow* cursor_ = nullptr;
  Bag* flying_ = nullptr;
};

// Child ids of a demonstration's pieces; each kind reports its code in another value.
enum : int32_t {
  kHelpChildPlatform = 1,  // (message, cell, 0)
  kHelpChildShoot = 2,     // (0, 1, code)
  kHelpChildShow = 3,      // slide shows: (0, 1, code)
  kHelpChildBag = 4,       // (1, code, 0)
};
// The code a piece's notification carries.
int32_t HelpCodeOf(int32_t childId, int32_t v1, int32_t v2, int32_t v3);
// A help caption at (x, y): the small font in the brown ink of the game's other parchment
// texts, since the font's white letters hardly show on the light board.
void SetUpHelpCaption(TextLabel& label, int32_t x, int32_t y);
