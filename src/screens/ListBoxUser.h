// ListBoxUser: the list panel of the player-name screen. Built with the entries (players in
// list order) and the selected row, and made a child of the screen; it stands above the
// screen until SlideIn brings it to (375, 30). A click on rename, delete, the new-player
// link, OK or cancel (only while it stands still) slides it out and then notifies its parent
// with (0, 0, code): 1002, 1003, 1000, 1005 or 1004. The edits of one visit live in its
// entries until the screen applies them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "framework/Actor.h"
#include "scene/Sprite.h"
#include "ui/Group.h"

class Button;
class ButtonLabel;
class ListBox;

struct PlayerEntry {
  std::string name;
  int32_t formerIndex = -1;  // -1: created in this visit
  int32_t lastScore = 0;
};

class ListBoxUser : public Actor, public Group {
 public:
  enum Child : int32_t { kRename = 1, kDelete = 2, kOk = 3, kCancel = 4, kNewPlayer = 5, kSlide = 6 };
  enum Motion : int32_t { kAway = 0, kSlidingIn = 1, kStill = 2, kSlidingOut = 3 };
  static constexpr int32_t kX = 375;
  static constexpr int32_t kY = 30;

  ListBoxUser(std::vector<PlayerEntry> entries, int32_t selected);
  ~ListBoxUser() override;

  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  void SlideIn();
  // The stored players, the current one selected.
  static std::vector<PlayerEntry> StoredPlayers(int32_t* selected);

  const std::vector<PlayerEntry>& Entries() const { return entries_; }
  int32_t Selected() const;
  int32_t Motion() const { return motion_; }
  bool Holds(const std::string& name) const;
  void RenameSelected(const std::string& name);
  void Append(const std::string& name);
  void DeleteSelected();
  // The entries as the profile store takes them.
  std::vector<PlayerListEntry> ListToApply() const;

  ListBox* List() const { return list_; }
  Button* ButtonOf(int32_t child) const;
  ButtonLabel* NewPlayerLink() const { return newPlayer_; }

 private:
  void Clicked(int32_t child);
  // Rename and delete need a selected row.
  void RefreshButtons();

  std::vector<PlayerEntry> entries_;
  PckSprite plate_;
  ListBox* list_ = nullptr;
  ButtonLabel* newPlayer_ = nullptr;
  Button* buttons_[4] = {nullptr, nullptr, nullptr, nullptr};
  int32_t motion_ = kAway;
};
