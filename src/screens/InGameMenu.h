// The in-game menu panel: a plate with six buttons that slides down from above the screen,
// waits for a choice and slides back up before it reports the chosen code to the bar.
#pragma once
#include <array>
#include <cstdint>

#include "framework/Actor.h"

class Button;
class SlideShow;

class InGameMenu : public Actor {
 public:
  static constexpr int32_t kButtons = 6;
  InGameMenu();
  ~InGameMenu() override;

  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  // Escape while the buttons are active: continue, as the resume button does.
  void Escape();
  // Removes the buttons (the owner then kills the panel).
  void RemoveButtons();

  bool Active() const { return active_; }
  int32_t Code() const { return code_; }
  Button* ButtonFor(int32_t code) const;
  SlideShow* Panel() const { return panel_; }

 private:
  void SlideOut(int32_t code);

  SlideShow* panel_ = nullptr;
  std::array<SlideShow*, kButtons> pictures_{};
  std::array<Button*, kButtons> buttons_{};
  int32_t code_ = 0;
  bool active_ = false;
  bool sliding_ = false;
};
