// The in-game menu bar: the menu, exit and minimise buttons at the top, the store and the
// super-bonus buttons on the panel, and what they open (the menu panel, the options menu,
// help, a tip bubble).
#pragma once
#include <cstdint>

#include "framework/Actor.h"
#include "screens/Dispatcher.h"

class Button;
class ComplexButton;
class COptionsMenu;
class InGameMenu;
class ToolTip;

class Menu : public Actor, public GameMenuBar {
 public:
  enum ChildId : int32_t {
    kMenuButton = 1,
    kExitButton = 2,
    kMinimiseButton = 3,
    kOptions = 4,
    kPanel = 5,
    kHelp = 6,
    kTip = 7,
    kSuperBonusButton = 8,
    kStoreButton = 9
  };
  Menu();
  ~Menu() override;

  // Keeps the exit and minimise buttons to the full-screen rule after a mode switch.
  void Update() override;
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  // GameMenuBar.
  Actor* BarActor() override { return this; }
  void Lock() override;
  void Unlock() override;
  void Escape() override;
  void OpenPanel() override;
  void ClosePanel() override;
  void ShowTip(int32_t tip) override;
  void Destroy() override;
  void EnableSuperBonus(bool shown) override;
  void SetBonusLayout(bool bonus) override;

  bool Unlocked() const { return unlocked_; }
  bool SuperBonusShown() const { return superBonusShown_; }
  bool Hidden() const { return hidden_; }
  InGameMenu* PanelScreen() const { return panel_; }
  COptionsMenu* OptionsScreen() const { return options_; }
  Actor* HelpScreen() const { return help_; }
  ToolTip* Tip() const { return tip_; }
  Button* MenuButtonWidget() const { return menu_; }
  Button* ExitButton() const { return exit_; }
  Button* MinimiseButton() const { return minimise_; }
  Button* StoreButton() const { return store_; }
  ComplexButton* SuperBonusButton() const { return superBonus_; }

 private:
  void ApplyFullscreenRule();
  void SetSuperBonusVisible(bool visible);
  void Restart();

  Button* menu_ = nullptr;
  Button* exit_ = nullptr;
  Button* minimise_ = nullptr;
  ComplexButton* superBonus_ = nullptr;
  Button* store_ = nullptr;
  InGameMenu* panel_ = nullptr;
  COptionsMenu* options_ = nullptr;
  Actor* help_ = nullptr;
  ToolTip* tip_ = nullptr;
  bool unlocked_ = false;
  bool superBonusShown_ = false;
  bool hidden_ = false;
  bool fullscreenShown_ = false;
};

// Kills the tips and messages the Game shows over the field (a restart in place).
void DismissGameOverlays();
