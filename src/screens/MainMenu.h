// The main menu: six buttons that fade in over the menu background, the players' button and
// the welcome plate with the player's name. A choice fades the menu out and then reports its
// code; the players' button reports at once.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "framework/Actor.h"
#include "scene/Sprite.h"
#include "scene/TextLabel.h"
#include "scene/Pictures.h"

class Button;
class SlideShow;

class MainMenu : public Actor {
 public:
  static constexpr int32_t kButtons = 6;
  MainMenu();
  ~MainMenu() override;

  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  // By the owner: removes everything at once and kills the menu.
  void Close();

  // Null while the buttons fade in or out.
  Button* MenuButtonAt(int32_t i) const { return buttons_[static_cast<size_t>(i)]; }
  Button* PlayerButton() const { return player_; }
  TextLabel* NameLabel() const { return label_.get(); }
  int32_t ChosenCode() const { return code_; }

 private:
  // Held first, let go last: the sprites below show these pictures.
  HeldPicture backgroundHold_{"_mm_bkg"};
  void CreateButtons();
  void RemoveButtons();

  std::array<SlideShow*, kButtons> pictures_{};
  std::array<Button*, kButtons> buttons_{};
  Button* player_ = nullptr;
  std::unique_ptr<PckSprite> plate_;
  std::unique_ptr<TextLabel> label_;
  int32_t pending_ = 0;
  int32_t code_ = 0;
  bool fading_ = false;
  std::unique_ptr<PckSprite> background_;
};
