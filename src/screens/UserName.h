// UserName: the player-name screen, where players are chosen, created, renamed and deleted.
// Built without arguments and made a child of its owner (the dispatcher's profile state, as
// child 0). With no stored player it opens directly on the box that asks for the first
// name; otherwise the list panel slides in. All edits go to a copy of the list; OK (or
// creating a player) applies it through the profile store, cancel throws it away. Either
// way the screen then notifies its parent once with (0, 0, 0) and removes itself. When the
// users file cannot be written the screen says so, keeps the edits and stays.
#pragma once
#include <cstdint>
#include <string>

#include "framework/Actor.h"
#include "scene/Sprite.h"
#include "scene/Pictures.h"

class ListBoxUser;
class ProfileBox;
class EditBoxProfile;

class UserName : public Actor {
 public:
  enum Child : int32_t {
    kListPanel = 4,
    kNewNameBox = 5,
    kRenameBox = 6,
    kDeleteBox = 7,
    kTooManyBox = 8,
    kExistsBox = 9,
    kNotSavedBox = 10,
  };

  UserName();
  ~UserName() override;

  // Every panel reports a code (value 3); the screen opens what comes next.
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  void Handle(int32_t code);

  ListBoxUser* ListPanel() const { return list_; }
  // The box on screen (or sliding), null while the list panel is up.
  ProfileBox* OpenBox() const { return box_; }
  bool Finished() const { return finished_; }

 private:
  // Held first, let go last: the sprites below show these pictures.
  HeldPicture backgroundHold_{"_mm_bkg"};
  void OpenNameBox(int32_t kind, int32_t childId, const char* titleKey, const char* titleFallback);
  void OpenMessage(int32_t kind, int32_t childId);
  void Apply();
  void Finish();

  PckSprite background_;
  ListBoxUser* list_ = nullptr;
  ProfileBox* box_ = nullptr;
  // The name box last opened: without a list panel its name is the new player's.
  EditBoxProfile* nameBox_ = nullptr;
  bool finished_ = false;
};
